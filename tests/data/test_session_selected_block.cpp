// The selected block of a session as a term of its own, and a new proof
// started from it.
#include <gtest/gtest.h>

#include "session/proof_session.h"

TEST(SessionSelectedBlock, IsTheSelectedCellsAsATermThatReadsBackAsItself) {
  struct Case {
    const char* term;
    TRegion region;
    const char* block;
  };
  const Case cases[] = {
      {"<-.-[t].>-", {0, 2, 0, 2}, "<-.-[t]"},
      {"<-.-[t].>-", {1, 2, 1, 2}, "[t]"},
      // The omega's wire ends: the columns after it hold none of the block's cells.
      {"-w.-", {0, 2, 1, 2}, "w"},
      {"-w.-.-", {0, 3, 1, 2}, "w"},
  };
  for (const Case& c : cases) {
    TProofSession session;
    session.New(c.term);
    TSelectionPoints points;
    ASSERT_TRUE(session.CurrentStep()->grid->PointsFromRegion(c.region, points.anchor, points.vertical,
                                                                points.horizontal))
        << c.term;
    ASSERT_TRUE(session.SetSelection(points, true)) << c.term;
    const std::optional<TGrid> block = session.SelectedBlock();
    ASSERT_TRUE(block) << c.term;
    EXPECT_EQ(block->ToText(), c.block) << c.term;
    TGrid reread;
    reread.Parse(block->ToText());
    EXPECT_EQ(reread, *block) << c.term << ": the block's file holds it whole";

    session.New(*block);
    EXPECT_EQ(session.Proof().StepCount(), 1);
    EXPECT_EQ(*session.Proof().Step(0)->grid, *block) << c.term;
    EXPECT_FALSE(session.SelectedBlock()) << "the new proof starts with nothing selected";
    EXPECT_TRUE(session.FileName().empty());
  }
}
