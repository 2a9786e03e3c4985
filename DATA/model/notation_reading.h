#pragma once

// Reading the one-line notation cell by cell: Parse stores what it reads,
// and a load that must know a line's texts before storing any reads it the
// same way.
#include <algorithm>
#include <cstdint>
#include <string_view>

#include "model/cell_word.h"

namespace notation_reading {

// Reads bytes of a NUL-terminated line; past the end reads as NUL.
class ByteReader {
 public:
  explicit ByteReader(std::string_view text) : text_(text) {}
  char Peek() const { return pos_ < text_.size() ? text_[pos_] : '\0'; }
  char Next() { return pos_ < text_.size() ? text_[pos_++] : '\0'; }
  void Skip() { ++pos_; }
  bool PeekIsDigit() const { return Peek() >= '0' && Peek() <= '9'; }
  std::string_view Rest() const { return text_.substr(std::min(pos_, text_.size())); }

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
inline void ReadCounts(ByteReader& in, Counts& counts) {
  if (!in.PeekIsDigit()) return;
  counts.c1 = static_cast<std::uint32_t>(in.Next() - '0');
  if (!in.PeekIsDigit()) return;
  counts.c2 = static_cast<std::uint32_t>(in.Next() - '0');
  if (!in.PeekIsDigit()) return;
  counts.c3 = static_cast<std::uint32_t>(in.Next() - '0');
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

// A label is written right after the place where counts are read, so the
// digits it starts with would read back as counts. They are read as such
// now, as often as writing and reading again would: a term reads as what
// writing it gives. An atom whose counts are both 1 is written without
// them, so the label's first digits become its counts; otherwise each
// round takes one digit as the count that atoms do not keep.
inline void ReadAtomLabelDigits(Counts& counts, std::string_view& label) {
  while (!label.empty() && label.front() >= '0' && label.front() <= '9') {
    if (counts.c1 == 1 && counts.c2 == 1) {
      ByteReader digits(label);
      ReadCounts(digits, counts);
      label = digits.Rest();
    } else {
      label.remove_prefix(1);
    }
  }
}

// Brackets take up to three digits each time they are read.
inline std::string_view BoxLabelAsRead(std::string_view label) {
  while (!label.empty() && label.front() >= '0' && label.front() <= '9') label.remove_prefix(1);
  return label.empty() ? std::string_view("_") : label;
}

[[gnu::always_inline]] inline TReadCell ReadCell(char glyph, ByteReader& in) {
  Counts counts;
  ReadCounts(in, counts);
  bool closed = false;
  switch (glyph) {
    case 'w': return TReadCell(MakeCell(ckOmega, counts.c1));
    case 'n': return TReadCell(MakeCell(ckNu, counts.c1));
    case '-': return TReadCell(MakeCell(ckWire, counts.c1, 1));
    case '>': return TReadCell(MakeCell(ckJoin, counts.c1, 1));
    case '<': return TReadCell(MakeCell(ckFork, counts.c1, 1));
    case 'x': return TReadCell(MakeReadCross(counts.c1, counts.c2));
    case '!': return TReadCell(MakeCell(ckBang, counts.c1));
    case ')': return TReadCell(MakeCell(ckClose, counts.c1));
    case '_': return TReadCell(MakeCell(ckBlank, counts.c1, 0));
    case 'K': return TReadCell(MakeCell(ckBigK, counts.c1, counts.c2));
    case 'L': return TReadCell(MakeCell(ckBigL, counts.c1, counts.c2));
    case 'k': return TReadCell(MakeCell(ckSmallK));
    case 'l': return TReadCell(MakeCell(ckSmallL));
    case ':': {
      std::string_view label = in.Until(':', closed);
      ReadAtomLabelDigits(counts, label);
      return {MakeCell(ckAtom, counts.c1, counts.c2), label};
    }
    case '[': {
      const std::string_view label = BoxLabelAsRead(in.Until(']', closed));
      counts = Counts{};
      if (closed) ReadCounts(in, counts);
      return {MakeCell(ckBox, counts.c1, counts.c2, counts.c3), label};
    }
    // Written as the atom :?:, which keeps no third count.
    default: return {MakeCell(ckAtom, counts.c1, counts.c2), "?"};
  }
}

// Reads a term line: columnEnd() at each ".", and cell(read, annotation)
// for each cell, the annotation null when the cell has none. An empty
// annotation is none: it is not written.
template <typename ColumnEnd, typename Cell>
void ReadTermLine(std::string_view text, ColumnEnd columnEnd, Cell cell) {
  ByteReader in(text);
  for (char glyph = in.Next(); !ByteReader::IsLineEnd(glyph); glyph = in.Next()) {
    if (glyph == '.') {
      Counts ignored;
      ReadCounts(in, ignored);
      columnEnd();
      continue;
    }
    const TReadCell read = ReadCell(glyph, in);
    if (in.Peek() == '\'') {
      in.Skip();
      bool closed = false;
      const std::string_view annotation = in.Until('\'', closed);
      cell(read, annotation.empty() ? nullptr : &annotation);
    } else {
      cell(read, nullptr);
    }
  }
}

}  // namespace notation_reading
