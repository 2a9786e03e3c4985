/*
 * Picks the TGrid member function that carries out a rule, looking only at the rule's number.
 * RewriteOfRule calls it as one of three families, and TGrid::ApplyRule then runs the returned
 * method on the selection it has just refreshed. Numbers claimed by another family, such as 20 to
 * 23, end in the default branch.
 */
#include "grid.h"
#include "rule_rewrites.h"

// The rewrites of crosses, forks, joins, nu and omega
// (rewrites_crosses.cpp, rewrites_forks.cpp, rewrites_nu_omega.cpp).
RewriteMethod WiringRewriteOf(std::int32_t rule) {
  switch (rule) {
    case 10: return &TGrid::SplitCrossBottom;
    case 11: return &TGrid::SplitCrossTop;
    case 12: return &TGrid::MergeCrossesBottom;
    case 13: return &TGrid::MergeCrossesTop;
    case 14: return &TGrid::BraidLowerFirst;
    case 15: return &TGrid::BraidUpperFirst;
    case 16: return &TGrid::CancelCrossPair;
    case 17: return &TGrid::IntroduceCrossPair;
    case 18: return &TGrid::AbsorbWireBelow;
    case 19: return &TGrid::AbsorbWireAbove;
    // Two numbers share one method here. The method takes no arguments and ApplyRule does not
    // store the number, so 24 and 25 run the same code and the direction can only come from the
    // selected cells.
    case 24:
    case 25: return &TGrid::SwapSecondColumnCells;
    case 26:
    case 27: return &TGrid::SwapFirstColumnCells;
    case 28:
    case 29: return &TGrid::ForkJoinToJoinFork;
    case 30: return &TGrid::JoinForkToUpperPair;
    case 31: return &TGrid::JoinForkToLowerPair;
    case 32: return &TGrid::DropCrossAfterFork;
    case 33: return &TGrid::DropCrossBeforeJoin;
    case 34: return &TGrid::AddCrossAfterFork;
    case 35: return &TGrid::AddCrossBeforeJoin;
    case 36: return &TGrid::ExpandJoin;
    case 37: return &TGrid::ExpandFork;
    case 38: return &TGrid::CollapseFork;
    case 39: return &TGrid::CollapseJoin;
    case 49: return &TGrid::RemoveForkJoin;
    case 50: return &TGrid::IntroduceForkJoin;
    case 55: return &TGrid::RemoveForkOmegaAbove;
    case 56: return &TGrid::RemoveNuJoinAbove;
    case 57: return &TGrid::RemoveForkOmegaBelow;
    case 58: return &TGrid::RemoveNuJoinBelow;
    case 59: return &TGrid::AddForkOmegaAbove;
    case 60: return &TGrid::AddForkOmegaBelow;
    case 61: return &TGrid::AddNuJoinAbove;
    case 62: return &TGrid::AddNuJoinBelow;
    case 63: return &TGrid::RemoveNuOmega;
    default: return nullptr;
  }
}
