/*
 * Sorts load reports into those that stop a command and those that do not.
 */
#include "cli/load_problem.h"

bool StopsTheCommand(const TLoadReport& report) {
  using TProblem = TLoadReport::Problem;
  return report.problem == TProblem::kNotRegularFile || report.problem == TProblem::kTooLarge ||
         report.problem == TProblem::kDamaged || report.problem == TProblem::kTextsDropped;
}
