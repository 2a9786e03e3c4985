#pragma once

// One row per rule: everything the program knows of a rule, kept in its
// family's file. The catalogue gathers the rows (rule_catalogue.h).
#include <cstdint>
#include <string_view>

#include "model/rule_number.h"
#include "rules/reverse_step.h"

class TRewriteSite;
class TSelectedBlock;

// The groups of the rule menu, in menu order: a separator follows each
// group, "Manual" stands alone at the end.
enum TMenuGroup : std::uint8_t {
  kNotInMenu,
  kColumnsGroup,
  kBlocksAndCrossesGroup,
  kForksAndJoinsGroup,
  kBangBoxesGroup,
  kLinesAndPoufsGroup,
  kManualGroup,
};

// Where a rule stands in the rule menu: its group, and its place there,
// counted from 1.
struct TMenuSlot {
  TMenuGroup group = kNotInMenu;
  std::int32_t place = 0;
  constexpr bool operator<(const TMenuSlot& other) const {
    return group != other.group ? group < other.group : place < other.place;
  }
};

// Whether the step a rule is applied to stays a key step.
enum TSourceStep : bool { kSourceNotKey, kSourceStaysKey };
// Whether the rule is offered only where no bang-box marker line and no
// k/l boundary crosses the block's left or right edge.
enum TEdgeNeed : bool { kAnyEdges, kPlainEdges };

// Whether the rule's left-hand side matches the selected block.
using TOfferTest = bool (*)(const TSelectedBlock& block);
// Rewrites the selected block of the site's term.
using TRewrite = void (*)(TRewriteSite& site);

struct TRuleSpec {
  TRuleNumber number;
  // Exactly as the calculus writes it, blanks included.
  std::string_view name;
  TSourceStep source = kSourceStaysKey;
  TMenuSlot menu = {};
  // Null only for the menu's own entries ("Manual", the separator), which
  // are always offered.
  TOfferTest offer = nullptr;
  TEdgeNeed edges = kAnyEdges;
  // Null for a rule that changes nothing.
  TRewrite rewrite = nullptr;
  TReverseStep reverse = {};
};
