#pragma once

#include "block_view.h"
#include "grid.h"
#include "rewrite_helpers.h"
#include "region.h"

// Where a rule rewrites a grid: the region, its traced selection and a view
// of the selected block. The splice and the identity-column insertions
// change the grid and keep the three in step.
class TRewriteSite {
 public:
  TRewriteSite(TGrid& grid, const TRegion& region);

  TGrid& Grid() { return grid_; }
  // The region as the rewrite has left it so far.
  const TRegion& Region() const { return region_; }
  const TInlineSelection* Selection() const { return traced_ ? &selection_ : nullptr; }
  // The selected cells, one column per selected column; empty without a
  // traced selection. Read it before the splice, which changes the cells
  // it shows.
  const TBlockView& Block() const;
  bool HasBlock() const { return traced_; }

  // Puts the replacement's columns in place of the selected spans, drops
  // columns left empty, and moves the region onto the result.
  void Splice(const TReplacement& replacement);
  // Adds a plain-wire column in front of (behind) the selection, which
  // then takes the new column in.
  void InsertIdentityBefore();
  void InsertIdentityAfter();
  // Deletes the selected columns, which the offer test found to be plain.
  void DeleteSelectedColumns();

 private:
  void Retrace();
  void SelectBeside(bool inFront);

  TGrid& grid_;
  TRegion region_;
  bool traced_ = false;
  TInlineSelection selection_;
  // Read from the grid when first asked for after a change: a rewrite that
  // widens the block and splices does not read it again.
  mutable TBlockView block_;
  mutable bool blockStale_ = false;
};
