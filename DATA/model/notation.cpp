// The one-line text notation of terms: Parse reads it, ToText writes it.
#include <algorithm>
#include <array>
#include <cstring>
#include <string>

#include "model/grid.h"
#include "model/notation_reading.h"
#include "model/text_table.h"

namespace {

// The texts of the cells of one term line, interned under one lock. A
// line uses few texts many times over, so each is remembered by its bytes
// in the line, and interned again only when it was not stored.
class TLineTexts {
 public:
  explicit TLineTexts(TextTable& table) : interning_(table) {}

  // The cell with its text as its lines: the annotation (line 0) when it
  // has one, then the label (line 1).
  CellWord WithText(const notation_reading::TReadCell& cell, const std::string_view* annotation) {
    if (!annotation && !cell.labelled) return cell.word;
    const std::string_view note = annotation ? *annotation : std::string_view();
    const std::uint64_t hash = HashOf(note, cell.label);
    const std::size_t place = hash % kPlaces;
    TSeen& seen = seen_[place];
    if (!(Filled(place) && seen.Holds(hash, note, cell))) {
      seen = {hash,
              note.data(),
              cell.label.data(),
              static_cast<std::uint32_t>(note.size()),
              static_cast<std::uint32_t>(cell.label.size()),
              interning_.Intern(TextOf(note, cell)),
              cell.labelled};
      // A text that was not stored is tried again, as each cell would.
      filled_ = seen.index != 0 ? filled_ | Bit(place) : filled_ & ~Bit(place);
    }
    return (cell.word & 0xFFFF) | (seen.index << 16);
  }

 private:
  // Plain fields, left unset until filled: most terms are short, and many
  // have no text.
  struct TSeen {
    std::uint64_t hash;
    const char* annotation;
    const char* label;
    std::uint32_t annotationSize;
    std::uint32_t labelSize;
    std::uint32_t index;
    bool labelled;
    bool Holds(std::uint64_t h, std::string_view note, const notation_reading::TReadCell& cell) const {
      return hash == h && labelled == cell.labelled && SameBytes({annotation, annotationSize}, note) &&
             SameBytes({label, labelSize}, cell.label);
    }
  };
  static constexpr std::size_t kPlaces = 64;
  static std::uint64_t Bit(std::size_t place) { return std::uint64_t{1} << place; }
  bool Filled(std::size_t place) const { return (filled_ & Bit(place)) != 0; }

  // Texts are a few bytes: a walk is quicker than a call here.
  static bool SameBytes(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
      if (a[i] != b[i]) return false;
    return true;
  }

  static std::uint64_t HashOf(std::string_view annotation, std::string_view label) {
    std::uint64_t hash = 0xCBF29CE484222325u;
    for (const char c : annotation) hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001B3u;
    hash = (hash ^ '\n') * 0x100000001B3u;
    for (const char c : label) hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001B3u;
    return hash ^ (hash >> 29);
  }

  const std::string& TextOf(std::string_view annotation, const notation_reading::TReadCell& cell) {
    scratch_.assign(annotation);
    scratch_ += '\n';
    if (cell.labelled) {
      scratch_.append(cell.label);
      scratch_ += '\n';
    }
    return scratch_;
  }

  TextInterning interning_;
  std::string scratch_;
  std::uint64_t filled_ = 0;  // a bit for each place of seen_ that holds a text
  std::array<TSeen, kPlaces> seen_;
};

}  // namespace

void TGrid::Parse(std::string_view text) {
  FreeContents();
  TLineTexts texts(TheTextTable());
  notation_reading::ReadTermLine(
      text, [&] { columnEnds_.push_back(static_cast<std::int32_t>(cells_.size())); },
      [&](const notation_reading::TReadCell& cell, const std::string_view* annotation) {
        cells_.push_back(texts.WithText(cell, annotation));
      });
  columnEnds_.push_back(static_cast<std::int32_t>(cells_.size()));
  // Empty columns at the end are not written, so a term read ends at its
  // last cell.
  DropEmptyColumnsAtEnd();
}

