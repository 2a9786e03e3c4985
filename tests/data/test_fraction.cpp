/*
 * Checks fraction arithmetic and the packing of a fraction into one cell word against values
 * worked out by hand. Normalise divides out common factors of 2, 3 and 5 and halves what is still
 * too large, so results can be unreduced or rounded. The packing tests read the stored fields
 * through Fields, apart from UnpackFraction, so an error in one direction is not hidden by the
 * other. A zero denominator gives zero throughout.
 */
#include <gtest/gtest.h>

#include "model/fraction.h"

namespace {

struct Packed {
  std::int32_t num;
  std::int32_t den;
};

Packed Fields(CellWord word) { return {FractionNumerator(word), FractionDenominator(word)}; }

}  // namespace

TEST(Fraction, NormaliseReducesAndBounds) {
  struct Case {
    std::int64_t num, den;
    TFraction expected;
  };
  // 1/10000 is too large below, so both parts are halved once: 1 becomes 0 and 10000 becomes 5000.
  // -20000/16384 is halved twice, to -5000/4096. Negative numerators are not reduced, so -4/8
  // stays, and 49/7 stays because 7 is not among the factors tried.
  const Case cases[] = {
      {3, 0, {0, 1}},          {0, 7, {0, 1}},         {6, 4, {3, 2}},       {30, 45, {2, 3}},
      {1, 10000, {0, 5000}},   {10000, 20000, {1, 2}}, {-4, 8, {-4, 8}},     {-20000, 3, {-20000, 3}},
      {-20000, 16384, {-5000, 4096}}, {49, 7, {49, 7}},
      {8192, 1, {0, 1}},  // halving leaves no denominator
  };
  for (const Case& c : cases) {
    const TFraction f = Normalise(c.num, c.den);
    EXPECT_EQ(f, c.expected) << c.num << "/" << c.den << " gave " << f.num << "/" << f.den;
  }
}

TEST(Fraction, Arithmetic) {
  const TFraction half{1, 2}, third{1, 3}, quarter{1, 4};
  EXPECT_EQ(Add(half, quarter), (TFraction{3, 4}));   // 4 is a multiple of 2
  EXPECT_EQ(Add(half, third), (TFraction{5, 6}));     // product denominator
  EXPECT_EQ(Sub(quarter, half), (TFraction{-1, 4}));
  EXPECT_EQ(Add(half, TFraction{1, 0}), TFraction::Zero());
  EXPECT_EQ(Mul(half, third), (TFraction{1, 6}));
  EXPECT_EQ(Div(half, quarter), (TFraction{2, 1}));
  EXPECT_EQ(Div(half, TFraction::Zero()), TFraction::Zero());
  EXPECT_EQ(DivInt(TFraction{3, 1}, 2), (TFraction{3, 2}));
  EXPECT_EQ(Neg(half), (TFraction{-1, 2}));
  EXPECT_TRUE(LessThan(TFraction{-1, 4}, 0));
  EXPECT_FALSE(LessThan(TFraction{0, 5000}, 0));
  EXPECT_TRUE(GreaterThan(TFraction{1, 8191}, 0));
  EXPECT_TRUE(LessThan(third, half));
  EXPECT_FALSE(LessThan(TFraction{2, 4}, half));
}

TEST(Fraction, PackAndUnpack) {
  const CellWord minusHalf = PackFraction(-3, 6);
  // -3/6 is stored as 1/2: the numerator from bit 4, the sign in bit 17 and the denominator from
  // bit 18.
  EXPECT_EQ(minusHalf, (1u << 4) | (1u << 17) | (2u << 18));
  EXPECT_EQ(minusHalf & 0xF, 0u) << "reads as a cell of kind ckNone";
  EXPECT_EQ(PackFraction(1, 0), PackFraction(0, 1));
  EXPECT_EQ(PackFraction(0, 7), PackFraction(0, 1));
  EXPECT_EQ(Fields(PackFraction(0, 1)).den, 1);
  EXPECT_EQ(Fields(PackFraction(10000, 20000)).num, 1);
  EXPECT_EQ(Fields(PackFraction(10000, 20000)).den, 2);
  // Unlike Normalise, packing does reduce a negative fraction, since the sign is kept apart from
  // the numerator.
  EXPECT_EQ(Fields(PackFraction(-9000, 2)).num, -4500);
  EXPECT_EQ(Fields(PackFraction(3, -4)).num, -3);
  EXPECT_EQ(Fields(PackFraction(3, -4)).den, 4);

  EXPECT_EQ(UnpackFraction(0), TFraction::Zero());
  EXPECT_EQ(UnpackFraction(minusHalf), (TFraction{-1, 2}));
  EXPECT_EQ(UnpackFraction(PackFraction(8191, 8191)), (TFraction{8191, 8191})) << "only 2, 3 and 5 are divided out";
}

TEST(Fraction, Scaled) {
  EXPECT_EQ(FractionScaled(PackFraction(1, 2), 1024), 512);
  EXPECT_EQ(FractionScaled(PackFraction(1, 3), 1024), 341);
  EXPECT_EQ(FractionScaled(PackFraction(-1, 3), 1024), -341) << "truncates toward zero";
  EXPECT_EQ(FractionScaled(0, 1024), 0);
  // This word has numerator 1 and no denominator bits, so dividing without a check would fail.
  EXPECT_EQ(FractionScaled(1u << 4, 1024), 0) << "a zero denominator scales to 0";
}
