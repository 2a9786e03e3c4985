#include <gtest/gtest.h>

#include "tests/data/rewrite_checks.h"

TEST(StructuralRewrites, MoveIdentityColumnsPastABlock) {
  const RuleStepCase cases[] = {
      {"[f].--", {0, 2, 0, 1}, 6, "--.[f]", "0,2,0,2"},
      {"--.[f]", {0, 2, 0, 2}, 7, "[f].--", "0,2,0,1"},
      // Every trailing identity column moves, the first column stays.
      {"<.--.-_.--", {0, 4, 0, 1}, 6, "-.-.-.<", "0,4,0,1"},
      {"-.-.-.<", {0, 4, 0, 1}, 7, "<.--.--.--", "0,4,0,1"},
      {"-.-", {0, 2, 0, 1}, 6, "-.-", "0,2,0,1"},
      // Fresh identity columns are built from the side of the block they
      // come to stand on: bang lines come out as blanks.
      {"[f]._-", {0, 2, 0, 1}, 6, "--.[f]", "0,2,0,2"},
      {"!._-", {0, 2, 0, 1}, 6, "!", "none"},
      {"_-.)", {0, 2, 0, 2}, 7, ")", "0,1,0,1"},
      // Inside a bigger term only the selected cells move.
      {"-[f].---", {0, 2, 1, 2}, 6, "---.-[f]", "0,2,1,3"},
      {"--.--", {2, 0, 0, 2}, 6, "--.--", "none"},
  };
  for (const RuleStepCase& c : cases) ExpectRuleStep(c);
}

TEST(StructuralRewrites, MoveACrossPastTwoBlocks) {
  const RuleStepCase cases[] = {
      {"x22.[f][g]", {0, 2, 0, 1}, 8, "[g][f].x22", "0,2,0,2"},
      {"[g][f].x22", {0, 2, 0, 2}, 9, "x22.[f][g]", "0,2,0,1"},
      {"x12.[f]-.x-", {0, 3, 0, 1}, 8, "-[f].-x.x12", "0,3,0,2"},
      {"-[f].-x.x12", {0, 3, 0, 2}, 9, "x12.[f]-.x-", "0,3,0,1"},
      {"x22.[f][g]", {2, 0, 0, 2}, 8, "[g][f].x22", "none"},
  };
  for (const RuleStepCase& c : cases) ExpectRuleStep(c);
}

TEST(StructuralRewrites, RemoveTheCrossesAroundTwoBlocks) {
  const RuleStepCase cases[] = {
      {"x22.[f][g].x22", {0, 3, 0, 1}, 23, "----.[g][f].----", "0,3,0,4"},
      {"x12.[f]-.x21", {0, 3, 0, 1}, 23, "---.-[f].---", "0,3,0,3"},
      {"----.x22.[f][g].x22", {1, 4, 0, 1}, 23, "----.----.[g][f].----", "1,4,0,4"},
  };
  for (const RuleStepCase& c : cases) ExpectRuleStep(c);
}

TEST(StructuralRewrites, RotateABlockBetweenTwoCrosses) {
  const RuleStepCase cases[] = {
      {"[f][g]", {0, 1, 0, 2}, 20, "x22.[g][f].x22", "none"},
      {"[f][g][h]", {0, 1, 0, 3}, 21, "x24.[g][h][f].x42", "none"},
      {"[f][g][h]", {0, 1, 0, 3}, 22, "x42.[h][f][g].x24", "none"},
      // The cut runs across several columns and through a fork.
      {"-[f].<-2", {0, 2, 0, 2}, 20, "x12.[f]-.-2<.x22", "none"},
      // The plain column inserted after the block becomes the last cross.
      {"[f]-.<3", {1, 0, 0, 2}, 20, "x21.-[f].x12.<3", "none"},
  };
  for (const RuleStepCase& c : cases) ExpectRuleStep(c);
}

// The plain columns are added on both sides first; the block they frame
// must stay the one selected, even where a cell without wires on one side
// (an omega, a nu) lies on its upper edge and a walk from the other side
// would leave it out.
TEST(StructuralRewrites, RotationKeepsCellsWithoutWiresOnTheBlockEdge) {
  const RuleStepCase cases[] = {
      {"wn", {0, 1, 0, 2}, 20, "-.nw.-", "none"},
      {"w>-", {0, 1, 0, 3}, 21, "x13.>-w.-2", "none"},
      {"w>-", {0, 1, 0, 3}, 22, "x31.-w>.x", "none"},
      {"w[f].-2", {0, 2, 0, 2}, 20, "x12.[f]w.-2.-2", "none"},
  };
  for (const RuleStepCase& c : cases) ExpectRuleStep(c);
}
