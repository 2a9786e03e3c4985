#pragma once

#include <string>
#include <vector>

#include "files/proof_file.h"
#include "lemma/lemma_check.h"
#include "model/proof.h"
#include "rules/proof_check.h"

// What one listed proof file comes to: whether it was read whole, and
// every rule step that does not follow from the step before it.
struct TProofStanding {
  bool read = false;
  TLoadReport report;
  std::vector<TProofCheck::Failure> failures;
  std::vector<std::int32_t> lemmaSteps;  // the steps that name a lemma
  std::vector<std::string> lemmasUsed;   // the lemma files they name (TLemmaChecker keys)
  bool lemmaUnchecked = false;           // a lemma could not be looked at

  bool Holds() const { return read && failures.empty(); }
};

// Reads the file into the reused proof and checks it, its lemma steps by
// reference where a lemma checker is given. A file that does not read
// whole is not checked.
TProofStanding StandingOfFile(const std::string& path, TProof& proof, TLemmaChecker* lemmas = nullptr);

// Why the file does not hold, one line per problem ("cannot be read: ...",
// "step 3: ..."); empty when it holds.
std::vector<std::string> StandingProblems(const TProofStanding& standing);
