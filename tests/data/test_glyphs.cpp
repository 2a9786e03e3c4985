#include <gtest/gtest.h>

#include <vector>

#include "drawing/glyphs.h"
#include "tests/data/recording_canvas.h"
#include "model/text_table.h"

using Ops = std::vector<std::string>;

namespace {

// A cell drawn in a box with its own wire rows on each side.
std::vector<std::string> Draw(CellWord cell, const TCellBox& box, const std::vector<std::int32_t>& left,
                              const std::vector<std::int32_t>& right, TRecordingCanvas& canvas) {
  DrawCell(canvas, cell, box, TWireArray(left, 0, 0), TWireArray(right, 0, 0));
  return canvas.Described();
}

std::vector<std::string> Draw(CellWord cell, const TCellBox& box, const std::vector<std::int32_t>& left,
                              const std::vector<std::int32_t>& right) {
  TRecordingCanvas canvas;
  return Draw(cell, box, left, right, canvas);
}

}  // namespace

TEST(Glyphs, WiresStopATenthShortOfTheEdges) {
  EXPECT_EQ(Draw(MakeCell(ckWire, 2, 1), {0, 100, 10, 50, 20, 60}, {20, 40, 60}, {30, 50, 70}),
              (Ops{"line 10,20 90,30", "line 10,40 90,50"}));
}

TEST(Glyphs, BlankWiresSpanTheFullWidth) {
  EXPECT_EQ(Draw(MakeCell(ckBlank, 1), {0, 100, 10, 50, 20, 60}, {}, {}), (Ops{"line 0,30 100,40"}));
  EXPECT_EQ(Draw(MakeCell(ckBlank, 2), {0, 100, 0, 30, 0, 60}, {}, {}),
              (Ops{"line 0,10 100,20", "line 0,20 100,40"}));
  EXPECT_EQ(Draw(MakeCell(ckBlank, 0), {0, 100, 0, 30, 0, 60}, {}, {}), Ops{});
}

TEST(Glyphs, CrossSwapsItsBundles) {
  // c1 = 1 over c2 = 2: the top left wire goes to the third right port.
  EXPECT_EQ(Draw(MakeCell(ckCross, 1, 2), {0, 100, 0, 60, 0, 60}, {10, 30, 50}, {11, 31, 51}),
              (Ops{"line 10,10 90,51", "line 10,30 90,11", "line 10,50 90,31"}));
}

TEST(Glyphs, ForksAndJoinsAreFilledWedges) {
  const TCellBox box{0, 100, 0, 80, 0, 80};
  EXPECT_EQ(Draw(MakeCell(ckFork, 1, 1), box, {40}, {20, 60}), (Ops{"polygon 10,40 90,20 90,60"}));
  EXPECT_EQ(Draw(MakeCell(ckJoin, 1, 1), box, {20, 60}, {40}), (Ops{"polygon 90,40 10,20 10,60"}));
  // Two wires in, four out: the notch lies midway between the two inputs.
  EXPECT_EQ(Draw(MakeCell(ckFork, 2, 1), box, {30, 50}, {10, 30, 50, 70}),
              (Ops{"polygon 10,30 90,10 90,30 10,40 90,50 90,70 10,50"}));
  EXPECT_EQ(Draw(MakeCell(ckJoin, 2, 1), box, {10, 30, 50, 70}, {30, 50}),
              (Ops{"polygon 90,30 10,10 10,30 90,40 10,50 10,70 90,50"}));
}

TEST(Glyphs, NuAndOmegaEndAtADot) {
  // 90 wide and 30 high: r = max(72 / 9, 30 / 9) = 8 around xm = 45.
  EXPECT_EQ(Draw(MakeCell(ckNu, 1), {0, 90, 15, 15, 0, 30}, {}, {15}),
              (Ops{"line 81,15 45,15", "ellipse [37,7,53,23]"}));
  EXPECT_EQ(Draw(MakeCell(ckOmega, 1), {0, 90, 0, 30, 15, 15}, {15}, {}),
              (Ops{"line 9,15 45,15", "ellipse [37,7,53,23]"}));
}

TEST(Glyphs, BangFansOutToItsRightPorts) {
  // Apex halfway across, between the back side's middle and the ports.
  EXPECT_EQ(Draw(MakeCell(ckBang, 1), {0, 100, 50, 50, 0, 100}, {}, {25, 75}),
              (Ops{"line 50,49 100,25", "line 50,49 90,75"}));
  EXPECT_EQ(Draw(MakeCell(ckClose, 1), {0, 100, 0, 100, 50, 50}, {25, 75}, {}),
              (Ops{"line 50,49 0,25", "line 50,49 10,75"}));
  EXPECT_EQ(Draw(MakeCell(ckBang, 0), {0, 100, 50, 50, 0, 100}, {}, {50}), Ops{});
}

TEST(Glyphs, BarHeightIsCappedByTheWidthOfO) {
  // A box 40 high: a quarter is 10, "o" at 7 points is 7 wide here.
  EXPECT_EQ(Draw(MakeCell(ckSmallK), {0, 50, 0, 40, 0, 40}, {20}, {20}),
              (Ops{"polygon 0,16 50,16 50,23 0,23"}));
  TRecordingCanvas wide;
  wide.sizeToPixels = [](std::int32_t points) { return 4 * points; };
  EXPECT_EQ(Draw(MakeCell(ckSmallL), {0, 50, 0, 40, 0, 40}, {20}, {20}, wide),
              (Ops{"polygon 0,15 50,15 50,25 0,25"}));
}

