/*
 * Checks which characters count as control characters and which listener hears of a dropped one.
 * Report is static and reaches the newest TDroppedCharacters still alive, so the scopes in the
 * test decide who counts what.
 */
#include <gtest/gtest.h>

#include <utility>

#include "print/dropped_characters.h"

TEST(DroppedCharacters, ControlCharactersAreC0DelAndC1) {
  const std::pair<char32_t, bool> cases[] = {
      {0x00, true},  {0x09, true},  {0x0A, true},  {0x0D, true},  {0x1F, true},  {0x20, false},
      {0x7E, false}, {0x7F, true},  {0x80, true},  {0x85, true},  {0x9F, true},  {0xA0, false},
      {0xAD, false}, {0x2028, false}, {0xFEFF, false}, {0xFFFD, false}, {0x1F642, false},
  };
  for (const auto& [c, control] : cases) EXPECT_EQ(IsControlCharacter(c), control) << static_cast<unsigned>(c);
}

TEST(DroppedCharacters, TheInnermostListenerHearsUntilItGoes) {
  TDroppedCharacters::Report(0x01);  // nobody listens: nothing happens
  const TDroppedCharacters outer;
  TDroppedCharacters::Report(0x7F);
  {
    const TDroppedCharacters inner;
    TDroppedCharacters::Report(0x1B);
    TDroppedCharacters::Report(0x02);
    TDroppedCharacters::Report(0x1B);
    // The count takes in repeats while the list names each character once, in code order: three
    // reports, two names.
    EXPECT_EQ(inner.Summary(), "3 control characters (U+0002, U+001B)");
  }
  TDroppedCharacters::Report(0x85);
  EXPECT_EQ(outer.Summary(), "2 control characters (U+007F, U+0085)");

  // From here on this listener hears the reports, though outer is still alive.
  const TDroppedCharacters one;
  EXPECT_FALSE(one.Any());
  TDroppedCharacters::Report(0x09);
  EXPECT_TRUE(one.Any());
  EXPECT_EQ(one.Summary(), "1 control character (U+0009)");
}
