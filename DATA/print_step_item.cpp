/*
 * Measures and draws one step of a proof: a comment line on top, a number column at the left and
 * the step's grid as a picture beside it. The constructor does all the measuring on the printer's
 * canvas and settles width and height. Draw relies on those stored sizes and on x and y for the
 * position, so the constructor and Draw must agree on fonts and on how the height is divided.
 */
#include "print_step_item.h"

#include <algorithm>

#include "canvas.h"

namespace {

constexpr char kStepFont[] = "Times New Roman";
constexpr std::int32_t kStepSize = 7;
constexpr std::int32_t kNumberSize = 6;

void UseStepFont(TCanvas& canvas) {
  canvas.SetFont(kStepFont, kStepSize);
  canvas.SetFontColor(kBlack);
}

}  // namespace

TStepPrintItem::TStepPrintItem(TPrintTarget& printer, TStep& step, bool elide, bool isFirst, bool isLast)
    : step_(step), isFirst_(isFirst), isLast_(isLast) {
  TCanvas& canvas = printer.Canvas();
  UseStepFont(canvas);
  comment_ = elide ? "..." : step.comment;
  // The height of "W" is the minimum, so that an empty comment still takes up a full line.
  lineHeight_ = std::max(canvas.TextHeight(comment_), canvas.TextHeight("W"));
  textWidth_ = canvas.TextWidth(comment_) + 3 * canvas.TextWidth("M");
  numberText_ = (isFirst ? std::string("0") : std::to_string(step.number)) + ".";
  numberHeight_ = canvas.TextHeight(numberText_) + canvas.TextHeight("=") + canvas.TextHeight(numberText_);
  // The first step shows no number and gives up the column's width, but its numberHeight_ still
  // counts in the height.
  numberWidth_ = isFirst ? 0 : std::max(canvas.TextWidth(numberText_), 5 * canvas.TextWidth("="));
  // The cap on the scale is a "W" of the step's font; the layout below
  // leaves the canvas in fonts of its own.
  const std::int32_t letterWidth = canvas.TextWidth("W");

  step.grid->EnsureLayout(canvas);
  const std::int32_t gw = step.grid->Width(canvas);
  const std::int32_t gh = step.grid->Height();
  if (gw != 0 && gh != 0) {
    const std::int32_t fitHeight = printer.PageHeight() / gh;
    // The scale is a whole number of canvas units per grid unit. With a page of 2000 by 3000,
    // textWidth_ 200 and a grid of 10 by 20, the width allows 180 and the height 150; a
    // letterWidth of 60 then brings it down to 60.
    const std::int32_t fit = std::min((printer.PageWidth() - textWidth_) / gw, fitHeight);
    // A comment wider than the page leaves no room: no picture rather
    // than one of negative size.
    const std::int32_t scale = std::max(0, std::min(fit, letterWidth));
    pictureWidth_ = gw * scale;
    pictureHeight_ = scale * gh;
  }
  width = std::max(textWidth_, numberWidth_ + pictureWidth_);
  // The last numberHeight_ is blank space under the step; Draw takes it off again to get h.
  height = std::max(numberHeight_, pictureHeight_) + lineHeight_ + numberHeight_;
}

void TStepPrintItem::Draw(TCanvas& canvas) {
  UseStepFont(canvas);
  canvas.SetPenColor(kBlack);
  const std::int32_t h = height - numberHeight_;
  if (!isFirst_) {
    canvas.SetBrushColor(kWhite);
    canvas.BoxedText({x, y, x + width, y + h}, x, y, comment_);
    canvas.SetBrushColor(kBlack);
    const TRect numberColumn{x, y + lineHeight_, x + numberWidth_, y + h};
    const std::int32_t left = x + numberWidth_ * 2 / 5;
    // Centres the number and "=" group in the space under the comment: with lineHeight_ 10, h 110
    // and numberHeight_ 30, it starts 45 below y.
    const std::int32_t top = y + lineHeight_ + (h - lineHeight_ - numberHeight_) / 2;
    // The "=" goes first because its offset is the number's height in the larger step font; the
    // number itself is then drawn one size smaller.
    canvas.BrushText(numberColumn, left, top + canvas.TextHeight(numberText_), "=");
    canvas.SetFontSize(kNumberSize);
    canvas.BrushText(numberColumn, left, top, numberText_);
  }
  const std::int32_t left = x + numberWidth_ + (width - numberWidth_ - pictureWidth_) / 2;
  // Top and bottom are halved from values that differ by twice pictureHeight_, so rounding cannot
  // change the picture's height.
  const TRect picture{left, y + lineHeight_ + (h - lineHeight_ - pictureHeight_) / 2, left + pictureWidth_,
                      y + lineHeight_ + (h + pictureHeight_ - lineHeight_) / 2};
  // The region the next step's rule rewrote; the last step has none.
  const std::unique_ptr<TSelection> selection = isLast_ ? nullptr : step_.grid->SelectionOf(step_.region);
  // This comes after the text because laying out the grid changes the canvas font.
  step_.grid->EnsureLayout(canvas);
  step_.grid->Draw(canvas, picture, selection.get(), false);
}
