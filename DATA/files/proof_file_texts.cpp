#include "proof_file_texts.h"

#include <cstddef>

#include "text_table.h"

bool TermTextsSurelyFit(std::string_view bytes) {
  std::size_t mostTexts = 1;
  for (const char c : bytes) mostTexts += static_cast<std::size_t>(c == ':' || c == '[' || c == '\'');
  // Entries reclaimed for reuse are not counted as room: a lower bound.
  const std::size_t room = TextTable::kMaxEntries - TheTextTable().EntryCount();
  return mostTexts <= room;
}
