/*
 * Makes a blank, page-wide block whose height is measured in the printer's own font metrics.
 */
#include "print/print_gap_item.h"

#include "drawing/canvas.h"

TGapPrintItem::TGapPrintItem(TPrintTarget& printer, std::int32_t lines) {
  TCanvas& canvas = printer.Canvas();
  canvas.SetFont("Arial", 14);
  gapHeight_ = lines * canvas.TextHeight("W");
  gapWidth_ = printer.PageWidth();
  width = gapWidth_;
  height = gapHeight_;
}
