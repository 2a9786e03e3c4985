// Matching a lemma's side with a selected block, and the rewrite by it.
#include "lemma/lemma_match.h"

#include "model/term_arity.h"
#include "model/text_table.h"
#include "rules/rewrite_helpers.h"
#include "rules/rewrite_site.h"

namespace {

// A cell's kind and counts, its text left out.
constexpr CellWord kShapeBits = 0xFFFF;

// Hashes the column count, then each column's cell count and the shape bits of its cells. Labels
// are left out, so a side with parameters gets the same key as a block with other labels in their
// place. Equal shapes give equal keys, but equal keys prove nothing. Terms and blocks have to go
// through this same function, or lookups would miss.
template <typename Columns>
std::size_t ShapeOf(const Columns& columns) {
  std::size_t hash = 0x9e3779b97f4a7c15ULL;
  const auto mix = [&](std::size_t value) { hash = (hash ^ value) * 0x100000001b3ULL + (hash >> 29); };
  mix(static_cast<std::size_t>(columns.ColumnCount()));
  for (std::int32_t c = 0; c < columns.ColumnCount(); ++c) {
    const TColumnView column = columns.Column(c);
    mix(0xC0000000u + static_cast<std::size_t>(column.Count()));
    for (const CellWord cell : column.Cells()) mix(cell & kShapeBits);
  }
  return hash;
}

std::string SideName(bool reversed) { return reversed ? "last term" : "first term"; }

// Compares one cell of the side with the block's; binds a parameter.
std::string CompareCell(CellWord side, CellWord block, std::int32_t parameter, const TLemma& lemma,
                        std::vector<std::string>& bound) {
  // A negative parameter marks a fixed cell, whose whole word must be equal, text included. The
  // word "differs" is a marker that MatchLemmaSide replaces with a message naming the column.
  if (parameter < 0) return side == block ? std::string() : std::string("differs");
  // In a parameter's cell only the label is free; kind, counts and annotation must still agree.
  if ((side & kShapeBits) != (block & kShapeBits) || CellAnnotation(side) != CellAnnotation(block))
    return "differs";
  std::string label = CellLabel(block);
  std::string& binding = bound[static_cast<std::size_t>(parameter)];
  // An empty binding means "not bound yet", so an empty label cannot be bound. If a parameter
  // meets "a" first and "b" later, the second cell fails with a message that names both.
  if (binding.empty()) {
    if (label.empty()) return "differs";
    binding = std::move(label);
  } else if (binding != label) {
    return "the parameter " + lemma.parameters[static_cast<std::size_t>(parameter)] + " would stand for " +
           binding + " and for " + label;
  }
  return {};
}

// The other side with the bound labels in place of the parameters.
TGrid BoundSide(const TLemma& lemma, bool reversed, const std::vector<std::string>& bound) {
  const TGrid& other = lemma.OtherSide(reversed);
  const std::vector<std::int32_t>& parameters = lemma.OtherParameters(reversed);
  TGrid result;
  std::size_t flat = 0;
  for (std::int32_t c = 0; c < other.ColumnCount(); ++c) {
    result.AppendColumn();
    for (const CellWord cell : other.Column(c).Cells()) {
      const std::int32_t parameter = parameters[flat++];
      // A parameter that got no label from the matched side keeps the label it has in the lemma.
      const bool binds = parameter >= 0 && !bound[static_cast<std::size_t>(parameter)].empty();
      result.PushCell(c, binds ? SetCellLabel(cell, bound[static_cast<std::size_t>(parameter)]) : cell);
    }
  }
  return result;
}

}  // namespace

std::size_t ShapeKey(const TBlockView& block) { return ShapeOf(block); }
std::size_t ShapeKey(const TGrid& term) { return ShapeOf(term); }