namespace {

// Lines 0 and 1 of a cell's text, looked up once.
struct TCellLines {
  std::string_view annotation;
  std::string_view label;
};

TCellLines LinesOf(CellWord word) {
  if (CellTextIndex(word) == 0) return {};
  const std::string_view text = CellTextView(word);
  // Texts are a line or two: a walk is quicker than a search here.
  std::size_t lf = 0;
  while (lf < text.size() && text[lf] != '\n') ++lf;
  if (lf == text.size()) return {text, {}};
  std::size_t end = lf + 1;
  while (end < text.size() && text[end] != '\n') ++end;
  return {text.substr(0, lf), text.substr(lf + 1, end - lf - 1)};
}

// The most bytes a cell writes besides its texts: the glyph, three counts
// of two digits, a closing bracket or colon, and the annotation's quotes.
constexpr std::size_t kMostPlainBytes = 10;

char* AppendCount(char* to, std::uint32_t count) {
  if (count >= 10) *to++ = '1';
  *to++ = static_cast<char>('0' + count % 10);
  return to;
}

char* Append(char* to, std::string_view text) {
  if (!text.empty()) std::memcpy(to, text.data(), text.size());
  return to + text.size();
}

// Writes the cell at `to`, which has room for kMostPlainBytes and its
// texts; returns the end of what it wrote.
inline char* WriteCell(char* to, CellWord word, const TCellLines lines) {
  const std::uint32_t c1 = CellCount1(word), c2 = CellCount2(word), c3 = CellCount3(word);
  const bool bothOne = c1 == 1 && c2 == 1;
  auto single = [&](char glyph) {
    *to++ = glyph;
    if (c1 != 1) to = AppendCount(to, c1);
  };
  auto pair = [&](char glyph, bool write) {
    *to++ = glyph;
    if (write) {
      to = AppendCount(to, c1);
      to = AppendCount(to, c2);
    }
  };
  switch (CellKind(word)) {
    case ckNone: break;
    case ckWire: single('-'); break;
    case ckCross: pair('x', !bothOne); break;
    case ckFork: single('<'); break;
    case ckJoin: single('>'); break;
    case ckBang: single('!'); break;
    case ckNu: single('n'); break;
    case ckClose: pair(')', c1 != 1); break;
    case ckBigK: pair('K', !bothOne); break;
    case ckSmallK: *to++ = 'k'; break;
    case ckSmallL: *to++ = 'l'; break;
    case ckBigL: pair('L', !bothOne); break;
    case ckBox:
      *to++ = '[';
      to = Append(to, lines.label);
      *to++ = ']';
      if (!(bothOne && c3 == 1)) {
        to = AppendCount(to, c1);
        to = AppendCount(to, c2);
        to = AppendCount(to, c3);
      }
      break;
    case ckBlank: single('_'); break;
    case ckAtom:
      pair(':', !bothOne);
      to = Append(to, lines.label);
      *to++ = ':';
      break;
    case ckOmega: single('w'); break;
  }
  if (!lines.annotation.empty()) {
    *to++ = '\'';
    to = Append(to, lines.annotation);
    *to++ = '\'';
  }
  return to;
}

// Text written into a buffer that grows, if at all, before a cell, never
// within one.
class TNotationWriter {
 public:
  // A short term fits the string's own room, and is written without
  // allocating.
  explicit TNotationWriter(std::size_t expected) : out_(std::max(expected, std::string().capacity()), '\0') {}
  void Dot() {
    Room(1);
    out_[size_++] = '.';
  }
  void Cell(CellWord word) {
    if (CellTextIndex(word) == 0) {
      Room(kMostPlainBytes);
      size_ = static_cast<std::size_t>(WriteCell(out_.data() + size_, word, TCellLines{}) - out_.data());
      return;
    }
    const TCellLines lines = CachedLinesOf(word);
    Room(kMostPlainBytes + lines.label.size() + lines.annotation.size());
    size_ = static_cast<std::size_t>(WriteCell(out_.data() + size_, word, lines) - out_.data());
  }
  std::string Take() {
    out_.resize(size_);
    return std::move(out_);
  }

 private:
  // A term uses few texts, many times over.
  TCellLines CachedLinesOf(CellWord word) {
    const std::uint32_t index = CellTextIndex(word);
    const std::size_t place = index % kPlaces;
    const std::uint64_t bit = std::uint64_t{1} << place;
    TCachedLines& cached = cache_[place];
    if (!(filled_ & bit) || cached.index != index) {
      const TCellLines lines = LinesOf(word);
      cached = {index, lines.annotation.data(), lines.label.data(), static_cast<std::uint32_t>(lines.annotation.size()),
                static_cast<std::uint32_t>(lines.label.size())};
      filled_ |= bit;
    }
    return {{cached.annotation, cached.annotationSize}, {cached.label, cached.labelSize}};
  }
  void Room(std::size_t bytes) {
    if (out_.size() - size_ < bytes) out_.resize(std::max(2 * out_.size(), size_ + bytes));
  }
  // Plain fields, left unset until filled, as most terms are short.
  struct TCachedLines {
    std::uint32_t index;
    const char* annotation;
    const char* label;
    std::uint32_t annotationSize;
    std::uint32_t labelSize;
  };
  static constexpr std::size_t kPlaces = 64;
  std::string out_;
  std::size_t size_ = 0;
  std::uint64_t filled_ = 0;  // a bit for each place of cache_ that holds lines
  std::array<TCachedLines, kPlaces> cache_;
};

}  // namespace

std::string CellToText(CellWord word) {
  TNotationWriter out(kMostPlainBytes);
  out.Cell(word);
  return out.Take();
}

std::string TGrid::ToText() const {
  // Most cells write one to three bytes.
  TNotationWriter out(cells_.size() * 3 + columnEnds_.size());
  for (std::int32_t c = 0; c < ColumnCount(); ++c) {
    if (c > 0) out.Dot();
    for (const CellWord cell : Column(c).Cells()) out.Cell(cell);
  }
  return out.Take();
}
