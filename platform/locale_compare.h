#pragma once

#include "print/axiom_listing.h"

// The user's locale-aware, case-insensitive comparison of UTF-8 texts.
TTextCompare LocaleCompareIgnoringCase();