// Compares column by column and stops at the first difference, filling `bound` on the way. After a
// failure `bound` may be partly filled, so callers have to ask Matches() before using it.
TLemmaMatch MatchLemmaSide(const TLemma& lemma, bool reversed, const TBlockView& block) {
  TLemmaMatch match;
  match.bound.resize(lemma.parameters.size());
  const TGrid& side = lemma.MatchedSide(reversed);
  const std::vector<std::int32_t>& parameters = lemma.MatchedParameters(reversed);
  const std::string against = "the lemma's " + SideName(reversed);
  if (side.ColumnCount() != block.ColumnCount()) {
    match.problem = "the selected block has " + std::to_string(block.ColumnCount()) + " columns, " + against + " " +
                    std::to_string(side.ColumnCount());
    return match;
  }
  std::size_t flat = 0;
  for (std::int32_t c = 0; c < side.ColumnCount(); ++c) {
    const TColumnView sideColumn = side.Column(c), blockColumn = block.Column(c);
    const std::string where = "column " + std::to_string(c + 1) + " of the selected block";
    if (sideColumn.Count() != blockColumn.Count()) {
      match.problem = where + " has " + std::to_string(blockColumn.Count()) + " cells, that of " + against + " " +
                      std::to_string(sideColumn.Count());
      return match;
    }
    for (std::int32_t k = 0; k < sideColumn.Count(); ++k) {
      // The parameter list has one entry per cell, counted through the columns in order. The
      // checks on column and cell counts above keep `flat` in step with the cells.
      std::string problem = CompareCell(sideColumn.Get(k), blockColumn.Get(k), parameters[flat++], lemma, match.bound);
      if (problem == "differs") problem = where + " is not that of " + against;
      if (!problem.empty()) {
        match.problem = std::move(problem);
        return match;
      }
    }
  }
  // Equal cells give equal outer arities; a side whose own columns do
  // not connect is still held to them.
  if (side.ColumnCount() > 0 &&
      (TotalLeftArity(block, 0) != OuterLeftArity(side) ||
       TotalRightArity(block, block.ColumnCount() - 1) != OuterRightArity(side)))
    match.problem = "the outer arities of the selected block and " + against + " differ";
  return match;
}

TLemmaRewrite RewriteByLemma(const TGrid& term, const TRegion& region, const TLemma& lemma, bool reversed) {
  return RewriteByLemma(term, TSelectedRegion::Of(term, region), lemma, reversed);
}

TLemmaRewrite RewriteByLemma(const TGrid& term, const TSelectedRegion& selected, const TLemma& lemma, bool reversed) {
  // A region that could not be traced and one that is empty get the same answer, and TBlockView is
  // not built for either.
  if (!selected.traced || selected.traced->Count() == 0) return {std::nullopt, "the region selects no cells"};
  TLemmaMatch match;
  {
    const TBlockView block(term, *selected.traced);
    match = MatchLemmaSide(lemma, reversed, block);
  }
  if (!match.Matches()) return {std::nullopt, match.problem};
  const TGrid replacementTerm = BoundSide(lemma, reversed, match.bound);
  const TSelection& spans = *selected.traced;
  const std::int32_t selectedColumns = spans.Count();
  const std::int32_t columns = replacementTerm.ColumnCount();
  TRewrittenTerm result;
  {
    TRewriteSite site(term, result.term, selected);
    // The splice puts one replacement column per selected column: a wider
    // side gets plain columns to go in.
    for (std::int32_t k = selectedColumns; k < columns; ++k) site.InsertIdentityAfter();
    TReplacement replacement("rep by lemma " + lemma.name);
    for (std::int32_t c = 0; c < columns; ++c) PushCells(AddColumn(replacement), replacementTerm, c, 0, CellCount(replacementTerm, c));
    // A narrower side leaves the further columns: a whole column goes,
    // part of one becomes plain wires, so that its neighbours still meet.
    const std::int32_t wires = columns > 0 ? TotalRightArity(replacementTerm, columns - 1) : 0;
    // With 3 columns selected and a side of 1, this runs for k = 1 and 2, so the replacement still
    // has one column for each selected one.
    for (std::int32_t k = columns; k < selectedColumns; ++k) {
      const CellSpan span = spans.Get(k);
      // The span is whole when it starts at cell 0 and reaches the end of the term's column. Its
      // replacement column then stays empty, while a partly selected column gets as many wires as
      // leave the last replacement column on the right.
      const bool whole = SpanFirst(span) == 0 && SpanEnd(span) >= term.Column(spans.firstColumn + k).Count();
      TCellColumn& column = AddColumn(replacement);
      if (!whole && wires > 0) PushWires(column, wires);
    }
    site.Splice(replacement);
    site.Finish();
    result.region = site.SelectingRegion();
  }
  return {std::move(result), {}};
}
