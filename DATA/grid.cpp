/*
 * Keeps a grid's columns and cached layout rows, and tells the shared text table when the grid
 * comes, goes or drops cells. Lookups check their index and return null outside the range.
 */
#include "grid.h"

#include "text_table.h"

TGrid::TGrid(std::string gridName) : name(std::move(gridName)) { TheTextTable().AttachGrid(this); }

TGrid::~TGrid() {
  // The table may not exist at this point, so it is asked for without assuming one.
  if (TextTable* table = ExistingTextTable()) table->DetachGrid(this);
}

void TGrid::FreeContents() {
  if (!columns_.empty()) TheTextTable().NoteCellsDropped();
  columns_.clear();
  ClearLayout();
  layoutCanvas = nullptr;
}

// Copying goes through the text notation, so the two grids share no columns.
void TGrid::CopyFrom(const TGrid& source) { Parse(source.ToText()); }

TVec* TGrid::Column(std::int32_t i) {
  return i >= 0 && i < ColumnCount() ? columns_[static_cast<std::size_t>(i)].get() : nullptr;
}

const TVec* TGrid::Column(std::int32_t i) const {
  return i >= 0 && i < ColumnCount() ? columns_[static_cast<std::size_t>(i)].get() : nullptr;
}

CellWord TGrid::Cell(std::int32_t column, std::int32_t index) const {
  const TVec* cells = Column(column);
  // A missing column reads as 0, a word of kind ckNone without text.
  return cells ? cells->Get(index) : 0;
}

TVec& TGrid::AppendColumn() {
  columns_.push_back(std::make_unique<TVec>());
  // Columns live on the heap, so this reference outlasts growth of columns_, until the column
  // itself is removed.
  return *columns_.back();
}

TVec& TGrid::InsertColumn(std::int32_t i, std::unique_ptr<TVec> column) {
  if (!column) column = std::make_unique<TVec>();
  if (i < 0) i = 0;
  // With three columns, -2 inserts at the front and 9 at the end; a null column has already become
  // an empty one.
  if (i > ColumnCount()) i = ColumnCount();
  return **columns_.insert(columns_.begin() + i, std::move(column));
}

void TGrid::DeleteColumn(std::int32_t i) {
  if (i < 0 || i >= ColumnCount()) return;
  columns_.erase(columns_.begin() + i);
  TheTextTable().NoteCellsDropped();
}

TVec* TGrid::LayoutRow(std::int32_t i) {
  return i >= 0 && i < LayoutRowCount() ? layoutRows_[static_cast<std::size_t>(i)].get() : nullptr;
}

const TVec* TGrid::LayoutRow(std::int32_t i) const {
  return i >= 0 && i < LayoutRowCount() ? layoutRows_[static_cast<std::size_t>(i)].get() : nullptr;
}

void TGrid::ClearLayout() {
  // layoutCanvas is left alone here; FreeContents resets it separately so that EnsureLayout lays
  // out again.
  layoutRows_.clear();
  spanCache_.Clear();
}

TVec& TGrid::AppendLayoutRow() {
  layoutRows_.push_back(std::make_unique<TVec>());
  return *layoutRows_.back();
}
