#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "print/print_item.h"
#include "print/print_target.h"

// Flows print items left to right into rows no wider than 90 % of the page
// and rows top to bottom into pages; a page is printed, `copies` times in a
// row, as soon as a row no longer fits on it.
class TPageComposer {
 public:
  explicit TPageComposer(TPrintTarget& printer) : printer_(printer) {}

  void InitComposer();
  void AddItem(std::unique_ptr<TPrintItem> item);
  // Prints the completed rows as one page.
  void EmitPage();
  // With flush, prints everything still held; without, discards it.
  void FinishDocument(bool flush);

  // How many items are held: the completed rows and the current row.
  std::size_t HeldItems() const { return items_.size(); }

  std::int32_t copies = 1;

 private:
  TPrintTarget& printer_;
  std::vector<std::unique_ptr<TPrintItem>> items_;
  std::int32_t x_ = 0;
  std::int32_t y_ = 0;
  std::size_t placed_ = 0;
  std::int32_t pageWidth_ = 0;
  std::int32_t pageHeight_ = 0;
  bool pagePrinted_ = false;
};
