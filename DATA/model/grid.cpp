/*
 * Keeps a term as one vector of cells and a vector of column ends, and edits the two together. A
 * change in the length of one column moves the ends of the columns behind it as well. When cells
 * are dropped or overwritten the text table is told, since their texts may no longer be in use.
 * The hash at the end covers the same two things that equality compares, how the cells are divided
 * into columns and the cells themselves.
 */
#include "model/grid.h"

#include <algorithm>

#include "model/text_table.h"

// Every grid, copies included, is known to the text table, which reclaims
// only texts that no grid uses.
TGrid::TGrid() : textUser_(*this) {}

TGrid::TGrid(const TGrid& other) : cells_(other.cells_), columnEnds_(other.columnEnds_), textUser_(*this) {}

TGrid::TGrid(TGrid&& other) noexcept
    : cells_(std::move(other.cells_)), columnEnds_(std::move(other.columnEnds_)), textUser_(*this) {
  other.FreeContents();
}

TGrid& TGrid::operator=(const TGrid& other) {
  if (this == &other) return *this;
  if (!cells_.empty()) TheTextTable().NoteCellsDropped();
  cells_ = other.cells_;
  columnEnds_ = other.columnEnds_;
  return *this;
}

TGrid& TGrid::operator=(TGrid&& other) noexcept {
  // Without this check a grid moved onto itself would be emptied by FreeContents below.
  if (this == &other) return *this;
  if (!cells_.empty()) TheTextTable().NoteCellsDropped();
  cells_ = std::move(other.cells_);
  columnEnds_ = std::move(other.columnEnds_);
  // A moved-from vector need not be empty, so both are cleared to leave the source a consistent
  // empty term.
  other.FreeContents();
  return *this;
}

void TGrid::FreeContents() {
  if (!cells_.empty())
    if (TextTable* table = ExistingTextTable()) table->NoteCellsDropped();
  cells_.clear();
  columnEnds_.clear();
}

void TGrid::CopyFrom(const TGrid& source) {
  if (this == &source) return;
  FreeContents();
  cells_ = source.cells_;
  columnEnds_ = source.columnEnds_;
}

// The source must be another grid, because this one is cleared before the source is copied.
void TGrid::TakeLeadingColumns(const TGrid& source, std::int32_t columns) {
  const auto ends = static_cast<std::size_t>(std::clamp(columns, 0, source.ColumnCount()));
  // The end of the last column taken is the number of cells to copy: with ends 2, 5, 9 and two
  // columns, 5 cells.
  const auto cells = static_cast<std::size_t>(ends == 0 ? 0 : source.columnEnds_[ends - 1]);
  if (!cells_.empty()) TheTextTable().NoteCellsDropped();
  cells_.clear();
  columnEnds_.clear();
  // Leaves room for the whole source and some growth, so that the columns appended next seldom
  // cause a reallocation: 80 source cells reserve 106.
  cells_.reserve(source.cells_.size() + source.cells_.size() / 8 + 16);
  columnEnds_.reserve(source.columnEnds_.size() + 4);
  cells_.assign(source.cells_.begin(), source.cells_.begin() + static_cast<std::ptrdiff_t>(cells));
  columnEnds_.assign(source.columnEnds_.begin(), source.columnEnds_.begin() + static_cast<std::ptrdiff_t>(ends));
}

// The source must be another grid here too, since a vector cannot insert a range of itself.
void TGrid::AppendColumnsFrom(const TGrid& source, std::int32_t first) {
  first = std::clamp(first, 0, source.ColumnCount());
  const std::int32_t from = source.ColumnStart(first);
  // Turns the source's ends into ends in this grid. With 4 cells here, source ends 3, 5, 9 and
  // first 1, the shift is 4 - 3 = 1 and the ends 5, 9 arrive as 6, 10.
  const std::int32_t shift = static_cast<std::int32_t>(cells_.size()) - from;
  cells_.insert(cells_.end(), source.cells_.begin() + from, source.cells_.end());
  const std::size_t at = columnEnds_.size();
  columnEnds_.insert(columnEnds_.end(), source.columnEnds_.begin() + first, source.columnEnds_.end());
  for (std::size_t i = at; i < columnEnds_.size(); ++i) columnEnds_[i] += shift;
}

std::span<CellWord> TGrid::AppendColumnCells(std::int32_t count) {
  const std::size_t start = cells_.size();
  // New cells start as 0 (ckNone) until the caller writes them; a negative count makes an empty
  // column.
  cells_.resize(start + static_cast<std::size_t>(std::max(count, 0)));
  columnEnds_.push_back(static_cast<std::int32_t>(cells_.size()));
  return std::span<CellWord>(cells_).subspan(start);
}

