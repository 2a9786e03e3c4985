#include "print/proof_standing.h"

#include "files/load_problem_text.h"

TProofStanding StandingOfFile(const std::string& path, TProof& proof) {
  TProofStanding standing;
  standing.read = LoadProofFile(proof, path, standing.report);
  if (standing.read) standing.failures = CheckProof(proof).failures;
  return standing;
}

std::vector<std::string> StandingProblems(const TProofStanding& standing) {
  if (!standing.read) return {"cannot be read: " + LoadProblemText(standing.report)};
  std::vector<std::string> problems;
  for (const TProofCheck::Failure& failure : standing.failures)
    problems.push_back("step " + std::to_string(failure.step) + ": " + failure.reason);
  return problems;
}
