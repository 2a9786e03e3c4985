#include "print/print_step_item.h"

#include <algorithm>

#include "drawing/canvas.h"
#include "drawing/text_elision.h"

namespace {

constexpr char kStepFont[] = "Times New Roman";
constexpr std::int32_t kStepSize = 7;
constexpr std::int32_t kNumberSize = 6;
// However long its comment, a step's picture keeps at least half the usual
// scale of a "W" per layout unit; the comment is elided instead.
constexpr std::int32_t kReadableDivisor = 2;

void UseStepFont(TCanvas& canvas) {
  canvas.SetFont(kStepFont, kStepSize);
  canvas.SetFontColor(kBlack);
}

// The red of the step list's cross.
constexpr TColor kCrossColor{200, 30, 30};

// A cross in the square, its two strokes a sixth of its side wide, drawn
// as filled bars: the printer's pen is a single device pixel.
void DrawCross(TCanvas& canvas, std::int32_t left, std::int32_t top, std::int32_t side) {
  const std::int32_t a = side / 5, b = side - side / 5;
  const std::int32_t w = std::max(1, side / 12);
  const auto at = [&](std::int32_t px, std::int32_t py) { return TPoint{left + px, top + py}; };
  const TPoint falling[] = {at(a - w, a + w), at(a + w, a - w), at(b + w, b - w), at(b - w, b + w)};
  const TPoint rising[] = {at(b - w, a - w), at(b + w, a + w), at(a + w, b + w), at(a - w, b - w)};
  canvas.SetPenColor(kCrossColor);
  canvas.SetBrushColor(kCrossColor);
  canvas.Polygon(falling);
  canvas.Polygon(rising);
}

}  // namespace

TStepPrintItem::TStepPrintItem(TPrintTarget& printer, const TStep& step, std::string comment, std::int32_t number,
                               bool elide, bool isFirst, bool isLast, bool fails)
    : step_(step), isFirst_(isFirst), isLast_(isLast), fails_(fails) {
  TCanvas& canvas = printer.Canvas();
  UseStepFont(canvas);
  comment_ = elide ? "..." : std::move(comment);
  lineHeight_ = std::max(canvas.TextHeight(comment_), canvas.TextHeight("W"));
  const std::int32_t commentMargin = 3 * canvas.TextWidth("M");
  textWidth_ = canvas.TextWidth(comment_) + commentMargin;
  numberText_ = (isFirst ? std::string("0") : std::to_string(number)) + ".";
  numberHeight_ = canvas.TextHeight(numberText_) + canvas.TextHeight("=") + canvas.TextHeight(numberText_);
  numberWidth_ = isFirst ? 0 : std::max(canvas.TextWidth(numberText_), 5 * canvas.TextWidth("="));
  // The cap on the scale is a "W" of the step's font; the layout below
  // leaves the canvas in fonts of its own.
  const std::int32_t letterWidth = canvas.TextWidth("W");

  const TTermLayout& layout = KeptLayout(layout_, *step.grid, canvas);
  const std::int32_t gw = layout.Width(canvas);
  const std::int32_t gh = layout.Height();
  if (gw != 0 && gh != 0) {
    const std::int32_t fitHeight = printer.PageHeight() / gh;
    const auto scaleBeside = [&](std::int32_t textWidth) {
      return std::min({(printer.PageWidth() - textWidth) / gw, fitHeight, letterWidth});
    };
    // The least the picture may shrink to for its comment, short of what
    // the page leaves it with no comment at all.
    const std::int32_t readable =
        std::min({std::max(1, letterWidth / kReadableDivisor), fitHeight, (printer.PageWidth() - commentMargin) / gw});
    if (scaleBeside(textWidth_) < readable) {
      UseStepFont(canvas);
      comment_ = ElideToWidth(canvas, comment_, printer.PageWidth() - gw * readable - commentMargin);
      textWidth_ = canvas.TextWidth(comment_) + commentMargin;
    }
    const std::int32_t scale = std::max(0, scaleBeside(textWidth_));
    pictureWidth_ = gw * scale;
    pictureHeight_ = scale * gh;
  }
  width = std::max(textWidth_, numberWidth_ + pictureWidth_);
  height = std::max(numberHeight_, pictureHeight_) + lineHeight_ + numberHeight_;
}

void TStepPrintItem::Draw(TCanvas& canvas) {
  UseStepFont(canvas);
  canvas.SetPenColor(kBlack);
  const std::int32_t h = height - numberHeight_;
  if (!isFirst_) {
    canvas.SetBrushColor(kWhite);
    canvas.BoxedText({x, y, x + width, y + h}, x, y, comment_);
    // In the margin after the comment, which the item's width already holds.
    if (fails_) {
      const std::int32_t side = lineHeight_ * 3 / 4;
      DrawCross(canvas, x + canvas.TextWidth(comment_) + canvas.TextWidth("M") / 2, y + (lineHeight_ - side) / 2,
                side);
      canvas.SetPenColor(kBlack);
    }
    canvas.SetBrushColor(kBlack);
    const TRect numberColumn{x, y + lineHeight_, x + numberWidth_, y + h};
    const std::int32_t left = x + numberWidth_ * 2 / 5;
    const std::int32_t top = y + lineHeight_ + (h - lineHeight_ - numberHeight_) / 2;
    canvas.BrushText(numberColumn, left, top + canvas.TextHeight(numberText_), "=");
    canvas.SetFontSize(kNumberSize);
    canvas.BrushText(numberColumn, left, top, numberText_);
  }
  const std::int32_t left = x + numberWidth_ + (width - numberWidth_ - pictureWidth_) / 2;
  const TRect picture{left, y + lineHeight_ + (h - lineHeight_ - pictureHeight_) / 2, left + pictureWidth_,
                      y + lineHeight_ + (h + pictureHeight_ - lineHeight_) / 2};
  // The region the next step's rule rewrote; the last step has none.
  const std::unique_ptr<TSelection> selection = isLast_ ? nullptr : step_.grid->SelectionOf(step_.region);
  KeptLayout(layout_, *step_.grid, canvas).Draw(canvas, picture, selection.get(), false);
}
