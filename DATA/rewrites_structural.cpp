#include "grid.h"
#include "rule_rewrites.h"

RewriteMethod StructuralRewriteOf(std::int32_t rule) {
  switch (rule) {
    case 3: return &TGrid::InsertIdentityBefore;
    case 4: return &TGrid::InsertIdentityAfter;
    case 5: return &TGrid::DeleteSelectedColumns;
    default: return nullptr;
  }
}
