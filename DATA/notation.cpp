// The one-line text notation of terms: Parse reads it, ToText writes it.
#include <string>

#include "grid.h"
#include "text_table.h"

namespace {

// Reads bytes of a NUL-terminated line; past the end reads as NUL.
class ByteReader {
 public:
  explicit ByteReader(std::string_view text) : text_(text) {}
  char Peek() const { return pos_ < text_.size() ? text_[pos_] : '\0'; }
  char Next() { return pos_ < text_.size() ? text_[pos_++] : '\0'; }
  // Moves on without a bounds check, so call it only after Peek has shown a byte.
  void Skip() { ++pos_; }
  bool PeekIsDigit() const { return Peek() >= '0' && Peek() <= '9'; }

  // Bytes up to, not including, the delimiter or a line end; a closing
  // delimiter is consumed and reported.
  std::string_view Until(char delimiter, bool& closed) {
    const std::size_t start = pos_;
    while (!IsLineEnd(Peek()) && Peek() != delimiter) ++pos_;
    // A view into the parsed text, not a copy.
    const std::string_view taken = text_.substr(start, pos_ - start);
    // At a line end the position stays there, so an unclosed label or annotation also ends the
    // loop in Parse. The NUL test matters because Peek answers NUL past the end.
    closed = Peek() == delimiter && delimiter != '\0';
    if (closed) ++pos_;
    return taken;
  }

  static bool IsLineEnd(char c) { return c == '\0' || c == '\r' || c == '\n'; }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
};

struct Counts {
  // A count that is not written is 1, which is why the writer can leave ones out.
  std::uint32_t c1 = 1, c2 = 1, c3 = 1;
};

// Up to three digits, in order count1, count2, count3.
void ReadCounts(ByteReader& in, Counts& counts) {
  // Digits are consumed even where the cell kind ignores them, so in "-23" the 3 is not taken for
  // the next cell. "x23" gives counts 2 and 3.
  std::uint32_t* slots[] = {&counts.c1, &counts.c2, &counts.c3};
  for (std::uint32_t* slot : slots) {
    if (!in.PeekIsDigit()) return;
    *slot = static_cast<std::uint32_t>(in.Next() - '0');
  }
}

CellWord MakeLabelled(std::uint32_t kind, const Counts& counts, std::string_view label) {
  return SetCellLabel(MakeCell(kind, counts.c1, counts.c2, counts.c3), label);
}

// Never fails: whatever the glyph, one cell comes back. Counts directly follow the glyph, so an
// atom has them before its label, as in ":21P:".
CellWord ReadCell(char glyph, ByteReader& in) {
  Counts counts;
  ReadCounts(in, counts);
  bool closed = false;
  switch (glyph) {
    case 'w': return MakeCell(ckOmega, counts.c1);
    case 'n': return MakeCell(ckNu, counts.c1);
    // Wire, join and fork fix their second count at 1, and the writer emits only the first.
    case '-': return MakeCell(ckWire, counts.c1, 1);
    case '>': return MakeCell(ckJoin, counts.c1, 1);
    case '<': return MakeCell(ckFork, counts.c1, 1);
    case 'x': return MakeCell(ckCross, counts.c1, counts.c2);
    case '!': return MakeCell(ckBang, counts.c1);
    case ')': return MakeCell(ckClose, counts.c1);
    case '_': return MakeCell(ckBlank, counts.c1, 0);
    case 'K': return MakeCell(ckBigK, counts.c1, counts.c2);
    case 'L': return MakeCell(ckBigL, counts.c1, counts.c2);
    case 'k': return MakeCell(ckSmallK);
    case 'l': return MakeCell(ckSmallL);
    case ':': {
      const std::string_view label = in.Until(':', closed);
      return SetCellLabel(MakeCell(ckAtom, counts.c1, counts.c2), label);
    }
    case '[': {
      std::string_view label = in.Until(']', closed);
      if (label.empty()) label = "_";
      // The counts of a box follow its closing bracket, as in "[P]112", so anything read before
      // the label is reset to 1.
      counts = Counts{};
      if (closed) ReadCounts(in, counts);
      return MakeLabelled(ckBox, counts, label);
    }
    // An unknown byte becomes an atom labelled "?". A character of several bytes outside the
    // notation therefore gives one such atom per byte.
    default: return MakeLabelled(ckAtom, counts, "?");
  }
}

void AppendCount(std::string& out, std::uint32_t count) {
  if (count >= 10) out += '1';
  out += static_cast<char>('0' + count % 10);
}

}  // namespace

