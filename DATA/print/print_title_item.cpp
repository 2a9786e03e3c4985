/*
 * Measures the title once, when the item is built, and later draws it wherever x and y then stand.
 */
#include "print/print_title_item.h"

#include "drawing/canvas.h"

namespace {
constexpr char kTitleFont[] = "Arial";
constexpr std::int32_t kTitleSize = 14;
}  // namespace

TTitlePrintItem::TTitlePrintItem(TPrintTarget& printer, std::string text) : text_(std::move(text)) {
  TCanvas& canvas = printer.Canvas();
  canvas.SetFont(kTitleFont, kTitleSize);
  // The font must be set before this measurement; the factor adds a fifth, so a text height of 100
  // gives 120.
  textHeight_ = static_cast<std::int32_t>(canvas.TextHeight(text_) * 1.2);
  textWidth_ = printer.PageWidth();
  width = printer.PageWidth();
  height = textHeight_;
}

void TTitlePrintItem::Draw(TCanvas& canvas) {
  canvas.SetFont(kTitleFont, kTitleSize);
  canvas.SetFontColor(kBlack);
  canvas.SetPenColor(kBlack);
  canvas.SetBrushColor(kWhite);
  canvas.BoxedText({x, y, x + width, y + height}, x + (width - textWidth_) / 2, y + (height - textHeight_) / 2,
                   text_);
}
