/*
 * Gives items without ink, such as gaps, an empty drawing step.
 */
#include "print_item.h"

void TPrintItem::Draw(TCanvas&) {}
