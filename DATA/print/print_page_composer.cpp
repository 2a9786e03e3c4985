/*
 * Holds items in one list whose first `placed_` entries are completed rows and whose rest is the
 * open row. An item that does not fit closes that row, which only then gets its common height and
 * final y. EmitPage draws the completed rows and keeps the open one. InitComposer must run first,
 * as it reads the page size.
 */
#include "print/print_page_composer.h"

#include <algorithm>

#include "print/print_gap_item.h"

void TPageComposer::InitComposer() {
  items_.clear();
  x_ = y_ = 0;
  placed_ = 0;
  pagePrinted_ = false;
  pageHeight_ = printer_.PageHeight();
  pageWidth_ = printer_.PageWidth();
}

void TPageComposer::AddItem(std::unique_ptr<TPrintItem> item) {
  if (pageWidth_ * 0.9 >= static_cast<double>(x_) + item->width) {
    item->x = x_;
    item->y = y_;
    x_ += item->width;
    items_.push_back(std::move(item));
    return;
  }
  // The current row is complete: every item in it takes the tallest height.
  x_ = 0;
  std::int32_t rowHeight = 0;
  for (std::size_t i = placed_; i < items_.size(); ++i) rowHeight = std::max(rowHeight, items_[i]->height);
  // A row that exactly fills the page still fits: on a height of 1000, y 900 plus 100 stays.
  if (pageHeight_ < y_ + rowHeight) EmitPage();
  for (std::size_t i = placed_; i < items_.size(); ++i) {
    items_[i]->height = rowHeight;
    items_[i]->y = y_;
  }
  placed_ = items_.size();
  item->x = x_;
  item->y = y_;
  x_ += item->width;
  y_ += rowHeight;
  items_.push_back(std::move(item));
}

void TPageComposer::EmitPage() {
  if (items_.empty()) return;
  for (std::int32_t copy = 0; copy < copies; ++copy) {
    if (pagePrinted_) printer_.NewPage();
    pagePrinted_ = true;
    for (std::size_t i = 0; i < placed_; ++i) items_[i]->Draw(printer_.Canvas());
  }
  items_.erase(items_.begin(), items_.begin() + static_cast<std::ptrdiff_t>(placed_));
  placed_ = 0;
  y_ = 0;
  x_ = 0;
}

void TPageComposer::FinishDocument(bool flush) {
  if (flush) {
    // The page-wide, zero-height gap closes the last row, which EmitPage would otherwise leave
    // out.
    AddItem(std::make_unique<TGapPrintItem>(printer_, 0));
    EmitPage();
  }
  items_.clear();
}
