// The one-line text notation of terms: Parse reads it, ToText writes it.
#include <string>

#include "model/grid.h"
#include "model/notation_reading.h"
#include "model/text_table.h"

namespace {

// The text of a cell as its lines: the annotation (line 0) when it has
// one, then the label (line 1); one interning per cell.
CellWord WithText(const notation_reading::TReadCell& cell, const std::string_view* annotation, std::string& scratch) {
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
  std::string scratch;
  notation_reading::ReadTermLine(
      text, [&] { columnEnds_.push_back(static_cast<std::int32_t>(cells_.size())); },
      [&](const notation_reading::TReadCell& cell, const std::string_view* annotation) {
        cells_.push_back(WithText(cell, annotation, scratch));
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
