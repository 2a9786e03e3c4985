/*
 * Nests one edit distance in another: the outer pass aligns the columns of the two terms, and an
 * inner pass over the cells prices each pair of columns. Both passes run the same table routine,
 * which sees only lengths, indexes and price callbacks. Shared end columns are trimmed first,
 * because each pair left over costs a whole inner table.
 */
#include "search/term_distance.h"

#include <algorithm>
#include <vector>

namespace {

constexpr std::int64_t kCellInOrOut = 2;

std::int64_t CellChange(CellWord a, CellWord b) {
  if (a == b) return 0;
  return CellKind(a) == CellKind(b) ? 1 : 2;
}

// The extra 1 gives even a column without cells a price; one of 3 cells costs 2 * 3 + 1 = 7.
std::int64_t ColumnInOrOut(TColumnView column) { return kCellInOrOut * column.Count() + 1; }

// Levenshtein over two sequences, one row at a time.
template <typename Change, typename InOrOutA, typename InOrOutB>
std::int64_t EditDistance(std::int32_t n, std::int32_t m, Change change, InOrOutA inOrOutA, InOrOutB inOrOutB) {
  // row[j] is the cheapest price of turning the first i items into the first j; it starts at i =
  // 0, where everything is put in.
  std::vector<std::int64_t> row(static_cast<std::size_t>(m) + 1), next(row.size());
  for (std::int32_t j = 1; j <= m; ++j) row[static_cast<std::size_t>(j)] = row[static_cast<std::size_t>(j - 1)] + inOrOutB(j - 1);
  for (std::int32_t i = 1; i <= n; ++i) {
    next[0] = row[0] + inOrOutA(i - 1);
    for (std::int32_t j = 1; j <= m; ++j) {
      const auto u = static_cast<std::size_t>(j);
      next[u] = std::min({row[u - 1] + change(i - 1, j - 1), row[u] + inOrOutA(i - 1), next[u - 1] + inOrOutB(j - 1)});
    }
    std::swap(row, next);
  }
  return row[static_cast<std::size_t>(m)];
}

std::int64_t ColumnChange(TColumnView a, TColumnView b) {
  return EditDistance(
      a.Count(), b.Count(), [&](std::int32_t i, std::int32_t j) { return CellChange(a.Get(i), b.Get(j)); },
      [](std::int32_t) { return kCellInOrOut; }, [](std::int32_t) { return kCellInOrOut; });
}

bool SameColumn(TColumnView a, TColumnView b) {
  return std::equal(a.Cells().begin(), a.Cells().end(), b.Cells().begin(), b.Cells().end());
}

}  // namespace

// Equal columns at the two ends cost nothing in some cheapest edit, so only
// the columns between them are compared pair by pair.
std::int64_t TermDistance(const TGrid& term, const TGrid& goal) {
  const std::int32_t shorter = std::min(term.ColumnCount(), goal.ColumnCount());
  std::int32_t lead = 0, trail = 0;
  while (lead < shorter && SameColumn(term.Column(lead), goal.Column(lead))) ++lead;
  // Counting lead in keeps the two runs apart: with 3 against 5 identical columns, lead takes 3
  // and trail stays 0.
  while (lead + trail < shorter &&
         SameColumn(term.Column(term.ColumnCount() - 1 - trail), goal.Column(goal.ColumnCount() - 1 - trail)))
    ++trail;
  return EditDistance(
      term.ColumnCount() - lead - trail, goal.ColumnCount() - lead - trail,
      [&](std::int32_t i, std::int32_t j) { return ColumnChange(term.Column(lead + i), goal.Column(lead + j)); },
      [&](std::int32_t i) { return ColumnInOrOut(term.Column(lead + i)); },
      [&](std::int32_t j) { return ColumnInOrOut(goal.Column(lead + j)); });
}
