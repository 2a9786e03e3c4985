#pragma once

#include <optional>
#include <string>

#include "lemma/lemma_statement.h"
#include "model/proof.h"
#include "model/region.h"
#include "model/selected_region.h"

// Appends to the proof the step the lemma makes from its last step at the
// selected region, which the last step keeps, as a rule step is appended.
// The step is stored as a hand-made one whose comment names the lemma
// (LemmaStepComment). Returns the region the rewrite left in the new step,
// or none with nothing changed where the lemma does not match (`problem`
// says why).
std::optional<TRegion> AppendLemmaStep(TProof& proof, const TLemma& lemma, bool reversed,
                                       const TSelectedRegion& selected, std::string* problem = nullptr);
