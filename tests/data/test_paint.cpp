#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "drawing/term_layout.h"
#include "model/grid.h"
#include "tests/data/recording_canvas.h"
#include "model/text_table.h"

namespace {

using Ops = std::vector<std::string>;

constexpr TColor kHighlight{200, 230, 230};
constexpr TColor kSelectedInk{120, 80, 80};

struct Painted {
  TRecordingCanvas canvas;
  TGrid grid;
  std::optional<TTermLayout> layout;

  const TTermLayout& LaidOut() { return KeptLayout(layout, grid, canvas); }
};

void Paint(Painted& p, const std::string& term, const TRect& rect, const TSelection* selection = nullptr,
           bool spacing = false) {
  p.grid.Parse(term);
  p.LaidOut().Draw(p.canvas, rect, selection, spacing);
}

TSelection Selection(std::int32_t firstColumn, std::vector<CellSpan> spans) {
  TSelection selection;
  selection.firstColumn = firstColumn;
  for (CellSpan span : spans) selection.Push(span);
  return selection;
}

}  // namespace

TEST(Paint, OneWireFillsItsRectangle) {
  // Slices [1/2, 1/2] over 100 pixels: d = 1024 / 100 = 10, the wire at 51.
  Painted p;
  Paint(p, "-", {0, 0, 100, 100});
  EXPECT_EQ(p.canvas.Described(), (Ops{"line 10,51 90,51"}));
  EXPECT_EQ(p.canvas.ops[0].pen, kBlack);
}

TEST(Paint, ColumnsShareTheWidthInProportion) {
  // A one-wire box labelled with 12 bytes, measured 7 pixels tall, is
  // 1024 * 36 / 30 + 2048 = 3276 wide against 1024 for each wire.
  Painted p;
  Paint(p, "-.[abcdefghijkl]100.-", {10, 0, 110, 100});
  const auto lines = p.canvas.OpsOf("line");
  ASSERT_GE(lines.size(), 3u);
  // Column 0 spans 10 .. 10 + 1024 * 100 / 5324 = 29.
  EXPECT_EQ(lines.front()->points[0].x, 10 + 19 / 10);
  EXPECT_EQ(lines.front()->points[1].x, 10 + 9 * 19 / 10);
  // The last column runs from 10 + 4300 * 100 / 5324 = 90 to 110.
  EXPECT_EQ(lines.back()->points[0].x, 90 + 20 / 10);
  EXPECT_EQ(lines.back()->points[1].x, 90 + 9 * 20 / 10);
}

TEST(Paint, SpacingOverlayLabelsEverySlice) {
  Painted p;
  Paint(p, "-", {0, 0, 100, 100}, nullptr, true);
  const auto labels = p.canvas.OpsOf("boxed");
  ASSERT_EQ(labels.size(), 4u);
  // Slice 0 at the left edge, slice 1 at the right edge; each gap's label
  // halfway down the gap: (0 + 51) / 2 and (51 + 102) / 2.
  const std::int32_t xs[] = {0, 0, 100, 100};
  const std::int32_t ys[] = {25, 76, 25, 76};
  for (std::size_t i = 0; i < labels.size(); ++i) {
    EXPECT_EQ(labels[i]->text, "1/2");
    EXPECT_EQ(labels[i]->points[0], (TPoint{xs[i], ys[i]}));
    EXPECT_EQ(labels[i]->brush, kWhite);
  }
  EXPECT_EQ(p.canvas.brush, kBlack) << "the brush is given back";
}

// The rows the picture's ink spans.
std::pair<std::int32_t, std::int32_t> InkRows(const TRecordingCanvas& canvas) {
  std::pair<std::int32_t, std::int32_t> rows{INT32_MAX, INT32_MIN};
  for (const auto& op : canvas.ops)
    for (const TPoint& point : op.points) rows = {std::min(rows.first, point.y), std::max(rows.second, point.y)};
  return rows;
}

