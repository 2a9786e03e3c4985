#include <gtest/gtest.h>

#include <string>

#include "print/print_blurb_item.h"
#include "tests/data/print_fakes.h"
#include "print/print_gap_item.h"
#include "print/print_step_item.h"
#include "print/print_title_item.h"

namespace {

// The recording canvas: a character is as wide as the point size, a line
// twice as high. Titles and gaps use 14 points, steps 7 and their numbers 6.
class PrintItemsTest : public ::testing::Test {
 protected:
  TRecordingTarget printer_{2000, 3000};
  TTextRecordingCanvas& canvas_ = printer_.canvas;

  static std::unique_ptr<TStep> MakeStep(std::int32_t number, std::string comment) {
    auto step = std::make_unique<TStep>();
    step->number = number;
    step->comment = std::move(comment);
    return step;
  }
};

TEST_F(PrintItemsTest, GapIsLinesOfAFourteenPointW) {
  const std::pair<std::int32_t, std::int32_t> cases[] = {{0, 0}, {1, 28}, {2, 56}};
  for (const auto& [lines, height] : cases) {
    TGapPrintItem gap(printer_, lines);
    EXPECT_EQ(gap.height, height) << lines;
    EXPECT_EQ(gap.width, 2000) << lines;
  }
}

TEST_F(PrintItemsTest, TitleStandsOnAWhiteBandAsWideAsThePage) {
  TTitlePrintItem title(printer_, "Closed Proof - lemma");
  EXPECT_EQ(title.width, 2000);
  EXPECT_EQ(title.height, 33);  // 28 x 1.2, truncated
  title.x = 0;
  title.y = 100;
  title.Draw(canvas_);
  ASSERT_EQ(canvas_.texts.size(), 1u);
  const auto& text = canvas_.texts[0];
  EXPECT_EQ(text.kind, "boxed");
  EXPECT_EQ(text.text, "Closed Proof - lemma");
  EXPECT_EQ(text.rect, (TRect{0, 100, 2000, 133}));
  EXPECT_EQ(text.x, 0);
  EXPECT_EQ(text.y, 100);
  EXPECT_EQ(text.size, 14);
  EXPECT_EQ(canvas_.font, "Arial");
}

TEST_F(PrintItemsTest, StepShowsItsCommentAndItsNumberOverEquals) {
  auto step = MakeStep(3, "Manual");
  TStepPrintItem item(printer_, *step, step->comment, step->number, false, false, false);
  // Comment 6 x 7 + three "M"s; number column max("3." 14, five "=" 35).
  EXPECT_EQ(item.width, 63);
  EXPECT_EQ(item.height, 42 + 14 + 42);
  item.x = 10;
  item.y = 20;
  item.height = 120;  // as tall as its row
  item.Draw(canvas_);
  ASSERT_EQ(canvas_.texts.size(), 3u);
  const auto &comment = canvas_.texts[0], &equals = canvas_.texts[1], &number = canvas_.texts[2];
  EXPECT_EQ(comment.kind, "boxed");
  EXPECT_EQ(comment.text, "Manual");
  EXPECT_EQ(comment.rect, (TRect{10, 20, 73, 98}));  // down to the height less the number block
  EXPECT_EQ(equals.kind, "brush");
  EXPECT_EQ(equals.text, "=");
  EXPECT_EQ(equals.rect, (TRect{10, 34, 45, 98}));
  // Two fifths into the column; the block of number and "=" centred below the comment.
  EXPECT_EQ(equals.x, 24);
  EXPECT_EQ(equals.y, 34 + (78 - 14 - 42) / 2 + 14);
  EXPECT_EQ(number.text, "3.");
  EXPECT_EQ(number.size, 6);
  EXPECT_EQ(number.x, 24);
  EXPECT_EQ(number.y, 34 + (78 - 14 - 42) / 2);
}

TEST_F(PrintItemsTest, ElidedStepShowsDotsAndTheFirstStepNoTextAtAll) {
  auto step = MakeStep(5, "B4.  x.x = --.--");
  TStepPrintItem elided(printer_, *step, step->comment, step->number, true, false, true);
  EXPECT_EQ(elided.width, 3 * 7 + 3 * 7);  // "..." and three "M"s, wider than five "="s
  elided.Draw(canvas_);
  ASSERT_FALSE(canvas_.texts.empty());
  EXPECT_EQ(canvas_.texts[0].text, "...");

  canvas_.texts.clear();
  TStepPrintItem first(printer_, *step, step->comment, step->number, false, true, false);
  EXPECT_EQ(first.width, 16 * 7 + 21);  // no number column
  first.Draw(canvas_);
  EXPECT_TRUE(canvas_.texts.empty());
}

TEST_F(PrintItemsTest, CommentWiderThanThePageGivesWayToThePicture) {
  // Twenty wires stacked are twenty units tall and one wide. A "W" is 7
  // pixels, so the picture keeps at least 3 pixels per unit and a comment
  // too wide for the page is elided to what the page leaves beside it.
  struct Case {
    std::string character;
    std::int32_t count;
    bool elided;
  };
  const Case cases[] = {
      {"a", 100, false},       // fits: the usual scale of 7
      {"a", 400, true},        // 2800 pixels on a page of 2000
      {"\xce\xbb", 200, true},  // a two-byte letter
  };
  for (const Case& c : cases) {
    std::string comment;
    for (std::int32_t i = 0; i < c.count; ++i) comment += c.character;
    auto step = MakeStep(2, comment);
    step->grid->Parse("--------------------");
    TStepPrintItem item(printer_, *step, step->comment, step->number, false, false, false);
    EXPECT_LE(item.width, 2000) << comment.size();
    const std::int32_t pictureHeight = item.height - 14 - 42;
    if (c.elided)
      EXPECT_GE(pictureHeight, 20 * 3) << comment.size();
    else
      EXPECT_EQ(pictureHeight, 20 * 7);
    canvas_.texts.clear();
    canvas_.strokes = 0;
    item.Draw(canvas_);
    EXPECT_GT(canvas_.strokes, 0) << "the picture is drawn";
    ASSERT_FALSE(canvas_.texts.empty());
    const std::string& shown = canvas_.texts[0].text;
    if (!c.elided) {
      EXPECT_EQ(shown, comment);
      continue;
    }
    ASSERT_GT(shown.size(), 3u);
    EXPECT_EQ(shown.substr(shown.size() - 3), "...");
    const std::string kept = shown.substr(0, shown.size() - 3);
    EXPECT_EQ(comment.rfind(kept, 0), 0u) << "a beginning of the comment";
    EXPECT_EQ(kept.size() % c.character.size(), 0u) << "cut between characters";
    // As long as the page allows: one character more and the picture
    // would drop below 3 pixels per unit.
    const auto widthWith = [&](std::size_t bytes) { return static_cast<std::int32_t>(bytes + 3) * 7 + 21 + 3; };
    EXPECT_LE(widthWith(kept.size()), 2000);
    EXPECT_GT(widthWith(kept.size() + c.character.size()), 2000);
  }
}

TEST_F(PrintItemsTest, BlurbIsAsWideAsThePageWithItsHeadingOnTop) {
  auto first = MakeStep(0, ""), last = MakeStep(4, "");
  TBlurbPrintItem blurb(printer_, *first, *last);
  EXPECT_EQ(blurb.width, 2000);
  EXPECT_EQ(blurb.height, 14 + 14);  // terms without columns: "=" and the heading
  blurb.x = 0;
  blurb.y = 50;
  blurb.Draw(canvas_);
  ASSERT_EQ(canvas_.texts.size(), 2u);
  EXPECT_EQ(canvas_.texts[0].text, "To show that");
  EXPECT_EQ(canvas_.texts[0].rect, (TRect{0, 50, 2000, 64}));
  EXPECT_EQ(canvas_.texts[1].text, "=");
  EXPECT_EQ(canvas_.texts[1].rect, (TRect{0, 64, 28, 78}));
  EXPECT_EQ(canvas_.texts[1].x, 10);
}

}  // namespace
