#pragma once

// Start and goal terms a known number of offered rule steps apart.
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "model/grid.h"
#include "tests/data/random_terms.h"
#include "search/successors.h"
#include "rules/rewrite.h"

struct TSearchPair {
  std::string from, to;
  std::int32_t builtSteps = 0;
};

// A random term and the term that `steps` random offered rule steps make
// of it; each step picks among all successors alike.
inline TSearchPair ForwardChainPair(std::uint32_t seed, std::int32_t steps, const TTermLimits& limits) {
  std::mt19937 random(seed);
  TGrid term;
  MakeRandomTerm(term, random, limits);
  TSearchPair pair{term.ToText(), {}, steps};
  TGrid scratch;
  const std::atomic<bool> never{false};
  for (std::int32_t i = 0; i < steps; ++i) {
    std::vector<TRuleStep> offered;
    ForEachSuccessor(term, scratch, never, [&](const TRuleStep& step, const TGrid&) { offered.push_back(step); });
    if (offered.empty()) break;
    TRuleStep step = offered[std::uniform_int_distribution<std::size_t>(0, offered.size() - 1)(random)];
    term = Rewritten(term, step.rule, step.region).term;
  }
  pair.to = term.ToText();
  return pair;
}
