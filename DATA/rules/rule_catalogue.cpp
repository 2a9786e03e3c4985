#include "rules/rule_catalogue.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

// Where a rule stands in the rule menu: its section, and its place there.
// The menu is the sections in order, a separator after each, then "Manual".
enum class TMenuSection : std::uint8_t { kNotOffered, kColumns, kBlocksAndCrosses, kForksAndJoins, kBangBoxes, kLinesAndPoufs, kManual };

struct TMenuSlot {
  TMenuSection section = TMenuSection::kNotOffered;
  std::int32_t place = 0;
  constexpr bool operator<(const TMenuSlot& other) const {
    return section != other.section ? section < other.section : place < other.place;
  }
};

struct RuleEntry {
  std::string_view name;
  bool keepsSourceShown;
  TMenuSlot menu;
};

// Names exactly as the calculus writes them, blanks included.
constexpr std::array<RuleEntry, kLastCatalogueRule + 1> kCatalogue{{
    {"", true, {}},
    {"Manual", true, {TMenuSection::kManual, 1}},
    {"-", false, {}},
    {"A1.  col = id.col", false, {TMenuSection::kColumns, 1}},
    {"A1.  col = col.id", false, {TMenuSection::kColumns, 2}},
    {"A1.  col.id.col = col.col", false, {TMenuSection::kColumns, 3}},
    {"A1.  T.id = id.T", true, {TMenuSection::kBlocksAndCrosses, 1}},
    {"A1.  id.T = T.id", true, {TMenuSection::kBlocksAndCrosses, 2}},
    {"B3.  x.ST = TS.x", true, {TMenuSection::kBlocksAndCrosses, 3}},
    {"B3.  ST.x = x.TS", true, {TMenuSection::kBlocksAndCrosses, 4}},
    {"B5.  x = x-.-x", true, {TMenuSection::kBlocksAndCrosses, 5}},
    {"B5.  x = -x.x-", true, {TMenuSection::kBlocksAndCrosses, 6}},
    {"B5.  x-.-x = x", true, {TMenuSection::kBlocksAndCrosses, 7}},
    {"B5.  -x.x- = x", true, {TMenuSection::kBlocksAndCrosses, 8}},
    {"T10.  -x.x-.-x = x-.-x.x-", true, {TMenuSection::kBlocksAndCrosses, 9}},
    {"T10.  x-.-x.x- = -x.x-.-x", true, {TMenuSection::kBlocksAndCrosses, 10}},
    {"B4.  x.x = --.--", true, {TMenuSection::kBlocksAndCrosses, 11}},
    {"B4.  --.-- = x.x", true, {TMenuSection::kBlocksAndCrosses, 12}},
    {"T13.  x-.x- = x.x", false, {TMenuSection::kBlocksAndCrosses, 13}},
    {"T13.  -x.-x = x.x", false, {TMenuSection::kBlocksAndCrosses, 14}},
    {"T12.  ST = x.TS.x", true, {TMenuSection::kBlocksAndCrosses, 15}},
    {"T12.  STU = x.TUS.x", true, {TMenuSection::kBlocksAndCrosses, 16}},
    {"T12.  STU = x.UST.x", true, {TMenuSection::kBlocksAndCrosses, 17}},
    {"T12.  x.ST.x = TS", true, {TMenuSection::kBlocksAndCrosses, 18}},
    {"B8.  <.-< = <.<-", true, {TMenuSection::kForksAndJoins, 1}},
    {"B8.  <.<- = <.-<", true, {TMenuSection::kForksAndJoins, 2}},
    {"B8.  ->.> = >-.>", true, {TMenuSection::kForksAndJoins, 3}},
    {"B8.  >-.> = ->.>", true, {TMenuSection::kForksAndJoins, 4}},
    {"T7.  <-.-> = ><", true, {TMenuSection::kForksAndJoins, 5}},
    {"T7.  -<.>- = ><", true, {TMenuSection::kForksAndJoins, 6}},
    {"T7.  >< = <-.->", true, {TMenuSection::kForksAndJoins, 7}},
    {"T7.  >< = -<.>-", true, {TMenuSection::kForksAndJoins, 8}},
    {"B2.  <.x = <", true, {TMenuSection::kForksAndJoins, 17}},
    {"B2.  x.> = >", true, {TMenuSection::kForksAndJoins, 18}},
    {"B2.  <.-- = <.x", true, {TMenuSection::kForksAndJoins, 19}},
    {"B2. --.> = x.>", true, {TMenuSection::kForksAndJoins, 20}},
    {"B7.  > = -x-.>", true, {TMenuSection::kForksAndJoins, 21}},
    {"B7.  < = <.-x-", true, {TMenuSection::kForksAndJoins, 22}},
    {"B7.  <.-x- = <", true, {TMenuSection::kForksAndJoins, 23}},
    {"B7.  -x-.> = >", true, {TMenuSection::kForksAndJoins, 24}},
    {"r0.  T = !-T", true, {TMenuSection::kBangBoxes, 3}},
    {"r0.  !id = !more", true, {TMenuSection::kBangBoxes, 1}},
    {"r0.  !id = !less", true, {TMenuSection::kBangBoxes, 2}},
    {"r1.  !x = id", true, {TMenuSection::kBangBoxes, 4}},
    {"r1.  id = !x", true, {TMenuSection::kBangBoxes, 5}},
    {"r2.  S!T = !x.ST.x", true, {TMenuSection::kBangBoxes, 6}},
    {"r2.  !x.ST.x = S!T", true, {TMenuSection::kBangBoxes, 7}},
    {"r6.  !!T = !!xTx", true, {TMenuSection::kBangBoxes, 8}},
    {"r6.  !!xTx = !!T", true, {TMenuSection::kBangBoxes, 9}},
    {"line.  <.> = -.-", true, {TMenuSection::kLinesAndPoufs, 1}},
    {"line.  -.- = <.>", true, {TMenuSection::kLinesAndPoufs, 2}},
    {"pouf.  !>< = -", true, {TMenuSection::kLinesAndPoufs, 4}},
    {"pouf.  - = !><", true, {TMenuSection::kLinesAndPoufs, 5}},
    {"surround.  Ka = <Kxax>", true, {}},
    {"surround. <Kxax> = Ka", true, {}},
    {"B1. <.w- = -", true, {TMenuSection::kForksAndJoins, 9}},
    {"B1. n-.> = -", true, {TMenuSection::kForksAndJoins, 12}},
    {"B1. <.-w = -", false, {TMenuSection::kForksAndJoins, 10}},
    {"B1. -n.> = -", false, {TMenuSection::kForksAndJoins, 11}},
    {"B1. - = <.w-", false, {TMenuSection::kForksAndJoins, 13}},
    {"B1. - = <.-w", false, {TMenuSection::kForksAndJoins, 14}},
    {"B1. - = n-.>", false, {TMenuSection::kForksAndJoins, 15}},
    {"B1. - = -n.>", false, {TMenuSection::kForksAndJoins, 16}},
    {"pouf. nw = ", false, {TMenuSection::kLinesAndPoufs, 3}},
}};

