/*
 * Turns the steps a search found into a proof again, so that tests can check the chain by itself
 * and compare it as text.
 */
#pragma once

// What tests ask of a chain a search found.
#include <memory>
#include <string>
#include <vector>

#include "model/grid.h"
#include "rules/proof_check.h"
#include "search/chain_proof.h"
#include "search/proof_search.h"

// What is wrong with a found chain as a proof, or "" when it checks clean.
inline std::string ChainFault(const std::string& from, const std::string& to, const TSearchResult& result) {
  TGrid start;
  start.Parse(from);
  std::vector<TRuleStep> steps;
  for (const TFoundStep& found : result.steps) steps.push_back(found.step);
  const std::unique_ptr<TProof> proof = ChainProof(start, steps);
  const TProofCheck check = CheckProof(*proof);
  if (!check.Holds()) return check.failures.front().reason;
  // Proof step 0 is the start, so found step i is set against proof step i + 1; this also catches
  // a search that reports a wrong term for a valid step.
  for (std::size_t i = 0; i < result.steps.size(); ++i)
    if (proof->Step(static_cast<std::int32_t>(i + 1))->grid->ToText() != result.steps[i].term)
      return "step " + std::to_string(i + 1) + " names another term than its rule makes";
  if (proof->LastStep()->grid->ToText() != to) return "the chain ends on " + proof->LastStep()->grid->ToText();
  return {};
}

// One line for each step, such as "55 0,2,0,1 -.-"; no steps give an empty text.
inline std::string Described(const TSearchResult& result) {
  std::string out;
  for (const TFoundStep& s : result.steps)
    out += std::to_string(s.step.rule) + " " + std::to_string(s.step.region.anchorEdge) + "," +
           std::to_string(s.step.region.farEdge) + "," + std::to_string(s.step.region.firstCell) + "," +
           std::to_string(s.step.region.endCell) + " " + s.term + "\n";
  return out;
}
