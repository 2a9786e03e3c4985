#include <cstring>
#include <iostream>

#include "commands.h"
#include "proof.h"
#include "rule_catalogue.h"

namespace {

std::string ReadProblem(const TLoadReport& report) {
  switch (report.problem) {
    case TLoadReport::Problem::kCannotOpen: return std::strerror(report.systemError);
    case TLoadReport::Problem::kNoStepCount: return "the first line holds no step count";
    case TLoadReport::Problem::kBadStepLine: return "its numbers line is missing or does not begin with a number";
    case TLoadReport::Problem::kNone: break;
  }
  return "unknown problem";
}

}  // namespace

int RunCheck(const CommandContext& context) {
  if (context.args.empty()) return Fail("check takes one or more FILEs", 2);
  int worst = 0;
  for (const std::string& file : context.args) {
    TProof proof;
    TLoadReport report;
    if (!proof.LoadFromFile(file, report)) {
      if (report.failedStep >= 0)
        std::cout << file << ":" << report.failedStep << ": cannot be read: " << ReadProblem(report) << "\n";
      else
        std::cout << file << ": cannot be read: " << ReadProblem(report) << "\n";
      worst = 2;
      continue;
    }
    int ruleSteps = 0, handMade = 0;
    for (std::int32_t i = 1; i < proof.StepCount(); ++i) {
      const TStep& step = *proof.Step(i);
      if (step.rule == kManualRule) {
        ++handMade;
        std::cout << file << ":" << i << ": hand-made: " << step.comment << "\n";
      } else {
        ++ruleSteps;
      }
    }
    std::cout << file << ": " << proof.StepCount() << " steps, " << ruleSteps << " rule steps, "
              << handMade << " hand-made\n";
  }
  return worst;
}
