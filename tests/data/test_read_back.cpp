#include <gtest/gtest.h>

#include "session/read_back.h"

TEST(ReadBack, SaysWhereTypedTextStopsReadingAsItself) {
  struct Case {
    const char* typed;
    const char* written;
    std::optional<std::size_t> firstDifference;
  };
  const Case cases[] = {
      {"<-.-[t].>-", "<-.-[t].>-", std::nullopt},
      {"", "", std::nullopt},
      {"x12'swap'", "x12'swap'", std::nullopt},
      {"hello world <.[t", ":?::?:ll:?::?:w:?::?:l:?::?:<.[t]", 0},
      {"-23", "-2", 2},             // the typed text runs on
      {"<.[t", "<.[t]", 4},         // the written text runs on
      {"-.-z", "-.-:?:", 3},
      {"[]", "[_]", 1},
      {"-..", "-", 1},
      {"-\n-", "-", 1},             // the line ends the term
      {"-:\xC3\xA9", "-:\xC3\xA9:", 4},
  };
  for (const Case& c : cases) {
    const TReadBack read = ReadBack(c.typed);
    EXPECT_EQ(read.written, c.written) << c.typed;
    EXPECT_EQ(read.firstDifference, c.firstDifference) << c.typed;
  }
}

TEST(ReadBack, ADifferenceInsideACharacterIsPlacedAtItsStart) {
  // e-acute against e-grave: the first byte agrees, the second does not.
  EXPECT_EQ(FirstDifference("-:\xC3\xA9:", "-:\xC3\xA8:"), 2u);
}
