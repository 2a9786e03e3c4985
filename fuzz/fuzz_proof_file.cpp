// Any bytes as a proof file: reading must fail cleanly or succeed, and what
// was read must save and read back to the same steps.
#include <cstddef>
#include <cstdint>
#include <string>

#include "files/proof_file.h"
#include "model/proof.h"
#include "model/text_table.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static bool tableReady = (CreateTextTable(), true);
  (void)tableReady;
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  TProof proof;
  TLoadReport report;
  // A blank file reads as no steps; the program never writes a proof without one.
  if (!ReadProofFileText(proof, bytes, report) || proof.StepCount() == 0) return 0;

  TProof reread;
  if (!ReadProofFileText(reread, ProofFileText(proof), report)) __builtin_trap();
  if (reread.StepCount() != proof.StepCount()) __builtin_trap();
  for (std::int32_t i = 0; i < proof.StepCount(); ++i) {
    const TStep &a = *proof.Step(i), &b = *reread.Step(i);
    if (a.key != b.key || a.rule != b.rule || !(a.region == b.region) || a.comment != b.comment) __builtin_trap();
  }
  return 0;
}
