#pragma once

#include <cstdint>
#include <vector>

#include "drawing/pixel_mapping.h"
#include "model/grid.h"
#include "model/tvec.h"

// What a picture of a term was drawn from: the term, its gap lists and
// where its columns lay in the picture.
struct TDrawnTerm {
  TGrid term;
  std::vector<TVec> rows;
  std::vector<TColumnSpan> spans;
};

// The columns a picture of a new term can take from a picture of an old
// one of the same height: its first `prefix` columns are the old ones, at
// the same pixels, and its last `suffix` are the old last ones, `shift`
// pixels further right. Each shared column has the same cells and slices
// on both sides and the same width, so it is drawn with the same pixels.
struct TSharedColumns {
  std::int32_t prefix = 0;
  std::int32_t suffix = 0;
  std::int32_t shift = 0;
};

TSharedColumns SharedColumns(const TDrawnTerm& before, const TDrawnTerm& now);
