#pragma once

#include <memory>
#include <string_view>

#include "model/proof.h"

// A proof of one step whose term is the given text.
inline std::unique_ptr<TProof> ProofOfTerm(std::string_view term) {
  auto proof = std::make_unique<TProof>();
  proof->Step(0)->grid->Parse(term);
  return proof;
}
