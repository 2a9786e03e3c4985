#include "search/reverse_steps.h"

#include "model/rule_number.h"

void ReverseInsertedColumns(const TGrid& y, TCandidates& out) {
  if (y.ColumnCount() < 2) return;
  for (std::int32_t c = 0; c < y.ColumnCount(); ++c) {
    TGrid x(y);
    x.DeleteColumn(c);
    // Rules 3 and 4 build the column from the whole column beside it, so
    // any one cell of that column stands for every region starting there.
    if (c < x.ColumnCount()) out.push_back({x, {kInsertIdentityBeforeRule, {c, c + 1, 0, 1}}});
    if (c > 0) out.push_back({x, {kInsertIdentityAfterRule, {c - 1, c, 0, 1}}});
  }
}
