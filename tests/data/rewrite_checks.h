#pragma once

// Checks the rewrite tests share: how a region is written, how a term is
// wired, and a rule applied through a new proof step as the editor does.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

#include "model/grid.h"
#include "model/proof.h"
#include "rules/rewrite_helpers.h"
#include "rules/rule_step.h"

// The anchor edge, far edge, first and end cell of a region.
inline std::string RegionNumbers(const TRegion& r) {
  return std::to_string(r.anchorEdge) + "," + std::to_string(r.farEdge) + "," + std::to_string(r.firstCell) + "," +
         std::to_string(r.endCell);
}

// The region's numbers, or "none" where there is no region.
inline std::string RegionShown(const TRegion& r) { return r.IsNone() ? "none" : RegionNumbers(r); }

// The outer arities of a term, and whether every column's right side meets
// the next column's left side. An equation keeps all three.
struct Wiring {
  std::int32_t in = 0;
  std::int32_t out = 0;
  bool meets = true;
  bool operator==(const Wiring&) const = default;
};

inline Wiring WiringOf(const TGrid& grid) {
  Wiring w;
  for (std::int32_t c = 0; c < grid.ColumnCount(); ++c) {
    if (c == 0) w.in = TotalLeftArity(grid, c);
    else if (TotalLeftArity(grid, c) != w.out) w.meets = false;
    w.out = TotalRightArity(grid, c);
  }
  return w;
}

inline std::ostream& operator<<(std::ostream& out, const Wiring& w) {
  return out << w.in << "->" << w.out << (w.meets ? "" : ", columns that do not meet");
}

// A rule applied to a term at a region: the term it gives and the region
// it leaves, written out.
struct RuleStepCase {
  const char* term;
  TRegion region;
  std::int32_t rule;
  const char* result;
  const char* regionLeft;
};

// Applies the rule as the editor does, through a new proof step, and checks
// the term it gives, the region it leaves, that the term is wired as before,
// and that its text reads back as itself.
inline void ExpectRuleStep(const char* term, const TRegion& region, std::int32_t rule, const std::string& result,
                           const std::string& regionLeft) {
  TProof proof;
  proof.LastStep()->grid->Parse(term);
  const Wiring before = WiringOf(*proof.LastStep()->grid);
  ASSERT_TRUE(before.meets) << term;
  TRegion left = region;
  AppendRuleStep(proof, static_cast<std::int8_t>(rule), left);
  const TGrid& grid = *proof.LastStep()->grid;
  EXPECT_EQ(grid.ToText(), result) << "rule " << rule << " on " << term;
  EXPECT_EQ(RegionShown(left), regionLeft) << "rule " << rule << " on " << term;
  EXPECT_EQ(WiringOf(grid), before) << "rule " << rule << " on " << term;
  TGrid reread;
  reread.Parse(grid.ToText());
  EXPECT_EQ(reread.ToText(), grid.ToText()) << "rule " << rule << " on " << term;
}

inline void ExpectRuleStep(const RuleStepCase& c) { ExpectRuleStep(c.term, c.region, c.rule, c.result, c.regionLeft); }
