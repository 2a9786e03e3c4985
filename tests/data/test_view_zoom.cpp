// The editor's chosen scale: zoom steps and the readable floor of Fit Width.
#include <gtest/gtest.h>

#include "drawing/view_zoom.h"

TEST(ViewZoom, StartsFittedAndActualSizeReturnsThere) {
  TViewZoom zoom;
  EXPECT_TRUE(zoom.IsFitted());
  zoom.ZoomIn(20);
  EXPECT_FALSE(zoom.IsFitted());
  zoom.ActualSize();
  EXPECT_TRUE(zoom.IsFitted());
  // No value means no scale is chosen, which is how the fitted state shows to callers.
  EXPECT_EQ(zoom.PixelsPerUnit(), std::nullopt);
}

TEST(ViewZoom, StepsMoveByAQuarterAndAtLeastAPixelWithinTheLimits) {
  struct Case {
    bool in;
    int shown;
    int expected;
  };
  // A quarter of 20 is 5, giving 25, while a quarter of 2 rounds down to 0, so the one-pixel
  // minimum gives 3. Zooming out from 25 returns to 20, and a scale of 1, below the lower limit,
  // is raised to 2.
  for (const Case& c : {Case{true, 20, 25}, Case{true, 2, 3}, Case{true, 400, 400}, Case{false, 25, 20},
                        Case{false, 3, 2}, Case{false, 2, 2}, Case{false, 1, 2}}) {
    TViewZoom zoom;
    c.in ? zoom.ZoomIn(c.shown) : zoom.ZoomOut(c.shown);
    EXPECT_EQ(zoom.PixelsPerUnit(), c.expected) << (c.in ? "in from " : "out from ") << c.shown;
  }
}

TEST(ViewZoom, FitWidthNeverGoesBelowAReadableUnit) {
  struct Case {
    int available;
    int termWidth;
    int expected;
  };
  // 500 / 10 gives 50, 500 / 600 falls to the readable floor, and 500 / 1 is capped at 400. A
  // width of zero has no quotient and gets the cap too.
  for (const Case& c : {Case{500, 10, 50}, Case{500, 600, TViewZoom::kReadableUnit}, Case{500, 1, 400},
                        Case{500, 0, 400}}) {
    TViewZoom zoom;
    zoom.FitWidth(c.available, c.termWidth);
    EXPECT_EQ(zoom.PixelsPerUnit(), c.expected) << c.available << " px for " << c.termWidth << " units";
  }
}
