#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/region.h"

// The glyphs of the text notation as users are taught them: the Notation
// window draws each beside its text, and the README's "Typing terms"
// table is this table written out (a test keeps the two in step).
struct TNotationEntry {
  std::vector<std::string_view> forms;  // as typed, e.g. "-" and "-N"
  std::string_view arities;             // wires in and out, e.g. "N, N"
  std::string_view drawing;             // what it draws
  std::string_view sample;              // a term that shows it
  TRegion shown;                        // the cell of the sample it is; none: the whole sample
};

std::span<const TNotationEntry> NotationTable();
// The table in the README's Markdown: header, rule and one row per entry.
std::string NotationTableMarkdown();
