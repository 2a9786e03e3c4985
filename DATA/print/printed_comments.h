#pragma once

#include <string>
#include <vector>

#include "model/proof.h"

// The comment each step of a proof prints with: a lemma step's is its
// lemma's title, the lemma found as the check finds it (the proof's own
// folder, then the lemma folders); where it is not found or does not read,
// the stored comment. Each lemma file is read once.
std::vector<std::string> PrintedComments(const TProof& proof, const std::string& proofPath,
                                         const std::vector<std::string>& lemmaFolders);
