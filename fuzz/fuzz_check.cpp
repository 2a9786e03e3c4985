// Any bytes as a proof file, checked as `check` checks it: re-deriving the
// steps must stay inside the terms' memory, name each failing step in step
// order (the report walks steps and failures side by side), and give the
// same verdict for the proof after saving and reading it back.
#include <cstddef>
#include <cstdint>
#include <string>

#include "files/proof_file.h"
#include "model/proof.h"
#include "rules/proof_check.h"
#include "model/text_table.h"

namespace {

bool InStepOrder(const TProofCheck& check, std::int32_t steps) {
  std::int32_t previous = -1;
  for (const TProofCheck::Failure& failure : check.failures) {
    if (failure.step < previous || failure.step >= steps || failure.reason.empty()) return false;
    previous = failure.step;
  }
  previous = -1;
  for (const std::int32_t step : check.handMadeSteps) {
    if (step <= previous || step >= steps) return false;
    previous = step;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static bool tableReady = (CreateTextTable(), true);
  (void)tableReady;
  TProof proof;
  TLoadReport report;
  if (!ReadProofFileText(proof, std::string_view(reinterpret_cast<const char*>(data), size), report)) return 0;
  const TProofCheck check = CheckProof(proof);
  if (!InStepOrder(check, proof.StepCount())) __builtin_trap();
  // An empty file reads as no steps, which no proof is ever saved as: its
  // written form, a count of 0, reads back as damage.
  if (proof.StepCount() == 0) return 0;

  TProof saved;
  if (!ReadProofFileText(saved, ProofFileText(proof), report)) __builtin_trap();
  if (CheckProof(saved).Holds() != check.Holds()) __builtin_trap();
  return 0;
}
