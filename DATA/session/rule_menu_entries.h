#pragma once

#include <string>
#include <vector>

#include "model/rule_number.h"
#include "model/tvec.h"

// One entry of the rule menu: an offered rule by the name the user sees,
// and whether a separator stands before it.
struct TRuleMenuEntry {
  TRuleNumber rule = 0;
  std::string name;
  bool separated = false;
  bool operator==(const TRuleMenuEntry&) const = default;
};

// The rule menu of the session's offers (TProofSession::OfferedRules): the
// groups' markers become separators before the next entry, and a marker
// with no entry after it is dropped.
std::vector<TRuleMenuEntry> RuleMenuEntries(const TVec& offered);