TEST(Glyphs, BracketArmsFollowTheSlantOfTheBox) {
  // K with one input and three outputs; the back side is shorter than the
  // bracket side, so the stem's ends are carried over in proportion.
  EXPECT_EQ(Draw(MakeCell(ckBigK, 1, 1), {0, 100, 20, 80, 0, 100}, {50}, {12, 50, 88}),
              (Ops{"polygon 46,20 100,12 100,19 46,26", "polygon 46,74 100,81 100,88 46,80",
                          "polygon 46,20 53,19 53,81 46,80"}));
}

TEST(Glyphs, BoxDrawsItsLabelBetweenDoubleBrackets) {
  TRecordingCanvas canvas;
  const CellWord box = SetCellLabel(MakeCell(ckBox, 1, 1, 1), "f");
  const auto ops = Draw(box, {0, 100, 0, 100, 0, 100}, {25, 75}, {25, 75}, canvas);
  EXPECT_EQ(ops, (Ops{"text 'f' 44,37 [0,0,100,100]", "line 30,25 10,25", "line 10,25 10,74",
                               "line 10,74 30,74", "line 20,74 20,25", "line 70,74 90,74", "line 90,74 90,25",
                               "line 90,25 70,25", "line 80,74 80,25"}));
  EXPECT_EQ(canvas.ops[0].fontHeight, 25) << "a quarter of the box's height, centred: (100 - 12) / 2";
  EXPECT_EQ(canvas.ops[0].fontName, "Times New Roman");
}

// Long terms gather wide empty margins beside their cells: a label is
// sized from its box's own wires and a few widths of its column, not from
// the margins, while a box whose wires fill its slot keeps the whole slot.
TEST(Glyphs, ALabelKeepsToItsBoxInATallSlot) {
  struct Case {
    const char* what;
    CellWord cell;
    TCellBox box;
    std::vector<std::int32_t> wires;
    std::int32_t fontHeight;
  };
  // The box's outline runs from its first wire to its second.
  const CellWord box = SetCellLabel(MakeCell(ckBox, 1, 1, 1), "f");
  const Case cases[] = {
      {"wires 10 apart in a slot 50 widths tall", box, {0, 20, 0, 1000, 0, 1000}, {495, 505, 1000}, (10 + 3 * 20) / 4},
      {"wires filling their slot", box, {0, 20, 75, 225, 75, 225}, {100, 200, 250}, 150 / 4},
  };
  for (const Case& c : cases) {
    TRecordingCanvas canvas;
    Draw(c.cell, c.box, c.wires, c.wires, canvas);
    ASSERT_FALSE(canvas.ops.empty()) << c.what;
    EXPECT_EQ(canvas.ops[0].fontHeight, c.fontHeight) << c.what;
  }
}

TEST(Glyphs, AtomWithoutLabelDrawsOnlyItsAnnotation) {
  const CellWord bare = MakeCell(ckAtom, 1, 1);
  EXPECT_EQ(Draw(bare, {0, 100, 0, 100, 0, 100}, {50}, {50}), Ops{});
  const auto ops = Draw(SetCellAnnotation(bare, "n"), {0, 100, 0, 100, 0, 100}, {50}, {50});
  ASSERT_EQ(ops.size(), 1u);
  EXPECT_EQ(ops[0].substr(0, 8), "text 'n'");
  // A box with an empty label still draws its brackets.
  EXPECT_EQ(Draw(MakeCell(ckBox, 1, 1, 1), {0, 100, 0, 100, 0, 100}, {25, 75}, {25, 75}).size(), 9u);
}

TEST(Glyphs, AnnotationIsAnEighthOfItsRectangleAtMost) {
  // A wire box 16 high: the annotation is at most 2 pixels high, centred
  // in the right half.
  TRecordingCanvas canvas;
  const auto ops = Draw(SetCellAnnotation(MakeCell(ckWire, 1, 1), "n"), {0, 100, 0, 16, 0, 16}, {8}, {8}, canvas);
  EXPECT_EQ(ops, (Ops{"line 10,8 90,8", "text 'n' 74,7 [50,0,100,16]"}));
  EXPECT_EQ(canvas.ops[1].fontHeight, 2);
}

TEST(Glyphs, AnnotationPlaces) {
  TRecordingCanvas bang, close;
  Draw(SetCellAnnotation(MakeCell(ckBang, 0), "a"), {0, 100, 50, 50, 0, 100}, {}, {50}, bang);
  Draw(SetCellAnnotation(MakeCell(ckClose, 0), "a"), {0, 100, 0, 100, 50, 50}, {50}, {}, close);
  ASSERT_EQ(bang.ops.size(), 1u);
  ASSERT_EQ(close.ops.size(), 1u);
  EXPECT_EQ(bang.ops[0].rect, (TRect{0, 25, 50, 50})) << "upper left quarter";
  EXPECT_EQ(close.ops[0].rect, (TRect{50, 25, 100, 50})) << "upper right quarter";
}

TEST(Glyphs, NoneDrawsNothingNotEvenItsAnnotation) {
  EXPECT_EQ(Draw(SetCellAnnotation(MakeCell(ckNone), "a"), {0, 100, 0, 100, 0, 100}, {50}, {50}), Ops{});
}

TEST(Glyphs, InterpRoundsHalfUp) {
  EXPECT_EQ(Interp(5, 0, 10, 0, 3), 2);    // 1.5 rounds up
  EXPECT_EQ(Interp(5, 0, 10, 0, -3), -1);  // -1.5 rounds up too
  EXPECT_EQ(Interp(7, 4, 4, 9, 100), 9);   // coinciding x: the first y
}
