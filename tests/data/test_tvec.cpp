/*
 * Checks a growable array of 32-bit values at its edges: access outside the count, growth,
 * shifting and copying.
 */
#include <gtest/gtest.h>

#include "model/tvec.h"

TEST(TVec, ReadsPastTheEndAsZeroAndIgnoresWritesThere) {
  TVec v;
  EXPECT_EQ(v.Pop(), 0u);
  EXPECT_EQ(v.Count(), 0);
  v.Push(7);
  EXPECT_EQ(v.Get(1), 0u);
  EXPECT_EQ(v.Get(-1), 0u);
  v.Put(1, 9);
  v.Put(-3, 9);
  EXPECT_EQ(v.Count(), 1);
  EXPECT_EQ(v.Get(0), 7u);
}

TEST(TVec, GrowsToTwiceCapacityPlusFour) {
  TVec v;
  EXPECT_EQ(v.Capacity(), 0);
  // The first push grows capacity from 0 to 2 * 0 + 4 = 4, and the fifth to 2 * 4 + 4 = 12. The
  // thirteenth, in the next loop, gives 28.
  for (int i = 0; i < 5; ++i) v.Push(static_cast<std::uint32_t>(i));
  EXPECT_EQ(v.Capacity(), 12);
  for (int i = 5; i < 13; ++i) v.Push(static_cast<std::uint32_t>(i));
  EXPECT_EQ(v.Capacity(), 28);
  for (int i = 0; i < 13; ++i) EXPECT_EQ(v.Get(i), static_cast<std::uint32_t>(i));
}

TEST(TVec, InsertAndDeleteShiftTheRest) {
  TVec v;
  for (std::uint32_t x : {1u, 2u, 3u}) v.Push(x);
  v.Insert(0, 10);
  // An index equal to the count appends: 10 1 2 3 becomes 10 1 2 3 40.
  v.Insert(4, 40);
  v.Insert(2, 20);
  ASSERT_EQ(v.Count(), 6);
  const std::uint32_t expected[] = {10, 1, 20, 2, 3, 40};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(v.Get(i), expected[i]);
  v.Delete(0);
  v.Delete(4);
  EXPECT_EQ(v.Count(), 4);
  EXPECT_EQ(v.Get(0), 1u);
  EXPECT_EQ(v.Get(3), 3u);
  EXPECT_EQ(v.Pop(), 3u);
}

TEST(TVec, CopiesAreIndependent) {
  TVec a;
  a.Push(1);
  TVec b = a;
  b.Put(0, 2);
  b.Push(3);
  EXPECT_EQ(a.Get(0), 1u);
  EXPECT_EQ(a.Count(), 1);
  EXPECT_FALSE(a == b);
}
