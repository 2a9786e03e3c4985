#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "rules/block_view.h"
#include "model/grid.h"
#include "model/inline_vector.h"
#include "model/region.h"
#include "model/selected_region.h"
#include "rules/rewrite_helpers.h"

// Where a rule rewrites a term: the region, its traced selection and a view
// of the selected block. The identity columns a rewrite adds beside the
// block are held by the site with the selected columns; the splice (or the
// deletion) then writes the result once: the term's columns before the
// block, the block's columns as the rewrite leaves them, and the columns
// behind it, each cell moved once. A rewrite ends with at most one splice
// or deletion; Finish writes a result that has neither.
class TRewriteSite {
 public:
  // Rewrites source into result, which must be another grid.
  TRewriteSite(const TGrid& source, TGrid& result, const TRegion& region);
  // The same for a region whose selection the caller traced already.
  TRewriteSite(const TGrid& source, TGrid& result, const TSelectedRegion& selected);
  // Rewrites the grid in place: it keeps its cells until the site writes.
  TRewriteSite(TGrid& grid, const TRegion& region);
  TRewriteSite(const TRewriteSite&) = delete;
  TRewriteSite& operator=(const TRewriteSite&) = delete;
  ~TRewriteSite() { Finish(); }

  // The region as the rewrite has left it so far.
  const TRegion& Region() const { return region_; }
  // The region to hand back once the result is written: Region() where it
  // selects cells of the result, else the region anchored at the other end
  // of the rewritten cells where that one takes them all in, else none.
  TRegion SelectingRegion() const;
  const TInlineSelection* Selection() const { return traced_ ? &selection_ : nullptr; }
  // The selected cells, one column per selected column; empty without a
  // traced selection. Read it before the splice.
  const TBlockView& Block() const;
  bool HasBlock() const { return traced_; }

  // Puts the replacement's columns in place of the selected spans, drops
  // columns left empty, moves the region onto the result and writes it.
  void Splice(const TReplacement& replacement);
  // Adds a plain-wire column in front of (behind) the selection, which
  // then takes the new column in.
  void InsertIdentityBefore();
  void InsertIdentityAfter();
  // Deletes the selected columns, which the offer test found to be plain,
  // and writes the result.
  void DeleteSelectedColumns();
  // Writes the result if the rewrite has not.
  void Finish();

 private:
  // A column of the block: cells of the source, or an identity column in
  // the site's own cells.
  struct TBlockColumn {
    std::span<const CellWord> sourceCells;
    std::int32_t ownStart = -1;
    std::int32_t ownCount = 0;
  };
  using TColumnViews = TInlineVector<TColumnView, 8>;

  void Trace();
  void TakeBlock();
  // The term as the rewrite has left it so far: the source's columns with
  // the block's in place of those it replaces.
  std::int32_t ColumnCount() const;
  TColumnView Column(std::int32_t i) const;
  TColumnView BlockColumn(const TBlockColumn& column) const;
  bool InsertIdentityColumn(std::int32_t leftOf, std::int32_t rightOf, bool preferLeftSide);
  void SelectBeside(bool inFront);
  // The block's columns, each as the splice leaves it, written between the
  // source's columns before and behind the block.
  void Write(const TReplacement* replacement);
  bool SelectsCellsOfResult(const TRegion& region, TInlineSelection* traced = nullptr) const;
  static bool Covers(const TInlineSelection& outer, const TInlineSelection& inner);

  std::optional<TGrid> held_;  // the cells of a grid rewritten in place
  const TGrid& source_;
  TGrid& result_;
  TRegion region_;
  bool traced_ = false;
  bool written_ = false;
  TInlineSelection selection_;
  // The cells of the result that the rewrite wrote in place of the block.
  TInlineSelection rewrittenCells_;
  // The source's columns blockFirst_ to blockEnd_ - 1 give way to block_,
  // which is the selected columns, and the identity columns beside them.
  std::int32_t blockFirst_ = 0;
  std::int32_t blockEnd_ = 0;
  TInlineVector<TBlockColumn, 8> block_;
  TInlineVector<CellWord, 64> ownCells_;
  // Read when first asked for after a change.
  mutable TBlockView blockView_;
  mutable bool blockStale_ = false;
};
