#include "drawing/term_layout.h"

const TTermLayout& KeptLayout(std::optional<TTermLayout>& kept, const TGrid& term, TCanvas& canvas) {
  // Made before the old one goes: the term may be the old layout's own.
  if (!kept || !kept->IsOf(term, canvas)) kept = TTermLayout(term, canvas);
  return *kept;
}
