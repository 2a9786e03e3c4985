#include <iostream>

#include "files/proof_file.h"
#include "cli/commands.h"
#include "cli/load_problem.h"
#include "model/proof.h"
#include "rules/proof_check.h"
#include "rules/rule_catalogue.h"

namespace {

// The failures and hand-made steps in step order, then the summary line.
void Report(const std::string& file, const TProofCheck& check) {
  auto failure = check.failures.begin();
  std::size_t handMade = 0;
  for (std::int32_t i = 0; i < check.stepCount; ++i) {
    for (; failure != check.failures.end() && failure->step == i; ++failure)
      std::cout << file << ":" << i << ": " << failure->reason << "\n";
    if (handMade < check.handMadeSteps.size() && check.handMadeSteps[handMade] == i) {
      std::cout << file << ":" << i << ": hand-made: " << check.handMadeComments[handMade] << "\n";
      ++handMade;
    }
  }
  std::cout << file << ": " << check.stepCount << " steps, " << check.ruleSteps << " rule steps, "
            << check.handMadeSteps.size() << " hand-made, " << check.failures.size() << " failing\n";
}

}  // namespace

int RunCheck(const CommandContext& context) {
  if (context.args.empty()) return Fail("check takes one or more FILEs", 2);
  int worst = 0;
  for (const std::string& file : context.args) {
    // Each step is checked as it is read, against the one before it only,
    // so that a long proof is never held whole.
    TProofChecker checker;
    std::unique_ptr<TStep> previous;
    TLoadReport report;
    const bool read = ReadProofFile(file, report, [&](std::unique_ptr<TStep> step) {
      checker.Add(previous.get(), *step);
      previous = std::move(step);
    });
    if (!read) {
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
    const TProofCheck& check = checker.Result();
    Report(file, check);
    if (!check.Holds() && worst == 0) worst = 1;
  }
  return worst;
}
