// Builds the example proofs by applying offered rules, and saves them with
// SaveProofFile, so that the files in examples/ are exactly what the
// program writes and check clean.
#include <iostream>
#include <string>
#include <vector>

#include "files/proof_file.h"
#include "model/proof.h"
#include "rules/rule_applicability.h"
#include "rules/rule_catalogue.h"
#include "rules/rule_step.h"
#include "model/text_table.h"

namespace {

// A rule applied to a region of the last step, or, with rule 1, a
// hand-made step whose term and comment are typed.
struct Step {
  std::int8_t rule;
  TRegion region;
  const char* term = nullptr;
  const char* comment = nullptr;
};

bool Write(const std::string& path, const char* start, const std::vector<Step>& steps) {
  TProof proof;
  proof.Step(0)->grid->Parse(start);
  for (const Step& s : steps) {
    const TGrid& last = *proof.LastStep()->grid;
    if (s.rule != kManualRule && !RuleIsOffered(last, s.rule, s.region)) {
      std::cerr << "make-examples: " << path << ": rule " << int(s.rule) << " is not offered on "
                << last.ToText() << "\n";
      return false;
    }
    TRegion region = s.region;
    AppendRuleStep(proof, s.rule, region);
    if (s.term) proof.LastStep()->grid->Parse(s.term);
    if (s.comment) proof.LastStep()->comment = s.comment;
  }
  if (!SaveProofFile(proof, path)) {
    std::cerr << "make-examples: cannot write " << path << "\n";
    return false;
  }
  std::cout << path << "\n";
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string folder = argc > 1 ? argv[1] : "examples";
  CreateTextTable();
  bool ok = Write(folder + "/first-steps.eq", "<-.-[t].>-", {{kManualRule, {1, 2, 1, 2}}});
  ok = Write(folder + "/fork-join.eq", "<.>",
             {{49, {0, 2, 0, 1}},    // line.  <.> = -.-
              {5, {1, 2, 0, 1}}})    // A1.  col.id.col = col.col
       && ok;
  ok = Write(folder + "/crosses-and-bangs.eq", "x.x",
             {{16, {0, 2, 0, 1}},    // B4.  x.x = --.--
              {5, {1, 2, 0, 2}},     // A1.  col.id.col = col.col
              {40, {0, 1, 1, 2}},    // r0.  T = !-T
              {kManualRule, {-1, 0, 0, 0}, "--", "the bang box of a plain wire is a wire (by hand)"}})
       && ok;
  FreeTextTable();
  return ok ? 0 : 1;
}
