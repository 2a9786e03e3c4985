/*
 * Answers what a rule is called and whether its source step stays shown, both from one constant
 * table indexed by the rule number. Each query first asks Listed whether the number is inside the
 * table, so a number from outside gets a fixed answer instead of an out-of-range read.
 */
#include "rule_catalogue.h"

#include <array>
#include <string_view>

namespace {

// An entry does not hold its number; its position is the number. A row added or removed in the
// middle would shift all later rules away from the numbers used by the rewrites and the
// applicability tests.
struct RuleEntry {
  std::string_view name;
  bool keepsSourceShown;
};

// Names exactly as the calculus writes them, blanks included.
constexpr std::array<RuleEntry, 64> kCatalogue{{
    {"", true},
    {"Manual", true},
    {"-", false},
    {"A1.  col = id.col", false},
    {"A1.  col = col.id", false},
    {"A1.  col.id.col = col.col", false},
    {"A1.  T.id = id.T", true},
    {"A1.  id.T = T.id", true},
    {"B3.  x.ST = TS.x", true},
    {"B3.  ST.x = x.TS", true},
    {"B5.  x = x-.-x", true},
    {"B5.  x = -x.x-", true},
    {"B5.  x-.-x = x", true},
    {"B5.  -x.x- = x", true},
    {"T10.  -x.x-.-x = x-.-x.x-", true},
    {"T10.  x-.-x.x- = -x.x-.-x", true},
    {"B4.  x.x = --.--", true},
    {"B4.  --.-- = x.x", true},
    {"T13.  x-.x- = x.x", false},
    {"T13.  -x.-x = x.x", false},
    {"T12.  ST = x.TS.x", true},
    {"T12.  STU = x.TUS.x", true},
    {"T12.  STU = x.UST.x", true},
    {"T12.  x.ST.x = TS", true},
    {"B8.  <.-< = <.<-", true},
    {"B8.  <.<- = <.-<", true},
    {"B8.  ->.> = >-.>", true},
    {"B8.  >-.> = ->.>", true},
    {"T7.  <-.-> = ><", true},
    {"T7.  -<.>- = ><", true},
    {"T7.  >< = <-.->", true},
    {"T7.  >< = -<.>-", true},
    {"B2.  <.x = <", true},
    {"B2.  x.> = >", true},
    {"B2.  <.-- = <.x", true},
    {"B2. --.> = x.>", true},
    {"B7.  > = -x-.>", true},
    {"B7.  < = <.-x-", true},
    {"B7.  <.-x- = <", true},
    {"B7.  -x-.> = >", true},
    {"r0.  T = !-T", true},
    {"r0.  !id = !more", true},
    {"r0.  !id = !less", true},
    {"r1.  !x = id", true},
    {"r1.  id = !x", true},
    {"r2.  S!T = !x.ST.x", true},
    {"r2.  !x.ST.x = S!T", true},
    {"r6.  !!T = !!xTx", true},
    {"r6.  !!xTx = !!T", true},
    {"line.  <.> = -.-", true},
    {"line.  -.- = <.>", true},
    {"pouf.  !>< = -", true},
    {"pouf.  - = !><", true},
    {"surround.  Ka = <Kxax>", true},
    {"surround. <Kxax> = Ka", true},
    {"B1. <.w- = -", true},
    {"B1. n-.> = -", true},
    {"B1. <.-w = -", false},
    {"B1. -n.> = -", false},
    {"B1. - = <.w-", false},
    {"B1. - = <.-w", false},
    {"B1. - = n-.>", false},
    {"B1. - = -n.>", false},
    {"pouf. nw = ", false},
}};

// Takes 0 to 63 and refuses -1 and 64. The negative test matters because the callers cast the
// number to an unsigned index.
bool Listed(std::int32_t rule) { return rule >= 0 && rule < static_cast<std::int32_t>(kCatalogue.size()); }

}  // namespace

// Returns an owned string, so the caller's copy does not depend on the table.
std::string RuleName(std::int32_t rule) {
  return Listed(rule) ? std::string(kCatalogue[static_cast<std::size_t>(rule)].name) : std::string("..");
}

// The range test must stay on the left, as && then skips the table access for an unlisted number
// and the result is false.
bool RuleKeepsSourceShown(std::int32_t rule) {
  return Listed(rule) && kCatalogue[static_cast<std::size_t>(rule)].keepsSourceShown;
}
