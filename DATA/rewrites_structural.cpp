#include "grid.h"
#include "rule_rewrites.h"

RewriteMethod StructuralRewriteOf(std::int32_t rule) {
  switch (rule) {
    default: return nullptr;
  }
}
