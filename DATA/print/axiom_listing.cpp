#include "print/axiom_listing.h"

#include <algorithm>
#include <cctype>

#include "files/proof_file.h"
#include "rules/rule_catalogue.h"

namespace {

constexpr char kBreakEntry[] = "-";
constexpr char kManualHeading[] = "(Manual steps)";

}  // namespace

bool TAxiomCollector::AddFile(const std::string& path) {
  TLoadReport report;
  return AddFile(path, report);
}

bool TAxiomCollector::AddFile(const std::string& path, TLoadReport& report) {
  if (!LoadProofFile(reading_, path, report)) return false;
  AddProof(reading_);
  return true;
}

void TAxiomCollector::AddProof(const TProof& proof) {
  for (std::int32_t i = 0; i < proof.StepCount(); ++i) {
    const TStep& step = *proof.Step(i);
    if (step.rule == kManualRule)
      manualComments_.push_back(step.comment);
    else
      ruleUsed_[static_cast<std::uint8_t>(step.rule)] = true;
  }
}

std::vector<std::string> TAxiomCollector::Lines(const TTextCompare& compare) const {
  std::vector<std::string> comments = manualComments_;
  // Texts the comparison holds equal are ordered by their bytes, so that
  // equal texts always end up neighbours and appear once.
  std::sort(comments.begin(), comments.end(), [&](const std::string& a, const std::string& b) {
    const int order = compare(a, b);
    return order != 0 ? order < 0 : a < b;
  });
  comments.erase(std::unique(comments.begin(), comments.end()), comments.end());

  std::vector<std::string> lines;
  if (!comments.empty()) {
    lines.push_back(kManualHeading);
    lines.insert(lines.end(), comments.begin(), comments.end());
  }
  for (std::size_t rule = 0; rule < kRuleFlags; ++rule)
    if (ruleUsed_[rule]) lines.push_back(RuleName(static_cast<TRuleNumber>(rule)));
  return lines;
}

std::vector<std::string> AxiomListing(const std::vector<std::string>& entries, const TTextCompare& compare) {
  TAxiomCollector collector;
  for (const std::string& entry : entries)
    if (entry != kBreakEntry) collector.AddFile(entry);
  return collector.Lines(compare);
}

int CompareIgnoringAsciiCase(const std::string& a, const std::string& b) {
  const auto lower = [](unsigned char c) { return std::tolower(c); };
  const auto [ia, ib] = std::mismatch(a.begin(), a.end(), b.begin(), b.end(),
                                      [&](char x, char y) { return lower(x) == lower(y); });
  if (ia == a.end()) return ib == b.end() ? 0 : -1;
  if (ib == b.end()) return 1;
  return lower(*ia) < lower(*ib) ? -1 : 1;
}
