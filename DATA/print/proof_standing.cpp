/*
 * Loads a proof file, checks its steps and words the outcome as lines of text; a failed load ends
 * the work before any check.
 */
#include "print/proof_standing.h"

#include "files/load_problem_text.h"

TProofStanding StandingOfFile(const std::string& path, TProof& proof, TLemmaChecker* lemmas) {
  TProofStanding standing;
  standing.read = LoadProofFile(proof, path, standing.report);
  if (!standing.read) return standing;
  // Without a lemma checker a default TReferenceCheck goes to CheckProof, and lemmasUsed stays
  // empty.
  const TReferenceCheck references = lemmas ? lemmas->ReferenceCheckFor(path, &standing.lemmasUsed) : TReferenceCheck();
  TProofCheck check = CheckProof(proof, references);
  standing.failures = std::move(check.failures);
  standing.lemmaSteps = std::move(check.referencedSteps);
  standing.lemmaUnchecked = check.referencesUnchecked > 0;
  return standing;
}

std::vector<std::string> StandingProblems(const TProofStanding& standing) {
  // This line stands alone: a file that was not read has no failures to list.
  if (!standing.read) return {"cannot be read: " + LoadProblemText(standing.report)};
  std::vector<std::string> problems;
  for (const TProofCheck::Failure& failure : standing.failures)
    problems.push_back("step " + std::to_string(failure.step) + ": " + failure.reason);
  return problems;
}
