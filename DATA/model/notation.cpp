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
  void Skip() { ++pos_; }
  bool PeekIsDigit() const { return Peek() >= '0' && Peek() <= '9'; }

  // Bytes up to, not including, the delimiter or a line end; a closing
  // delimiter is consumed and reported.
  std::string_view Until(char delimiter, bool& closed) {
    const std::size_t start = pos_;
    while (!IsLineEnd(Peek()) && Peek() != delimiter) ++pos_;
    const std::string_view taken = text_.substr(start, pos_ - start);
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
  std::uint32_t c1 = 1, c2 = 1, c3 = 1;
};

// Up to three digits, in order count1, count2, count3.
void ReadCounts(ByteReader& in, Counts& counts) {
  std::uint32_t* slots[] = {&counts.c1, &counts.c2, &counts.c3};
  for (std::uint32_t* slot : slots) {
    if (!in.PeekIsDigit()) return;
    *slot = static_cast<std::uint32_t>(in.Next() - '0');
  }
}

// A cell as the notation gives it: its word and the label of an atom or a
// box, which becomes line 1 of its text.
struct TReadCell {
  TReadCell(CellWord cellWord) : word(cellWord) {}
  TReadCell(CellWord cellWord, std::string_view cellLabel) : word(cellWord), labelled(true), label(cellLabel) {}
  CellWord word;
  bool labelled = false;
  std::string_view label;
};

TReadCell ReadCell(char glyph, ByteReader& in) {
  Counts counts;
  ReadCounts(in, counts);
  bool closed = false;
  switch (glyph) {
    case 'w': return TReadCell(MakeCell(ckOmega, counts.c1));
    case 'n': return TReadCell(MakeCell(ckNu, counts.c1));
    case '-': return TReadCell(MakeCell(ckWire, counts.c1, 1));
    case '>': return TReadCell(MakeCell(ckJoin, counts.c1, 1));
    case '<': return TReadCell(MakeCell(ckFork, counts.c1, 1));
    case 'x': return TReadCell(MakeCell(ckCross, counts.c1, counts.c2));
    case '!': return TReadCell(MakeCell(ckBang, counts.c1));
    case ')': return TReadCell(MakeCell(ckClose, counts.c1));
    case '_': return TReadCell(MakeCell(ckBlank, counts.c1, 0));
    case 'K': return TReadCell(MakeCell(ckBigK, counts.c1, counts.c2));
    case 'L': return TReadCell(MakeCell(ckBigL, counts.c1, counts.c2));
    case 'k': return TReadCell(MakeCell(ckSmallK));
    case 'l': return TReadCell(MakeCell(ckSmallL));
    case ':': {
      const std::string_view label = in.Until(':', closed);
      return {MakeCell(ckAtom, counts.c1, counts.c2), label};
    }
    case '[': {
      std::string_view label = in.Until(']', closed);
      if (label.empty()) label = "_";
      counts = Counts{};
      if (closed) ReadCounts(in, counts);
      return {MakeCell(ckBox, counts.c1, counts.c2, counts.c3), label};
    }
    default: return {MakeCell(ckAtom, counts.c1, counts.c2, counts.c3), "?"};
  }
}

// The text of a cell as its lines: the annotation (line 0) when it has
// one, then the label (line 1); one interning per cell.
CellWord WithText(const TReadCell& cell, const std::string_view* annotation, std::string& scratch) {
  if (!annotation && !cell.labelled) return cell.word;
  scratch.clear();
  if (annotation) scratch.append(*annotation);
  scratch += '\n';
  if (cell.labelled) {
    scratch.append(cell.label);
    scratch += '\n';
  }
  return InternCellText(cell.word, scratch);
}

void AppendCount(std::string& out, std::uint32_t count) {
  if (count >= 10) out += '1';
  out += static_cast<char>('0' + count % 10);
}

}  // namespace

void TGrid::Parse(std::string_view text) {
  FreeContents();
  ByteReader in(text);
  std::string scratch;
  for (char glyph = in.Next(); !ByteReader::IsLineEnd(glyph); glyph = in.Next()) {
    if (glyph == '.') {
      Counts ignored;
      ReadCounts(in, ignored);
      columnEnds_.push_back(static_cast<std::int32_t>(cells_.size()));
      continue;
    }
    const TReadCell cell = ReadCell(glyph, in);
    if (in.Peek() == '\'') {
      in.Skip();
      bool closed = false;
      const std::string_view annotation = in.Until('\'', closed);
      cells_.push_back(WithText(cell, &annotation, scratch));
    } else {
      cells_.push_back(WithText(cell, nullptr, scratch));
    }
  }
  // Only the last column is dropped when it is empty.
  if (cells_.size() > static_cast<std::size_t>(columnEnds_.empty() ? 0 : columnEnds_.back()))
    columnEnds_.push_back(static_cast<std::int32_t>(cells_.size()));
  ClearLayout();
  layoutCanvas = nullptr;
}

namespace {

// Lines 0 and 1 of a cell's text, looked up once.
struct TCellLines {
  std::string_view annotation;
  std::string_view label;
};

TCellLines LinesOf(CellWord word) {
  const std::string_view text = CellTextView(word);
  const std::size_t lf = text.find('\n');
  if (lf == std::string_view::npos) return {text, {}};
  const std::string_view rest = text.substr(lf + 1);
  return {text.substr(0, lf), rest.substr(0, rest.find('\n'))};
}

void AppendCellText(std::string& out, CellWord word) {
  const TCellLines lines = CellTextIndex(word) == 0 ? TCellLines{} : LinesOf(word);
  const std::uint32_t c1 = CellCount1(word), c2 = CellCount2(word), c3 = CellCount3(word);
  const bool bothOne = c1 == 1 && c2 == 1;
  auto single = [&](char glyph) {
    out += glyph;
    if (c1 != 1) AppendCount(out, c1);
  };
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
      out += lines.label;
      out += ']';
      if (!(bothOne && c3 == 1)) {
        AppendCount(out, c1);
        AppendCount(out, c2);
        AppendCount(out, c3);
      }
      break;
    case ckBlank: single('_'); break;
    case ckAtom:
      pair(':', !bothOne);
      out += lines.label;
      out += ':';
      break;
    case ckOmega: single('w'); break;
  }
  if (!lines.annotation.empty()) {
    out += '\'';
    out += lines.annotation;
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
  out.reserve(cells_.size() * 3);
  for (std::int32_t c = 0; c < ColumnCount(); ++c) {
    if (c > 0) out += '.';
    for (const CellWord cell : Column(c).Cells()) AppendCellText(out, cell);
  }
  return out;
}
