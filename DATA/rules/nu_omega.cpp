// Rules of nu and omega cells: B1 (a fork or join meeting them leaves a
// wire) and "pouf. nw" (a nu straight into an omega vanishes).
#include "rules/nu_omega.h"

#include "rules/rewrite_helpers.h"
#include "rules/rewrite_site.h"
#include "rules/selected_block.h"

namespace {

bool TwoColumns(const TSelectedBlock& b, std::int32_t cells0, std::int32_t cells1) {
  return b.Columns() == 2 && b.CellCount(0) == cells0 && b.CellCount(1) == cells1;
}

bool IsSized(const TSelectedBlock& b, std::int32_t column, std::int32_t index, std::uint32_t kind,
             std::int32_t count1) {
  return b.Is(column, index, kind) && b.Count1(column, index) == count1;
}

// A fork of left arity n, then a column of two cells with count1 n.
bool ForkThen(const TSelectedBlock& b, std::uint32_t upper, std::uint32_t lower) {
  if (!TwoColumns(b, 1, 2) || !b.Is(0, 0, ckFork)) return false;
  const std::int32_t n = b.LeftOf(0, 0);
  return IsSized(b, 1, 0, upper, n) && IsSized(b, 1, 1, lower, n);
}

// A column of two cells with count1 m, then a join of right arity m.
bool ThenJoin(const TSelectedBlock& b, std::uint32_t upper, std::uint32_t lower) {
  if (!TwoColumns(b, 2, 1) || !b.Is(1, 0, ckJoin)) return false;
  const std::int32_t m = b.RightOf(1, 0);
  return IsSized(b, 0, 0, upper, m) && IsSized(b, 0, 1, lower, m);
}

// The selected wire that survives, standing in both columns.
void SpliceWire(TRewriteSite& site, CellWord wire, const char* label) {
  TReplacement replacement(label);
  AddColumn(replacement, {wire});
  AddColumn(replacement, {wire});
  site.Splice(replacement);
}

// A wire column followed by another of as many wires, each a single cell.
bool WireThenWire(const TSelectedBlock& b) {
  return TwoColumns(b, 1, 1) && b.Is(0, 0, ckWire) && b.Is(1, 0, ckWire) && b.Count1(0, 0) == b.Count1(1, 0);
}

// The two columns a B1 introduction builds in place of a wire of a wires.
void SpliceFromWire(TRewriteSite& site, const char* label, std::initializer_list<CellWord> first,
                    std::initializer_list<CellWord> second) {
  TReplacement replacement(label);
  AddColumn(replacement, first);
  AddColumn(replacement, second);
  site.Splice(replacement);
}

std::int32_t WireWidth(const TRewriteSite& site) { return LeftArity(site.Block().Cell(0, 0)); }

// 55. B1. <.w- = -
bool OffersForkOmegaAbove(const TSelectedBlock& b) { return ForkThen(b, ckOmega, ckWire); }

void RemoveForkOmegaAbove(TRewriteSite& site) {
  if (site.HasBlock()) SpliceWire(site, site.Block().Cell(1, 1), "rep in <w- = -");
}

// 56. B1. n-.> = -
bool OffersNuJoinAbove(const TSelectedBlock& b) { return ThenJoin(b, ckNu, ckWire); }

void RemoveNuJoinAbove(TRewriteSite& site) {
  if (site.HasBlock()) SpliceWire(site, site.Block().Cell(0, 1), "rep in n-> = -");
}

// 57. B1. <.-w = -
bool OffersForkOmegaBelow(const TSelectedBlock& b) { return ForkThen(b, ckWire, ckOmega); }

void RemoveForkOmegaBelow(TRewriteSite& site) {
  if (site.HasBlock()) SpliceWire(site, site.Block().Cell(1, 0), "rep in <-w = -");
}

// 58. B1. -n.> = -
bool OffersNuJoinBelow(const TSelectedBlock& b) { return ThenJoin(b, ckWire, ckNu); }

void RemoveNuJoinBelow(TRewriteSite& site) {
  if (site.HasBlock()) SpliceWire(site, site.Block().Cell(0, 0), "rep in -n> = -");
}

// 59. B1. - = <.w-
void AddForkOmegaAbove(TRewriteSite& site) {
  if (!site.HasBlock()) return;
  const std::int32_t a = WireWidth(site);
  SpliceFromWire(site, "rep in - = <w-", {MakeFork(a)}, {MakeOmega(a), MakeWire(a)});
}

// 60. B1. - = <.-w
void AddForkOmegaBelow(TRewriteSite& site) {
  if (!site.HasBlock()) return;
  const std::int32_t a = WireWidth(site);
  SpliceFromWire(site, "rep in - = <-w", {MakeFork(a)}, {MakeWire(a), MakeOmega(a)});
}

// 61. B1. - = n-.>
void AddNuJoinAbove(TRewriteSite& site) {
  if (!site.HasBlock()) return;
  const std::int32_t a = WireWidth(site);
  SpliceFromWire(site, "rep in - = v->", {MakeNu(a), MakeWire(a)}, {MakeJoin(a)});
}

// 62. B1. - = -n.>
void AddNuJoinBelow(TRewriteSite& site) {
  if (!site.HasBlock()) return;
  const std::int32_t a = WireWidth(site);
  SpliceFromWire(site, "rep in - = -v>", {MakeWire(a), MakeNu(a)}, {MakeJoin(a)});
}

// 63. pouf. nw =
bool OffersNuOmegaRemoval(const TSelectedBlock& b) {
  return TwoColumns(b, 1, 1) && b.Is(0, 0, ckNu) && b.Is(1, 0, ckOmega) && b.RightOf(0, 0) == b.LeftOf(1, 0);
}

void RemoveNuOmega(TRewriteSite& site) {
  if (!site.HasBlock()) return;
  TReplacement replacement("rep in nw = ");
  AddColumn(replacement);
  AddColumn(replacement);
  site.Splice(replacement);
}

constexpr TRuleSpec kRules[] = {
    {kRemoveForkOmegaAboveRule, "B1. <.w- = -", kSourceStaysKey, {kForksAndJoinsGroup, 9},
     OffersForkOmegaAbove, kPlainEdges, RemoveForkOmegaAbove},
    {kRemoveNuJoinAboveRule, "B1. n-.> = -", kSourceStaysKey, {kForksAndJoinsGroup, 12},
     OffersNuJoinAbove, kPlainEdges, RemoveNuJoinAbove},
    {kRemoveForkOmegaBelowRule, "B1. <.-w = -", kSourceNotKey, {kForksAndJoinsGroup, 10},
     OffersForkOmegaBelow, kPlainEdges, RemoveForkOmegaBelow},
    {kRemoveNuJoinBelowRule, "B1. -n.> = -", kSourceNotKey, {kForksAndJoinsGroup, 11},
     OffersNuJoinBelow, kPlainEdges, RemoveNuJoinBelow},
    {kAddForkOmegaAboveRule, "B1. - = <.w-", kSourceNotKey, {kForksAndJoinsGroup, 13},
     WireThenWire, kPlainEdges, AddForkOmegaAbove},
    {kAddForkOmegaBelowRule, "B1. - = <.-w", kSourceNotKey, {kForksAndJoinsGroup, 14},
     WireThenWire, kPlainEdges, AddForkOmegaBelow},
    {kAddNuJoinAboveRule, "B1. - = n-.>", kSourceNotKey, {kForksAndJoinsGroup, 15},
     WireThenWire, kPlainEdges, AddNuJoinAbove},
    {kAddNuJoinBelowRule, "B1. - = -n.>", kSourceNotKey, {kForksAndJoinsGroup, 16},
     WireThenWire, kPlainEdges, AddNuJoinBelow},
    {kRemoveNuOmegaRule, "pouf. nw = ", kSourceNotKey, {kLinesAndPoufsGroup, 3},
     OffersNuOmegaRemoval, kAnyEdges, RemoveNuOmega},
};

}  // namespace

std::span<const TRuleSpec> NuOmegaRules() { return kRules; }