// Replaces the grid's contents with the cells of the first line of the text; reading stops at NUL,
// CR or LF.
void TGrid::Parse(std::string_view text) {
  FreeContents();
  ByteReader in(text);
  TVec* current = &AppendColumn();
  for (char glyph = in.Next(); !ByteReader::IsLineEnd(glyph); glyph = in.Next()) {
    if (glyph == '.') {
      Counts ignored;
      // Digits after a column separator are read and dropped, or they would turn into "?" atoms.
      ReadCounts(in, ignored);
      current = &AppendColumn();
      continue;
    }
    // Pushed before the annotation is read so that the label's text stays
    // referenced by a live grid while the annotation is interned.
    current->Push(ReadCell(glyph, in));
    if (in.Peek() == '\'') {
      in.Skip();
      bool closed = false;
      const std::string_view annotation = in.Until('\'', closed);
      const std::int32_t last = current->Count() - 1;
      current->Put(last, SetCellAnnotation(current->Get(last), annotation));
    }
  }
  // Only a last column without cells is dropped, so "w." reads like "w" and an empty text leaves
  // no columns. Empty columns further left stay.
  if (current->Count() == 0) columns_.pop_back();
  ClearLayout();
  layoutCanvas = nullptr;
}

namespace {

// Writes one cell in the form ReadCell takes: glyph, counts, label, then the annotation. Counts
// are left out where they equal the default of 1.
void AppendCellText(std::string& out, CellWord word) {
  const std::uint32_t c1 = CellCount1(word), c2 = CellCount2(word), c3 = CellCount3(word);
  const bool bothOne = c1 == 1 && c2 == 1;
  auto single = [&](char glyph) {
    out += glyph;
    if (c1 != 1) AppendCount(out, c1);
  };
  // Both counts are written or neither, since a single digit would be read as the first: 1 and 2
  // give "x12", 1 and 1 just "x".
  auto pair = [&](char glyph, bool write) {
    out += glyph;
    if (write) {
      AppendCount(out, c1);
      AppendCount(out, c2);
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
    case ckSmallK: out += 'k'; break;
    case ckSmallL: out += 'l'; break;
    case ckBigL: pair('L', !bothOne); break;
    case ckBox:
      out += '[';
      out += CellLineView(word, 1);
      out += ']';
      // One count other than 1 brings out all three, because they are told apart by position
      // alone.
      if (!(bothOne && c3 == 1)) {
        AppendCount(out, c1);
        AppendCount(out, c2);
        AppendCount(out, c3);
      }
      break;
    case ckBlank: single('_'); break;
    case ckAtom:
      pair(':', !bothOne);
      out += CellLineView(word, 1);
      out += ':';
      break;
    case ckOmega: single('w'); break;
  }
  const std::string_view annotation = CellLineView(word, 0);
  if (!annotation.empty()) {
    out += '\'';
    out += annotation;
    out += '\'';
  }
}

}  // namespace

std::string CellToText(CellWord word) {
  std::string out;
  AppendCellText(out, word);
  return out;
}

std::string TGrid::ToText() const {
  std::string out;
  for (std::int32_t c = 0; c < ColumnCount(); ++c) {
    // Separators stand between columns only, so a grid without columns gives an empty text.
    if (c > 0) out += '.';
    const TVec& column = *Column(c);
    for (std::int32_t i = 0; i < column.Count(); ++i) AppendCellText(out, column.Get(i));
  }
  return out;
}
