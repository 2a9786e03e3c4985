#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "model/proof.h"

// What re-deriving a proof found: every step that does not follow from the
// step before it, and the hand-made steps the proof rests on.
struct TProofCheck {
  struct Failure {
    std::int32_t step;
    std::string reason;
  };
  std::vector<Failure> failures;
  std::vector<std::int32_t> handMadeSteps;
  std::vector<std::string> handMadeComments;  // one per hand-made step
  // Steps stored as hand-made that name a proved equation, and were checked
  // by reference (TReferenceCheck); counted with the rule steps.
  std::vector<std::int32_t> referencedSteps;
  std::vector<std::string> referencedNames;  // one per referenced step
  std::int32_t referencesUnchecked = 0;       // referenced steps no check could be made of
  std::int32_t ruleSteps = 0;
  std::int32_t stepCount = 0;
  // The rule steps whose rule was run again; a step that knows the region
  // its rule left (TStep::regionRuleLeft) follows without that.
  std::int32_t rulesRun = 0;

  bool Holds() const { return failures.empty(); }
};

// Why a rule step does not follow from the step before it, as a check
// reports it; empty when it does, and then `regionLeft` (when given) is
// the region the rule left in the step's term.
std::string RederivationProblem(const TStep& previous, std::int32_t previousIndex, const TStep& step,
                                TRegion* regionLeft = nullptr);

// Why a step's wires do not add up, as a check reports it; empty when they
// do: a term whose columns do not connect (any step), or a hand-made step
// whose outer arity differs from the step before's.
std::string ArityProblem(const TStep* previous, const TStep& step);

// A hand-made step whose comment names a proved equation, as the caller
// that knows where such equations are found checks it: what the step is
// listed as, and why it does not hold (empty when it does).
struct TReferencedStep {
  std::string name;
  std::string problem;
  // What it names could not be looked at (missing, unreadable, refused, a
  // cycle), so no check of the step could be made.
  bool unchecked = false;
};
// None: the step is an ordinary hand-made step, taken on trust.
using TReferenceCheck =
    std::function<std::optional<TReferencedStep>(const TStep& previous, std::int32_t previousIndex, const TStep& step)>;

// Re-derives every rule step from the previous step's term and stored
// region, but for steps that already know they follow: the region must select cells, the rule must be offered there, and
// applying it must give exactly the step's term. Step 0 with no rule is the
// start; "Manual" steps are listed, and checked only for their wires
// (ArityProblem), as every step is.
TProofCheck CheckProof(const TProof& proof, const TReferenceCheck& references = {});

// The same check fed one step at a time, each with the step before it, so
// that a proof need not be held whole. A checker may start part way into a
// proof: `firstStep` is the index of the first step it is fed, so that its
// reasons name the steps as a whole check would.
class TProofChecker {
 public:
  explicit TProofChecker(std::int32_t firstStep = 0, TReferenceCheck references = {})
      : firstStep_(firstStep), references_(std::move(references)) {}
  void Add(const TStep* previous, const TStep& step);
  const TProofCheck& Result() const { return check_; }

 private:
  std::int32_t firstStep_;
  TReferenceCheck references_;
  TProofCheck check_;
};
