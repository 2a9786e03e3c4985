#include "grid.h"
#include "rule_rewrites.h"

RewriteMethod WiringRewriteOf(std::int32_t rule) {
  switch (rule) {
    default: return nullptr;
  }
}
