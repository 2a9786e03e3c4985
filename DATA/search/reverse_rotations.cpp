#include "reverse_steps.h"

#include <memory>

#include "rule_applicability.h"
#include "rule_number.h"

void ReverseRotations(const TGrid& y, TCandidates& out) {
  const std::int32_t columns = y.ColumnCount();
  for (std::int32_t a = 0; a + 3 <= columns; ++a) {
    const TColumnView column = y.Column(a);
    for (std::int32_t i = 0; i < column.Count(); ++i) {
      if (CellKind(column.Get(i)) != ckCross) continue;
      for (std::int32_t b = a + 3; b <= columns; ++b) {
        const TRegion crosses{a, b, i, i + 1};
        if (!RuleIsOffered(y, kRemoveOuterCrossesRule, crosses)) continue;
        const std::unique_ptr<TSelection> selection = y.SelectionOf(crosses);
        TGrid x(y);
        TRegion left = crosses;
        x.ApplyRule(kRemoveOuterCrossesRule, left);
        // The crosses stood in the columns that the rotation put beside the block.
        x.DeleteColumn(b - 1);
        x.DeleteColumn(a);
        const CellSpan first = selection->SpanOf(a + 1), last = selection->SpanOf(b - 2);
        for (const TRuleNumber rule : {kRotateTwoBlocksRule, kRotateTopBlockDownRule, kRotateBottomBlockUpRule}) {
          out.push_back({x, {rule, {a, b - 2, SpanFirst(first), SpanEnd(first)}}});
          out.push_back({x, {rule, {b - 2, a, SpanFirst(last), SpanEnd(last)}}});
        }
      }
    }
  }
}
