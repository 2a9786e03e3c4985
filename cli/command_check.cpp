/*
 * Checks proof files one after another and prints what was found in each. A file that cannot be
 * read does not stop the run, and the exit code is the worst result met: 0 when all hold, 1 when a
 * step fails, 2 for bad arguments, an unreadable file or a lemma reference left unchecked.
 */
#include <iostream>

#include "files/proof_file.h"
#include "cli/commands.h"
#include "cli/lemma_arguments.h"
#include "cli/load_problem.h"
#include "lemma/lemma_check.h"
#include "model/proof.h"
#include "rules/proof_check.h"
#include "rules/rule_catalogue.h"

namespace {

// The failures, hand-made steps and lemma steps in step order, then the
// summary line.
void Report(const std::string& file, const TProofCheck& check) {
  // Merges three lists in one pass over the steps, so each must be in ascending step order; an
  // entry out of order would hold back those behind it. A step may have several failures, hence
  // the inner loop, but at most one hand-made and one lemma entry is taken per step.
  auto failure = check.failures.begin();
  std::size_t handMade = 0, referenced = 0;
  for (std::int32_t i = 0; i < check.stepCount; ++i) {
    for (; failure != check.failures.end() && failure->step == i; ++failure)
      std::cout << file << ":" << i << ": " << failure->reason << "\n";
    if (handMade < check.handMadeSteps.size() && check.handMadeSteps[handMade] == i) {
      std::cout << file << ":" << i << ": hand-made: " << check.handMadeComments[handMade] << "\n";
      ++handMade;
    }
    if (referenced < check.referencedSteps.size() && check.referencedSteps[referenced] == i) {
      std::cout << file << ":" << i << ": " << check.referencedNames[referenced] << "\n";
      ++referenced;
    }
  }
  // The last figure counts failures, not steps: a step that fails twice adds two.
  std::cout << file << ": " << check.stepCount << " steps, " << check.ruleSteps << " rule steps, "
            << check.handMadeSteps.size() << " hand-made, " << check.failures.size() << " failing\n";
}

}  // namespace

int RunCheck(const CommandContext& context) {
  std::vector<std::string> files = context.args;
  std::string problem;
  const auto folders = TakeLemmaFolders(files, problem);
  if (!folders) return Fail(problem, 2);
  if (files.empty()) return Fail("check takes one or more FILEs", 2);
  int worst = 0;
  // Lemma steps are checked by reference: each lemma file once in the run.
  TLemmaChecker lemmas(*folders);
  for (const std::string& file : files) {
    const TCheckedFile checked = lemmas.CheckFile(file);
    const bool read = checked.read;
    const TLoadReport& report = checked.report;
    if (!read) {
      // Dropped texts are reported on standard error through Fail, whose return value is not
      // needed here; the other problems go to standard output with the results. All of them set
      // the exit code to 2.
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
    const TProofCheck& check = checked.check;
    Report(file, check);
    if (check.referencesUnchecked > 0) worst = 2;
    // Only a 0 is raised to 1, so a 2 from an earlier file or from this one's references stays.
    if (!check.Holds() && worst == 0) worst = 1;
  }
  return worst;
}