bool Listed(TRuleNumber rule) { return rule >= 0 && rule < static_cast<std::int32_t>(kCatalogue.size()); }

constexpr std::size_t OfferedCount() {
  std::size_t count = 0;
  for (const RuleEntry& entry : kCatalogue) count += entry.menu.section != TMenuSection::kNotOffered;
  return count;
}

// Every offered rule in menu order, a separator wherever the section
// changes before "Manual".
constexpr std::size_t kSeparators = static_cast<std::size_t>(TMenuSection::kManual) - 1;
using TMenu = std::array<TRuleNumber, OfferedCount() + kSeparators>;

constexpr TMenu BuildMenu() {
  std::array<TRuleNumber, OfferedCount()> offered{};
  std::size_t n = 0;
  for (std::size_t rule = 0; rule < kCatalogue.size(); ++rule)
    if (kCatalogue[rule].menu.section != TMenuSection::kNotOffered) offered[n++] = static_cast<TRuleNumber>(rule);
  std::sort(offered.begin(), offered.end(), [](TRuleNumber a, TRuleNumber b) {
    return kCatalogue[static_cast<std::size_t>(a)].menu < kCatalogue[static_cast<std::size_t>(b)].menu;
  });
  TMenu menu{};
  std::size_t out = 0;
  TMenuSection section = TMenuSection::kColumns;
  for (const TRuleNumber rule : offered) {
    for (const TMenuSection next = kCatalogue[static_cast<std::size_t>(rule)].menu.section; section < next;
         section = static_cast<TMenuSection>(static_cast<std::uint8_t>(section) + 1))
      menu[out++] = kSeparatorRule;
    menu[out++] = rule;
  }
  return menu;
}

constexpr TMenu kMenu = BuildMenu();

}  // namespace

std::span<const TRuleNumber> RuleMenu() { return kMenu; }

std::string RuleName(TRuleNumber rule) {
  return Listed(rule) ? std::string(kCatalogue[static_cast<std::size_t>(rule)].name) : std::string("..");
}

bool RuleKeepsSourceShown(TRuleNumber rule) {
  return Listed(rule) && kCatalogue[static_cast<std::size_t>(rule)].keepsSourceShown;
}
