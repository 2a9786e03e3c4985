/*
 * Turns proofs into a printable list of what they rest on. The collector gathers comments of
 * hand-made steps, lemma names and rule flags over any number of calls, and Lines formats the
 * running total without changing it. AxiomListing drives it: the standing of each entry tells
 * which steps name lemmas, AddProof passes over those, and AddFoundation supplies the lemmas with
 * what lies beneath them. One collector and one lemma checker serve the whole list, so repeats
 * across entries merge.
 */
#include "print/axiom_listing.h"

#include <algorithm>
#include <cctype>

#include "files/proof_file.h"
#include "print/proof_standing.h"
#include "rules/rule_catalogue.h"

namespace {

constexpr char kBreakEntry[] = "-";
constexpr char kManualHeading[] = "(Manual steps)";
constexpr char kLemmaHeading[] = "(Lemmas)";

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

void TAxiomCollector::AddProof(const TProof& proof, const std::vector<std::int32_t>& lemmaSteps) {
  // Walks `lemmaSteps` alongside the steps, so the indices must ascend: with {5, 2}, step 2 would
  // be listed like an ordinary step. Repeats do no harm, because the inner loop moves past every
  // index below i.
  auto lemmaStep = lemmaSteps.begin();
  for (std::int32_t i = 0; i < proof.StepCount(); ++i) {
    const TStep& step = *proof.Step(i);
    while (lemmaStep != lemmaSteps.end() && *lemmaStep < i) ++lemmaStep;
    if (lemmaStep != lemmaSteps.end() && *lemmaStep == i) continue;
    if (step.rule == kManualRule)
      manualComments_.push_back(step.comment);
    else
      ruleUsed_[static_cast<std::uint8_t>(step.rule)] = true;
  }
}

void TAxiomCollector::AddFoundation(const TLemmaFoundation& foundation) {
  for (const std::string& lemma : foundation.lemmas)
    if (std::find(lemmas_.begin(), lemmas_.end(), lemma) == lemmas_.end()) lemmas_.push_back(lemma);
  // The cast keeps the index within 0 to 255, inside the flag array.
  for (const TRuleNumber rule : foundation.rules) ruleUsed_[static_cast<std::uint8_t>(rule)] = true;
  manualComments_.insert(manualComments_.end(), foundation.handMade.begin(), foundation.handMade.end());
}

std::vector<std::string> TAxiomCollector::Lines(const TTextCompare& compare) const {
  std::vector<std::string> comments = manualComments_;
  // Texts the comparison holds equal are ordered by their bytes, so that
  // equal texts always end up neighbours and appear once.
  std::sort(comments.begin(), comments.end(), [&](const std::string& a, const std::string& b) {
    const int order = compare(a, b);
    // With a comparison that ignores case, "Axiom", "axiom", "Axiom" all tie; the byte order
    // brings the two "Axiom" together.
    return order != 0 ? order < 0 : a < b;
  });
  // Only texts with the same bytes merge, so "Axiom" and "axiom" both stay.
  comments.erase(std::unique(comments.begin(), comments.end()), comments.end());

  std::vector<std::string> lines;
  if (!comments.empty()) {
    lines.push_back(kManualHeading);
    lines.insert(lines.end(), comments.begin(), comments.end());
  }
  if (!lemmas_.empty()) {
    lines.push_back(kLemmaHeading);
    lines.insert(lines.end(), lemmas_.begin(), lemmas_.end());
  }
  for (std::size_t rule = 0; rule < kRuleFlags; ++rule)
    if (ruleUsed_[rule]) lines.push_back(RuleName(static_cast<TRuleNumber>(rule)));
  return lines;
}

std::vector<std::string> AxiomListing(const std::vector<std::string>& entries, const TTextCompare& compare,
                                      const std::vector<std::string>& lemmaFolders) {
  TAxiomCollector collector;
  TLemmaChecker lemmas(lemmaFolders);
  TProof proof;
  for (const std::string& entry : entries) {
    if (entry == kBreakEntry) continue;
    const TProofStanding standing = StandingOfFile(entry, proof, &lemmas);
    if (!standing.read) continue;
    // Steps and foundation go in as a pair: without the second call the skipped lemma steps would
    // leave no trace in the listing.
    collector.AddProof(proof, standing.lemmaSteps);
    collector.AddFoundation(lemmas.FoundationOf(standing.lemmasUsed));
  }
  return collector.Lines(compare);
}

int CompareIgnoringAsciiCase(const std::string& a, const std::string& b) {
  const auto lower = [](unsigned char c) { return std::tolower(c); };
  const auto [ia, ib] = std::mismatch(a.begin(), a.end(), b.begin(), b.end(),
                                      [&](char x, char y) { return lower(x) == lower(y); });
  // A text that is a prefix of the other sorts first: "ab" comes before "abc".
  if (ia == a.end()) return ib == b.end() ? 0 : -1;
  if (ib == b.end()) return 1;
  return lower(*ia) < lower(*ib) ? -1 : 1;
}
