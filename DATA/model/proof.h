#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "model/region.h"
#include "model/step.h"

// A proof: its steps in order, step 0 first. Only reading a file can leave a
// proof without steps.
//
// A loaded step keeps its term line until it is first handed out: Step,
// LastStep and PopStep parse it then, on the calling thread, so that a long
// proof shows its first step without reading every term. Even the const
// accessors may parse, so a proof belongs to one thread at a time; other
// threads get copies of its steps.
class TProof {
 public:
  TProof();
  TProof(const TProof&) = delete;
  TProof& operator=(const TProof&) = delete;
  virtual ~TProof();

  std::int32_t StepCount() const { return static_cast<std::int32_t>(steps_.size()); }
  TStep* Step(std::int32_t i);
  const TStep* Step(std::int32_t i) const;
  TStep* LastStep() { return Step(StepCount() - 1); }
  void PushStep(std::unique_ptr<TStep> step);
  std::unique_ptr<TStep> PopStep();

  // Reads every term still waiting, so that nothing interns a text later
  // (a proof search holds the text table for reading while it runs).
  void ReadEveryTerm() const;

  // The steps as stored: a step read from a file may still hold its term
  // line (TStep::TermPending), which writing the file leaves unparsed.
  const TStep& StoredStep(std::int32_t i) const { return *steps_[static_cast<std::size_t>(i)]; }
  // Replaces every step by the given ones, in order.
  void ReplaceSteps(std::vector<std::unique_ptr<TStep>> steps);

 private:
  void DeleteAllSteps();
  // Step i with its term parsed; a pending term is read on first use.
  TStep* ParsedStep(std::int32_t i) const;

  std::vector<std::unique_ptr<TStep>> steps_;
};

