/*
 * Checks the 32-bit words that stand for a term's cells. MakeCell packs a kind and up to three
 * counts into a word, the Cell readers take them out again, and the arities follow from them.
 * Identity columns are then held against those arities, since their cells must carry as many wires
 * as the side they stand for. Fraction words have a bit layout of their own.
 */
#include <gtest/gtest.h>

#include "model/cell_word.h"
#include "model/grid.h"
#include "model/tvec.h"

TEST(CellWord, CrossWithAnEmptyBundleIsAWire) {
  struct Case {
    std::uint32_t c1, c2, kind, count1, count2;
  };
  // The wire's first count is the bundle that is not empty, while the second stays as it was
  // given: (0, 3) reads back as 3 and 3, but (3, 0) as 3 and 0.
  for (const Case& c : {Case{0, 3, ckWire, 3, 3}, Case{3, 0, ckWire, 3, 0}, Case{0, 0, ckWire, 0, 0},
                        Case{2, 1, ckCross, 2, 1}}) {
    const CellWord w = MakeCell(ckCross, c.c1, c.c2);
    EXPECT_EQ(CellKind(w), c.kind) << c.c1 << "," << c.c2;
    EXPECT_EQ(CellCount1(w), c.count1);
    EXPECT_EQ(CellCount2(w), c.count2);
  }
}

TEST(CellWord, CountsAreTakenModulo16AndPackedInOrder) {
  EXPECT_EQ(CellCount1(MakeCell(ckWire, 17)), 1u);
  const CellWord w = MakeCell(ckBox, 2, 1, 3);
  // The kind fills the lowest four bits and each count the next four: 12 + 32 + 256 + 12288 =
  // 12588. Nothing is set from bit 16 up, and the text index reads 0.
  EXPECT_EQ(w, 12u + 2 * 16 + 1 * 256 + 3 * 4096);
  EXPECT_EQ(CellTextIndex(w), 0u);
}

TEST(CellWord, AritiesFollowTheKindsTable) {
  struct Case {
    CellWord word;
    std::int32_t left, right;
  };
  // A box's first count passes on both sides, so (2, 1, 3) has 2 + 1 = 3 wires on the left and 2 +
  // 3 = 5 on the right.
  const Case cases[] = {
      {MakeCell(ckNone), 0, 0},          {MakeCell(ckWire, 3), 3, 3},
      {MakeCell(ckCross, 2, 3), 5, 5},   {MakeCell(ckFork, 2), 2, 4},
      {MakeCell(ckJoin, 2), 4, 2},       {MakeCell(ckBang, 2), 0, 3},
      {MakeCell(ckNu, 3), 0, 3},         {MakeCell(ckClose, 2), 3, 0},
      {MakeCell(ckBigK, 1, 2), 1, 4},    {MakeCell(ckSmallK), 1, 1},
      {MakeCell(ckSmallL), 1, 1},        {MakeCell(ckBigL, 1, 2), 4, 1},
      {MakeCell(ckBox, 2, 1, 3), 3, 5},  {MakeCell(ckBlank, 4), 1, 1},
      {MakeCell(ckAtom, 2, 3), 2, 3},    {MakeCell(ckOmega, 2), 2, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LeftArity(c.word), c.left) << CellToText(c.word);
    EXPECT_EQ(RightArity(c.word), c.right) << CellToText(c.word);
  }
}

namespace {
std::string ColumnText(const TVec& column) {
  std::string text;
  for (std::int32_t i = 0; i < column.Count(); ++i) text += CellToText(column.Get(i));
  return text;
}
}  // namespace

TEST(CellWord, IdentityColumnsMatchTheSideTheyStandFor) {
  struct Case {
    CellWord word;
    const char* left;
    const char* right;
  };
  // A blank such as "_2" is one cell with one wire, so "_2--" has three wires, the left arity of
  // ckClose with count 2.
  const Case cases[] = {
      {MakeCell(ckBigK, 1, 2), "-", "k--l"},
      {MakeCell(ckBigL, 1, 2), "k--l", "-"},
      {MakeCell(ckClose, 2), "_2--", ""},
      {MakeCell(ckBang, 2), "", "_2--"},
      {MakeCell(ckSmallK), "k", "k"},
      {MakeCell(ckSmallL), "l", "l"},
      {MakeCell(ckBlank, 3), "_3", "_3"},
      {MakeCell(ckFork, 2), "--", "----"},
      {MakeCell(ckBox, 1, 1, 0), "--", "-"},
  };
  for (const Case& c : cases) {
    const auto left = LeftIdentityColumn(c.word);
    const auto right = RightIdentityColumn(c.word);
    EXPECT_EQ(ColumnText(*left), c.left) << CellToText(c.word);
    EXPECT_EQ(ColumnText(*right), c.right) << CellToText(c.word);
    std::int32_t leftWires = 0, rightWires = 0;
    for (std::int32_t i = 0; i < left->Count(); ++i) leftWires += LeftArity(left->Get(i));
    for (std::int32_t i = 0; i < right->Count(); ++i) rightWires += RightArity(right->Get(i));
    EXPECT_EQ(leftWires, LeftArity(c.word));
    EXPECT_EQ(rightWires, RightArity(c.word));
  }
}

// Identity columns are sized by the wires of the side before their cells
// are written.
TEST(CellWord, IdentityColumnsHaveOneCellPerWire) {
  // Runs through all 65536 words of a kind and three counts, including zero counts and kinds that
  // the tables above leave out.
  for (std::uint32_t kind = 0; kind < 16; ++kind)
    for (std::uint32_t c1 = 0; c1 < 16; ++c1)
      for (std::uint32_t c2 = 0; c2 < 16; ++c2)
        for (std::uint32_t c3 = 0; c3 < 16; ++c3) {
          const CellWord w = MakeCell(kind, c1, c2, c3);
          ASSERT_EQ(LeftIdentityColumn(w)->Count(), LeftArity(w)) << CellToText(w);
          ASSERT_EQ(RightIdentityColumn(w)->Count(), RightArity(w)) << CellToText(w);
        }
}

TEST(CellWord, FractionWordsCarryASignedNumerator) {
  // The numerator starts at bit 4, its sign is bit 17 and the denominator starts at bit 18. That
  // leaves 13 and 14 bits, hence the largest values 8191 and 16383 below.
  const CellWord w = (5u << 4) | (1u << 17) | (12u << 18);
  EXPECT_EQ(FractionNumerator(w), -5);
  EXPECT_EQ(FractionDenominator(w), 12);
  EXPECT_EQ(FractionNumerator((8191u << 4) | (16383u << 18)), 8191);
  EXPECT_EQ(FractionDenominator((8191u << 4) | (16383u << 18)), 16383);
}
