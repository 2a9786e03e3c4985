#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "cell_word.h"
#include "pixel_mapping.h"
#include "region.h"
#include "tvec.h"

class TCanvas;
struct TRect;

// A term: columns of cell words, left to right, each listing its cells top
// to bottom. The right side of column i meets the left side of column i + 1.
class TGrid {
 public:
  explicit TGrid(std::string name);
  TGrid(const TGrid&) = delete;
  TGrid& operator=(const TGrid&) = delete;
  virtual ~TGrid();

  // The text notation.
  void Parse(std::string_view text);
  std::string ToText() const;
  void CopyFrom(const TGrid& source);

  // Columns. Column(i) is null when i is not a column.
  std::int32_t ColumnCount() const { return static_cast<std::int32_t>(columns_.size()); }
  TVec* Column(std::int32_t i);
  const TVec* Column(std::int32_t i) const;
  CellWord Cell(std::int32_t column, std::int32_t index) const;
  TVec& AppendColumn();
  TVec& InsertColumn(std::int32_t i, std::unique_ptr<TVec> column);
  void DeleteColumn(std::int32_t i);

  // Layout cache: one gap list per column edge, for layoutCanvas.
  std::int32_t LayoutRowCount() const { return static_cast<std::int32_t>(layoutRows_.size()); }
  TVec* LayoutRow(std::int32_t i);
  const TVec* LayoutRow(std::int32_t i) const;
  void ClearLayout();
  TVec& AppendLayoutRow();

  // Region tracing.
  std::int32_t LeftWireOffset(std::int32_t column, std::int32_t cells) const;
  std::int32_t RightWireOffset(std::int32_t column, std::int32_t cells) const;
  struct WireCell {
    std::int32_t index;
    bool aligned;
  };
  WireCell CellAtLeftWire(std::int32_t column, std::int32_t position) const;
  WireCell CellAtRightWire(std::int32_t column, std::int32_t position) const;
  TRegion RegionFromPoints(TCellPoint anchor, TCellPoint vertical, TCellPoint horizontal,
                           TRegion previous = {}) const;
  bool PointsFromRegion(const TRegion& region, TCellPoint& anchor, TCellPoint& vertical,
                        TCellPoint& horizontal) const;
  std::unique_ptr<TSelection> SelectionOf(const TRegion& region) const;
  std::unique_ptr<TGrid> ExtractSelection(const TSelection* selection) const;
  bool RegionContains(const TRegion& inner, const TRegion& outer) const;

  // Rules.
  void ApplyRule(std::int32_t rule, TRegion& region);
  void RefreshSelection();

  // The splice and the column operations (rewrites_structural.cpp).
  void ReplaceSelection(const TGrid& replacement);
  void InsertIdentityBefore();
  void InsertIdentityAfter();
  void DeleteSelectedColumns();
  // Structural rewrites (rewrites_structural.cpp).
  void MoveIdentityToFront();
  void MoveIdentityToBack();
  void MoveCrossRight();
  void MoveCrossLeft();
  void RotateTopBlockDown();
  void RotateBottomBlockUp();
  void RemoveOuterCrosses();
  // Rewrites of crosses, forks, joins, nu and omega (rewrites_wiring.cpp).
  void SplitCrossBottom();
  void SplitCrossTop();
  void MergeCrossesBottom();
  void MergeCrossesTop();
  void BraidLowerFirst();
  void BraidUpperFirst();
  void CancelCrossPair();
  void IntroduceCrossPair();
  void AbsorbWireBelow();
  void AbsorbWireAbove();
  void SwapSecondColumnCells();
  void SwapFirstColumnCells();
  void ForkJoinToJoinFork();
  void JoinForkToUpperPair();
  void JoinForkToLowerPair();
  void DropCrossAfterFork();
  void DropCrossBeforeJoin();
  void AddCrossAfterFork();
  void AddCrossBeforeJoin();
  void ExpandJoin();
  void ExpandFork();
  void CollapseFork();
  void CollapseJoin();
  void RemoveForkJoin();
  void IntroduceForkJoin();
  void RemoveForkOmegaAbove();
  void RemoveNuJoinAbove();
  void RemoveForkOmegaBelow();
  void RemoveNuJoinBelow();
  void AddForkOmegaAbove();
  void AddForkOmegaBelow();
  void AddNuJoinAbove();
  void AddNuJoinBelow();
  void RemoveNuOmega();
  // Rewrites of bang boxes (rewrites_bang*.cpp).
  void EncloseInBang();
  void WidenBang();
  void NarrowBang();
  void RemoveBangCross();
  void IntroduceBangCross();
  void ExtendBangOverBlock();
  void RetractBangFromBlock();
  void CrossNestedBangs();
  void UncrossNestedBangs();
  void RemoveBangJoinFork();
  void IntroduceBangJoinFork();

  // Layout, measures, painting and hit-testing on a canvas (layout*.cpp,
  // grid_paint.cpp, hit_test.cpp). The layout is cached for the canvas it
  // was made on; Height, Draw and HitTest read it, so call EnsureLayout for
  // the canvas first. Layout, Width, Draw and HitTest change its font.
  void Layout(TCanvas& canvas);
  void EnsureLayout(TCanvas& canvas);
  // Whole layout units; 0 means there is nothing to draw.
  std::int32_t Width(TCanvas& canvas) const;
  std::int32_t Height() const;
  // Draws every column into rect, the selected cells highlighted, and with
  // showSpacing the gap lists beside every slice. The caller clears the
  // background.
  void Draw(TCanvas& canvas, const TRect& rect, const TSelection* selection, bool showSpacing,
            TWireMapping mapping = TWireMapping::kWholeUnitsPerPixel) const;
  // Draw's columns from first to end - 1 only, without the gap lists: what
  // changes in a picture when only their highlight does.
  void DrawColumns(TCanvas& canvas, const TRect& rect, const TSelection* selection, std::int32_t first,
                   std::int32_t end) const;
  // Where Draw and HitTest put each column in rect (see ColumnSpans), kept
  // with the layout.
  const std::vector<TColumnSpan>& Spans(TCanvas& canvas, const TRect& rect) const;
  // The cell drawn under pixel (x, y) by Draw with the same canvas and rect.
  bool HitTest(TCanvas& canvas, std::int32_t x, std::int32_t y, const TRect& rect, TCellPoint& point) const;

  std::string name;
  // The rewrite context, filled only while a rule is applied.
  TRegion region;
  std::unique_ptr<TSelection> selection;
  std::unique_ptr<TGrid> subGrid;
  // The canvas the layout cache was computed for; null means stale.
  const TCanvas* layoutCanvas = nullptr;

 private:
  void FreeContents();
  bool TraceAcross(const TRegion& region, std::int32_t& top, std::int32_t& bottom,
                   TSelection* spans) const;

  std::vector<std::unique_ptr<TVec>> columns_;
  std::vector<std::unique_ptr<TVec>> layoutRows_;
  // Column spans for layoutCanvas; cleared with the layout rows.
  mutable TSpanCache spanCache_;
};

std::string CellToText(CellWord word);
