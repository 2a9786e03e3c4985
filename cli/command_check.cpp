#include <iostream>

#include "commands.h"
#include "load_problem.h"
#include "proof.h"
#include "proof_check.h"
#include "rule_catalogue.h"

namespace {

// The failures and hand-made steps in step order, then the summary line.
void Report(const std::string& file, const TProof& proof, const TProofCheck& check) {
  auto failure = check.failures.begin();
  auto handMade = check.handMadeSteps.begin();
  for (std::int32_t i = 0; i < proof.StepCount(); ++i) {
    for (; failure != check.failures.end() && failure->step == i; ++failure)
      std::cout << file << ":" << i << ": " << failure->reason << "\n";
    if (handMade != check.handMadeSteps.end() && *handMade == i) {
      std::cout << file << ":" << i << ": hand-made: " << proof.Step(i)->comment << "\n";
      ++handMade;
    }
  }
  std::cout << file << ": " << proof.StepCount() << " steps, " << check.ruleSteps << " rule steps, "
            << check.handMadeSteps.size() << " hand-made, " << check.failures.size() << " failing\n";
}

}  // namespace

int RunCheck(const CommandContext& context) {
  if (context.args.empty()) return Fail("check takes one or more FILEs", 2);
  int worst = 0;
  for (const std::string& file : context.args) {
    TProof proof;
    TLoadReport report;
    if (!proof.LoadFromFile(file, report)) {
      if (report.problem == TLoadReport::Problem::kDamaged)
        std::cout << file << ": " << LoadProblemText(report) << "\n";
      else if (report.problem == TLoadReport::Problem::kTextsDropped)
        Fail(file + ": " + LoadProblemText(report), 2);
      else if (report.failedStep >= 0)
        std::cout << file << ":" << report.failedStep << ": cannot be read: " << LoadProblemText(report) << "\n";
      else
        std::cout << file << ": cannot be read: " << LoadProblemText(report) << "\n";
      worst = 2;
      continue;
    }
    const TProofCheck check = CheckProof(proof);
    Report(file, proof, check);
    if (!check.Holds() && worst == 0) worst = 1;
  }
  return worst;
}
