#pragma once

#include <string_view>
#include <vector>

// Whether parsing the term lines now would surely store every text they
// hold in the text table, so that reading them later loses no label that
// reading them at once keeps. A cheap count of the bytes that begin a label
// or an annotation settles most files; otherwise the distinct texts are
// counted, cell by cell as Parse reads them. False may still fit.
bool TermTextsSurelyFit(const std::vector<std::string_view>& terms);

// The cheap count alone, over any bytes that hold the term lines (a whole
// file will do): true when so few of them can begin a text that every
// text fits. False says nothing.
bool TextOpeningsSurelyFit(std::string_view bytes);