TEST(Paint, ExactMappingKeepsProportionsAtEveryScale) {
  // The fork of <.> reaches its outputs half a unit and one and a half
  // units down. The editor's mapping divides by whole 1/1024 units per
  // pixel; the exact one holds at scales that do not divide 1024 and
  // past 1024, where the editor's would put every wire on the top row.
  const std::int32_t scales[] = {1, 3, 16, 40, 120, 400, 600, 1100, 2000};
  for (const std::int32_t scale : scales) {
    Painted p;
    p.grid.Parse("<.>");
    const std::int32_t top = scale / 2;
    p.LaidOut().Draw(p.canvas, {top, top, top + 2 * scale, top + 2 * scale}, nullptr, false, TWireMapping::kExact);
    EXPECT_EQ(InkRows(p.canvas), std::pair(top + scale / 2, top + 3 * scale / 2)) << scale;
  }
}

TEST(Paint, SelectedCellsAreHighlighted) {
  Painted p;
  const TSelection selection = Selection(1, {MakeSpan(0, 2)});
  Paint(p, "---.---", {0, 0, 200, 300}, &selection);
  // Column 0: three black wires. Column 1: two highlighted cells, then a
  // black one.
  std::vector<std::string> seen;
  for (const auto& op : p.canvas.ops) {
    if (op.what == "polygon") {
      EXPECT_EQ(op.brush, kHighlight);
      EXPECT_EQ(op.pen, kWhite);
      seen.push_back("highlight");
    } else {
      seen.push_back(op.pen == kSelectedInk ? "selected" : op.pen == kBlack ? "black" : "other");
    }
  }
  EXPECT_EQ(seen, (Ops{"black", "black", "black", "highlight", "selected", "highlight", "selected", "black"}));
  // The highlight is the cell's box, halfway to the neighbouring wires:
  // wires at 51 and 153 (d = 3072 / 300 = 10).
  EXPECT_EQ(p.canvas.Described()[3], "polygon 100,25 200,25 200,102 100,102");
}

TEST(Paint, EmptyOrReversedSpanHighlightsNothing) {
  for (const CellSpan span : {MakeSpan(1, 1), MakeSpan(2, 1)}) {
    Painted p;
    const TSelection selection = Selection(0, {span});
    Paint(p, "---", {0, 0, 100, 300}, &selection);
    EXPECT_TRUE(p.canvas.OpsOf("polygon").empty());
    for (const auto& op : p.canvas.ops) EXPECT_EQ(op.pen, kBlack);
  }
}

TEST(Paint, EmptyRectangleDrawsNothing) {
  Painted p;
  Paint(p, "-<.>", {50, 50, 50, 50}, nullptr, true);
  EXPECT_TRUE(p.canvas.ops.empty());
}

TEST(Paint, MalformedTermsLayOutAndDraw) {
  const std::string hugeLabel(20000, 'M');
  std::string wide;
  for (int i = 0; i < 10000; ++i) wide += i ? ".-<>" : "-";
  const std::string terms[] = {
      "-.<<<.>",                        // neighbouring columns disagree
      "-...-",                          // empty columns
      ":ff:.x99.K99.L99.[f]999.n9.w9",  // counts of 9 written
      "[" + hugeLabel + "]'" + hugeLabel + "'",
      wide,
      "K0.L0.)0.!0.<0.>0",
  };
  for (const std::string& term : terms) {
    Painted p;
    Paint(p, term, {0, 0, 1600, 900}, nullptr, true);
    TCellPoint point;
    p.LaidOut().HitTest(p.canvas, 800, 450, {0, 0, 1600, 900}, point);
    EXPECT_EQ(p.LaidOut().RowCount(), p.grid.ColumnCount() + 1) << term.substr(0, 40);
  }
  // Counts of 15 can only be made in code.
  Painted p;
  p.grid.AppendColumn();
  for (const std::uint32_t kind : {ckWire, ckCross, ckFork, ckJoin, ckBang, ckNu, ckClose, ckBigK, ckBigL, ckBox,
                                   ckBlank, ckAtom, ckOmega})
    p.grid.PushCell(0, SetCellAnnotation(MakeCell(kind, 15, 15, 15), "a"));
  p.grid.AppendColumn();
  p.grid.PushCell(1, MakeCell(ckWire, 1, 1));
  p.LaidOut().Draw(p.canvas, {0, 0, 300, 300}, nullptr, true);
  EXPECT_EQ(p.LaidOut().RowCount(), 3);
}
