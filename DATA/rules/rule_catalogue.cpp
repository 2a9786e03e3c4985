/*
 * Gathers the rows of the rule families into one table, built on the first call of Catalogue() and
 * constant from then on. Gather fetches and checks the rows, indexes them by number, and derives
 * the number-ordered lists and the menu from that index. The lookups and lists hand out pointers
 * and spans into this data, so callers own nothing they get from them.
 */
#include "rules/rule_catalogue.h"

#include <algorithm>
#include <array>
#include <vector>

#include "rules/catalogue_check.h"
#include "rules/rule_numbers.h"

namespace {

// The catalogue's own rows: the first step's "no rule", and the menu's
// entries that rewrite nothing.
constexpr TRuleSpec kOwnRows[] = {
    {kNoRule, ""},
    {kManualRule, "Manual", kSourceStaysKey, {kManualGroup, 1}},
    {kSeparatorRule, "-", kSourceNotKey},
};

std::span<const TRuleSpec> OwnRows() { return kOwnRows; }

// These are functions, not spans, so the rows are fetched only when Gather runs. A family listed
// here has its rows in the catalogue and, through their slots, in the menu.
constexpr std::array kFamilies{OwnRows,      StructuralRules, CrossRules,   ForkJoinRules, NuOmegaRules,
                               BangBoxRules, BangBlockRules,  NestedBangRules, SurroundRules};

// The pointers refer to the families' own rows, which must therefore last as long as the
// catalogue. In byNumber the index is the rule number, and a number without a row stays null.
struct TCatalogue {
  std::array<const TRuleSpec*, 128> byNumber{};
  std::vector<const TRuleSpec*> rows;
  std::vector<TRuleNumber> catalogueRules;
  std::vector<TRuleNumber> menu;
  std::vector<const TRuleSpec*> menuRows;
};

// The offered rows by group and place, the separator after every group
// before "Manual".
void BuildMenu(TCatalogue& catalogue) {
  std::vector<const TRuleSpec*> offered;
  for (const TRuleSpec* row : catalogue.rows)
    if (row->menu.group != kNotInMenu) offered.push_back(row);
  std::sort(offered.begin(), offered.end(), [](const TRuleSpec* a, const TRuleSpec* b) { return a->menu < b->menu; });
  const TRuleSpec* separator = catalogue.byNumber[kSeparatorRule];
  for (std::size_t i = 0; i < offered.size(); ++i) {
    // The separator's own row is not in a menu group, so it enters only here, where the group
    // changes. Rows A and B of one group, C of the next and then "Manual" become A, B, separator,
    // C, separator, "Manual".
    if (i > 0 && offered[i]->menu.group != offered[i - 1]->menu.group) catalogue.menuRows.push_back(separator);
    catalogue.menuRows.push_back(offered[i]);
  }
  for (const TRuleSpec* row : catalogue.menuRows) catalogue.menu.push_back(row->number);
}

TCatalogue Gather() {
  std::array<std::span<const TRuleSpec>, kFamilies.size()> families;
  std::transform(kFamilies.begin(), kFamilies.end(), families.begin(), [](auto family) { return family(); });
  // The check precedes the loop that uses row numbers as array indices.
  RequireSoundCatalogue(families);
  TCatalogue catalogue;
  for (const std::span<const TRuleSpec> family : families)
    for (const TRuleSpec& row : family) catalogue.byNumber[static_cast<std::size_t>(row.number)] = &row;
  // Walking the index, not the families, puts the rows in number order whatever order the families
  // come in.
  for (const TRuleSpec* row : catalogue.byNumber)
    if (row) catalogue.rows.push_back(row);
  for (const TRuleSpec* row : catalogue.rows)
    if (row->number != kNoRule && row->number != kManualRule && row->number != kSeparatorRule)
      catalogue.catalogueRules.push_back(row->number);
  BuildMenu(catalogue);
  return catalogue;
}

const TCatalogue& Catalogue() {
  // Being local, the table is built by whichever call comes first, even one made during another
  // file's static initialization.
  static const TCatalogue catalogue = Gather();
  return catalogue;
}

// Checked as the program starts, so that a wrong row stops every run.
[[maybe_unused]] const bool kCheckedAtStart = (Catalogue(), true);

}  // namespace

const TRuleSpec* RuleSpecOf(TRuleNumber rule) {
  return rule < 0 ? nullptr : Catalogue().byNumber[static_cast<std::size_t>(rule)];
}

std::span<const TRuleSpec* const> RuleSpecs() { return Catalogue().rows; }

std::span<const TRuleNumber> CatalogueRules() { return Catalogue().catalogueRules; }

bool IsCatalogueRule(TRuleNumber rule) {
  return RuleSpecOf(rule) && rule != kNoRule && rule != kManualRule && rule != kSeparatorRule;
}

std::span<const TRuleNumber> RuleMenu() { return Catalogue().menu; }

std::span<const TRuleSpec* const> RuleMenuRows() { return Catalogue().menuRows; }

std::string RuleName(TRuleNumber rule) {
  const TRuleSpec* row = RuleSpecOf(rule);
  return row ? std::string(row->name) : std::string("..");
}

std::string RuleShortName(TRuleNumber rule) {
  const std::string name = RuleName(rule);
  // A name without a "." comes back whole, because find then gives npos. For a number without a
  // row the name is "..", so the short name is empty.
  return name.substr(0, name.find('.'));
}

bool RuleKeepsSourceShown(TRuleNumber rule) {
  const TRuleSpec* row = RuleSpecOf(rule);
  return row && row->source == kSourceStaysKey;
}
