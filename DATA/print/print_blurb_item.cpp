/*
 * Prints the block that states what a proof shows, its first and last terms on either side of an
 * equals sign. The constructor measures everything and fixes one scale for both terms; Draw then
 * centres them in the item's current height, which the page composer may have raised. Draw reads
 * the steps' grids again, so the proof must outlive the item.
 */
#include "print/print_blurb_item.h"

#include <algorithm>

#include "drawing/canvas.h"

namespace {

void UseBlurbFont(TCanvas& canvas) {
  canvas.SetFont("Times New Roman", 7);
  canvas.SetFontColor(kBlack);
}

}  // namespace

TBlurbPrintItem::TBlurbPrintItem(TPrintTarget& printer, const TStep& first, const TStep& last)
    : first_(first), last_(last), text_("To show that") {
  TCanvas& canvas = printer.Canvas();
  UseBlurbFont(canvas);
  textHeight_ = canvas.TextHeight(text_);
  textWidth_ = canvas.TextWidth(text_);
  equalsHeight_ = canvas.TextHeight("=");
  equalsWidth_ = canvas.TextWidth("=");
  // Taken before the terms are laid out, since a layout can leave the canvas in another font.
  const std::int32_t letterWidth = canvas.TextWidth("W");

  const TTermLayout& firstLayout = KeptLayout(firstLayout_, *first.grid, canvas);
  const TTermLayout& lastLayout = KeptLayout(lastLayout_, *last.grid, canvas);
  firstWidth_ = firstLayout.Width(canvas);
  firstHeight_ = firstLayout.Height();
  lastWidth_ = lastLayout.Width(canvas);
  lastHeight_ = lastLayout.Height();
  const std::int32_t tallest = std::max(firstHeight_, lastHeight_);
  const std::int32_t widths = firstWidth_ + lastWidth_;
  std::int32_t scale = 0;
  // An empty layout would divide by zero; the scale then stays 0. Otherwise the tightest limit
  // wins: if the width allows 38, the height 70 and a "W" is 12 wide, the scale is 12.
  if (widths != 0 && tallest != 0) {
    const std::int32_t fitHeight = (printer.PageHeight() - textHeight_) / tallest;
    const std::int32_t fit = std::min((printer.PageWidth() - 4 * equalsWidth_) / widths, fitHeight);
    scale = std::max(0, std::min(fit, letterWidth));
  }
  firstWidth_ *= scale;
  firstHeight_ *= scale;
  lastWidth_ *= scale;
  lastHeight_ *= scale;
  width = printer.PageWidth();
  height = std::max({equalsHeight_, firstHeight_, lastHeight_}) + textHeight_;
}

void TBlurbPrintItem::Draw(TCanvas& canvas) {
  UseBlurbFont(canvas);
  canvas.SetPenColor(kBlack);
  canvas.SetBrushColor(kWhite);
  canvas.BoxedText({x, y, x + width, y + textHeight_}, x, y, text_);

  const std::int32_t body = height - textHeight_;
  const std::int32_t equalsLeft = x + firstWidth_;
  canvas.SetBrushColor(kBlack);
  // The sign sits in the middle of a column four signs wide: at a width of 10 it covers 15 to 25
  // of 40.
  canvas.BrushText({equalsLeft, y + textHeight_, equalsLeft + 4 * equalsWidth_, y + height},
                   equalsLeft + equalsWidth_ * 3 / 2, y + textHeight_ + (body - equalsHeight_) / 2, "=");

  KeptLayout(firstLayout_, *first_.grid, canvas)
      .Draw(canvas,
            {x, y + textHeight_ + (body - firstHeight_) / 2, x + firstWidth_,
             y + textHeight_ + (height + firstHeight_ - textHeight_) / 2},
            nullptr, false);
  const std::int32_t lastLeft = equalsLeft + 4 * equalsWidth_;
  KeptLayout(lastLayout_, *last_.grid, canvas)
      .Draw(canvas,
            {lastLeft, y + textHeight_ + (body - lastHeight_) / 2, lastLeft + lastWidth_,
             y + textHeight_ + (height + lastHeight_ - textHeight_) / 2},
            nullptr, false);
  canvas.MoveTo(x, y + height - 1);
  canvas.LineTo(x + width, y + height - 1);
}