// The cells must not lie in this grid's own vector; unlike ReplaceCells, this makes no copy of
// them first.
void TGrid::AppendColumn(std::span<const CellWord> cells) {
  cells_.insert(cells_.end(), cells.begin(), cells.end());
  columnEnds_.push_back(static_cast<std::int32_t>(cells_.size()));
}

void TGrid::DeleteColumn(std::int32_t i) {
  if (!HasColumn(i)) return;
  const std::int32_t start = ColumnStart(i), end = columnEnds_[static_cast<std::size_t>(i)];
  cells_.erase(cells_.begin() + start, cells_.begin() + end);
  columnEnds_.erase(columnEnds_.begin() + i);
  // Deleting column 1 from ends 2, 5, 9 removes 3 cells and leaves 2, 6.
  for (auto e = columnEnds_.begin() + i; e != columnEnds_.end(); ++e) *e -= end - start;
  TheTextTable().NoteCellsDropped();
}

void TGrid::ReplaceCells(std::int32_t column, std::int32_t first, std::int32_t end, std::span<const CellWord> cells) {
  if (!HasColumn(column)) return;
  const std::int32_t start = ColumnStart(column), count = columnEnds_[static_cast<std::size_t>(column)] - start;
  first = std::clamp(first, 0, count);
  // An end before first is raised to first, which turns the call into a plain insertion.
  end = std::clamp(end, first, count);
  // Overwriting or moving the vector would spoil cells read from it, so they are copied first. The
  // copy lies outside the grid, so this repeats only once.
  if (OwnCells(cells)) return ReplaceCells(column, first, end, std::vector<CellWord>(cells.begin(), cells.end()));
  if (end > first) TheTextTable().NoteCellsDropped();
  // The cells that take the place of old ones are written over them, so the
  // cells behind move once, by the difference.
  const auto removed = static_cast<std::size_t>(end - first);
  const std::size_t overwritten = std::min(removed, cells.size());
  const auto at = std::copy_n(cells.begin(), overwritten, cells_.begin() + start + first);
  // Two cells replaced by three: two are overwritten and one is inserted. Two replaced by one: one
  // is overwritten and one erased.
  if (cells.size() > removed)
    cells_.insert(at, cells.begin() + static_cast<std::ptrdiff_t>(overwritten), cells.end());
  else
    cells_.erase(at, at + static_cast<std::ptrdiff_t>(removed - overwritten));
  const std::int32_t delta = static_cast<std::int32_t>(cells.size()) - (end - first);
  // Starts at the changed column itself, whose end moves too, while its start stays.
  for (auto e = columnEnds_.begin() + column; e != columnEnds_.end(); ++e) *e += delta;
}

void TGrid::PushCell(std::int32_t column, CellWord cell) {
  // An empty range at the count inserts behind the last cell. For a column that is not there the
  // count is 0 and ReplaceCells does nothing.
  const std::int32_t count = Column(column).Count();
  ReplaceCells(column, count, count, std::span<const CellWord>(&cell, 1));
}

// Popping the end is enough, as an empty column owns no cells and drops no text.
void TGrid::DropEmptyColumnsAtEnd() {
  while (ColumnCount() > 0 && Column(ColumnCount() - 1).Count() == 0) columnEnds_.pop_back();
}

namespace {

// One word into the hash: rotate, mix in, spread over every bit.
std::uint64_t Mixed(std::uint64_t hash, std::uint64_t word) {
  // The rotation makes the order of the words count, not just which words occur.
  return (((hash << 5) | (hash >> 59)) ^ word) * 0x9E3779B97F4A7C15ull;
}

}  // namespace

std::size_t TermHash(const TGrid& term) noexcept {
  // The column counts go in before the cells so that the same cells divided differently, 2 + 1 or
  // 1 + 2, feed different words into the hash. Cell words hold text indices given out by the text
  // table, so this value suits lookups in memory; StatementHash works on the written text instead.
  std::uint64_t hash = static_cast<std::uint64_t>(term.ColumnCount());
  for (std::int32_t i = 0; i < term.ColumnCount(); ++i)
    hash = Mixed(hash, static_cast<std::uint64_t>(term.Column(i).Count()));
  for (const CellWord cell : term.AllCells()) hash = Mixed(hash, cell);
  return static_cast<std::size_t>(hash);
}
