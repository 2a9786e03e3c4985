#include "files/proof_file_texts.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "model/notation_reading.h"
#include "model/text_table.h"

namespace {

// The high bit of each byte of the word that is `byte`: each byte of the
// word xor the pattern is zero exactly where it matches.
std::uint64_t MatchesIn(std::uint64_t word, unsigned char byte) {
  constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7Fu;
  const std::uint64_t x = word ^ (0x0101010101010101u * byte);
  return ~(((x & kLow7) + kLow7) | x | kLow7);
}

// How many bytes have their high bit set in a mask of high bits.
std::size_t HighBits(std::uint64_t mask) { return static_cast<std::size_t>(((mask >> 7) * 0x0101010101010101u) >> 56); }

// Every text holds a label or an annotation, each opened by one of these
// bytes. Counted a word at a time: a long file is a megabyte of terms.
std::size_t TextOpenings(std::string_view bytes) {
  std::size_t openings = 0;
  std::size_t i = 0;
  for (; i + 8 <= bytes.size(); i += 8) {
    std::uint64_t word;
    std::memcpy(&word, bytes.data() + i, sizeof word);
    // A byte matches one of the three at most.
    openings += HighBits(MatchesIn(word, ':') | MatchesIn(word, '[') | MatchesIn(word, '\''));
  }
  for (; i < bytes.size(); ++i) openings += static_cast<std::size_t>(bytes[i] == ':' || bytes[i] == '[' || bytes[i] == '\'');
  return openings;
}

// The most texts the terms can hold: one per opening, and the "?" of bytes
// that are no glyph, which all share one.
std::size_t MostTexts(const std::vector<std::string_view>& terms) {
  std::size_t most = 1;
  for (const std::string_view term : terms) most += TextOpenings(term);
  return most;
}

// Entries reclaimed for reuse are not counted as room: a lower bound.
std::size_t Room() { return TextTable::kMaxEntries - TheTextTable().EntryCount(); }

// The text of one cell as its two parts: an absent annotation stores as an
// empty one, and neither part can hold a line feed, so equal keys are
// exactly equal texts.
struct TTextKey {
  std::string_view annotation;
  std::string_view label;
  bool labelled = false;
  bool operator==(const TTextKey&) const = default;
};

std::uint64_t HashOf(const TTextKey& key) {
  std::uint64_t h = key.labelled ? 0x9E3779B97F4A7C15u : 0;
  for (const char c : key.label) h = (h ^ static_cast<unsigned char>(c)) * 0x100000001B3u;
  h = (h ^ 0xFF) * 0x100000001B3u;
  for (const char c : key.annotation) h = (h ^ static_cast<unsigned char>(c)) * 0x100000001B3u;
  return h ^ (h >> 29);
}

// Distinct keys up to a limit, in open addressing; it grows as keys come,
// since most files hold few.
class TTextKeySet {
 public:
  explicit TTextKeySet(std::size_t limit) : limit_(limit), slots_(64) {}
  // False once more keys than the limit were added.
  bool Add(const TTextKey& key) {
    const std::uint64_t hash = HashOf(key);
    TSlot& slot = SlotOf(key, hash);
    if (slot.used) return true;
    slot = {key, hash, true};
    if (++count_ > limit_) return false;
    if (2 * count_ > slots_.size()) Grow();
    return true;
  }

 private:
  struct TSlot {
    TTextKey key;
    std::uint64_t hash = 0;
    bool used = false;
  };
  TSlot& SlotOf(const TTextKey& key, std::uint64_t hash) {
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
      TSlot& slot = slots_[i];
      if (!slot.used || (slot.hash == hash && slot.key == key)) return slot;
    }
  }
  void Grow() {
    std::vector<TSlot> old(slots_.size() * 2);
    old.swap(slots_);
    for (const TSlot& slot : old)
      if (slot.used) SlotOf(slot.key, slot.hash) = slot;
  }

  std::size_t limit_;
  std::size_t count_ = 0;
  std::vector<TSlot> slots_;
};

// The texts of a term line's cells, read as Parse reads them.
bool AddTexts(std::string_view line, TTextKeySet& texts) {
  bool fit = true;
  notation_reading::ReadTermLine(
      line, [] {},
      [&](const notation_reading::TReadCell& cell, const std::string_view* annotation) {
        if (!fit || (!annotation && !cell.labelled)) return;
        fit = texts.Add({annotation ? *annotation : std::string_view(), cell.label, cell.labelled});
      });
  return fit;
}

}  // namespace

bool TextOpeningsSurelyFit(std::string_view bytes) { return MostTexts({bytes}) <= Room(); }

bool TermTextsSurelyFit(const std::vector<std::string_view>& terms) {
  const std::size_t room = Room();
  if (MostTexts(terms) <= room) return true;
  TTextKeySet texts(room);
  // A step made by hand starts as a copy of the one before.
  std::string_view previous;
  for (const std::string_view term : terms) {
    if (term == previous) continue;
    if (!AddTexts(term, texts)) return false;
    previous = term;
  }
  return true;
}
