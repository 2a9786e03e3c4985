#pragma once

#include <memory>
#include <vector>

#include "model/grid.h"
#include "model/proof.h"
#include "rules/rule_step.h"

// The proof whose first step is the start and whose further steps are the
// rule steps, made as the editor makes them.
std::unique_ptr<TProof> ChainProof(const TGrid& start, const std::vector<TRuleStep>& steps);

// Whether every step after the first is a rule step that re-derives as
// `check` re-derives it.
bool EveryStepRederives(const TProof& proof);
