#pragma once

#include <memory>
#include <string>

#include "files/proof_file.h"
#include "lemma/lemma_statement.h"
#include "lemma/lemma_step.h"
#include "model/proof.h"
#include "model/selected_region.h"
#include "rules/rule_numbers.h"
#include "rules/rule_step.h"

// Small lemma files as the editor makes them: a cross slides over two
// boxes (x22.[f][g] = [g][f].x22, by B3, with f and g parameters), and
// proofs that use such a lemma by name.
namespace lemma_fixtures {

inline constexpr char kSlideFirst[] = "x22.[f][g]";
inline constexpr char kSlideLast[] = "[g][f].x22";
// The whole of either side.
inline const TRegion kWholeSlideFirst{0, 2, 0, 1};
inline const TRegion kWholeSlideLast{0, 2, 0, 2};

// The slide lemma proved by its rule; `declaration` is step 0's comment.
inline std::unique_ptr<TProof> SlideProof(const std::string& declaration = "Cross slides | parameters: f g") {
  auto proof = std::make_unique<TProof>();
  proof->Step(0)->grid->Parse(kSlideFirst);
  proof->Step(0)->comment = declaration;
  TRegion region = kWholeSlideFirst;
  AppendRuleStep(*proof, kMoveCrossRightRule, region);
  return proof;
}

inline TLemma LemmaNamed(const TProof& proof, const std::string& name) {
  return *LemmaOfProof(proof, name, name);
}

// A proof of `first` that applies the lemma at the region, once.
inline std::unique_ptr<TProof> ProofUsing(const TLemma& lemma, const std::string& first, const TRegion& region,
                                          bool reversed = false) {
  auto proof = std::make_unique<TProof>();
  proof->Step(0)->grid->Parse(first);
  const TSelectedRegion selected = TSelectedRegion::Of(*proof->Step(0)->grid, region);
  if (!AppendLemmaStep(*proof, lemma, reversed, selected)) return nullptr;
  return proof;
}

}  // namespace lemma_fixtures
