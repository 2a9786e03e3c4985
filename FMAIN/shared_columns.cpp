/*
 * Compares an old drawn term with a new one and counts the columns whose pixels can be reused at
 * each end. The prefix must lie at the same pixels, while the suffix may have moved by one common
 * shift. With columns 10 wide and matching gap lists, A B C D E becoming A B X C D E gives prefix
 * 2, suffix 3, shift 10.
 */
#include "FMAIN/shared_columns.h"

#include <algorithm>

namespace {

bool SameCells(const TGrid& a, std::int32_t i, const TGrid& b, std::int32_t j) {
  return std::ranges::equal(a.Column(i).Cells(), b.Column(j).Cells());
}

const TVec& RowOf(const TDrawnTerm& drawn, std::int32_t i) { return drawn.rows[static_cast<std::size_t>(i)]; }
const TColumnSpan& SpanOf(const TDrawnTerm& drawn, std::int32_t i) { return drawn.spans[static_cast<std::size_t>(i)]; }

}  // namespace

TSharedColumns SharedColumns(const TDrawnTerm& before, const TDrawnTerm& now) {
  TSharedColumns shared;
  const std::int32_t m = before.term.ColumnCount(), n = now.term.ColumnCount();
  // Every column has its two slices and its span; anything else is drawn afresh.
  if (m == 0 || n == 0 || static_cast<std::int32_t>(before.rows.size()) != m + 1 ||
      static_cast<std::int32_t>(now.rows.size()) != n + 1 || static_cast<std::int32_t>(before.spans.size()) != m + 1 ||
      static_cast<std::int32_t>(now.spans.size()) != n + 1)
    return shared;
  const std::int32_t most = std::min(m, n);
  std::int32_t& p = shared.prefix;
  while (RowOf(before, 0) == RowOf(now, 0) && p < most && SameCells(before.term, p, now.term, p) && RowOf(before, p + 1) == RowOf(now, p + 1) &&
         SpanOf(before, p).x == SpanOf(now, p).x && SpanOf(before, p).width == SpanOf(now, p).width)
    ++p;
  if (!(RowOf(before, m) == RowOf(now, n))) return shared;
  shared.shift = SpanOf(now, n).x - SpanOf(before, m).x;
  std::int32_t& q = shared.suffix;
  // Bounding the sum keeps a column out of both counts: A A becoming A A A gives prefix 2, suffix
  // 0.
  while (p + q < most) {
    const std::int32_t i = m - 1 - q, j = n - 1 - q;
    if (!SameCells(before.term, i, now.term, j) || !(RowOf(before, i) == RowOf(now, j)) ||
        SpanOf(now, j).x - SpanOf(before, i).x != shared.shift || SpanOf(before, i).width != SpanOf(now, j).width)
      break;
    ++q;
  }
  return shared;
}
