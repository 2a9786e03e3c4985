/*
 * Lets items that only take up space, such as gaps, draw nothing.
 */
#include "print/print_item.h"

void TPrintItem::Draw(TCanvas&) {}
