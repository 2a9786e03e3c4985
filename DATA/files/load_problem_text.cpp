/*
 * Maps each load problem to one line of text, adding the system error, step or byte count where
 * the report's problem has one.
 */
#include "files/load_problem_text.h"

#include <cstring>

#include "files/proof_file_limit.h"

std::string LoadProblemText(const TLoadReport& report) {
  switch (report.problem) {
    case TLoadReport::Problem::kCannotOpen: return std::strerror(report.systemError);
    case TLoadReport::Problem::kNotRegularFile: return "not a regular file";
    case TLoadReport::Problem::kNoStepCount: return "the first line holds no step count";
    case TLoadReport::Problem::kBadStepLine: return "its numbers line is missing or does not begin with a number";
    case TLoadReport::Problem::kDamaged:
      // failedStep counts from 0, so 3 gives "after step 2", the last step read whole.
      if (report.failedStep > 0) return "damaged after step " + std::to_string(report.failedStep - 1);
      return "damaged before its first step";
    case TLoadReport::Problem::kTextsDropped:
      return "more different labels and annotations than the 65535 that fit; some were not read";
    case TLoadReport::Problem::kTooLarge: return TooLargeReason(report.byteCount);
    // A report without a problem has no text of its own and gets the fallback below.
    case TLoadReport::Problem::kNone: break;
  }
  return "unknown problem";
}
