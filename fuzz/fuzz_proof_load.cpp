// Any bytes as a proof file on disk, read as the windows and the command
// line read it: the file read must agree with reading the same bytes held
// in memory, and with reading them step by step with every term read at
// once, in its result, its report and every step.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "files/proof_file.h"
#include "model/grid.h"
#include "model/proof.h"
#include "fuzz/scratch_file.h"
#include "model/text_table.h"

namespace {

bool SameSteps(const TProof& a, const TProof& b) {
  if (a.StepCount() != b.StepCount()) return false;
  for (std::int32_t i = 0; i < a.StepCount(); ++i) {
    const TStep &x = *a.Step(i), &y = *b.Step(i);
    if (x.key != y.key || x.rule != y.rule || !(x.region == y.region) || x.comment != y.comment ||
        x.grid->ToText() != y.grid->ToText())
      return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static bool tableReady = (CreateTextTable(), true);
  static TScratchFile file;
  (void)tableReady;
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  file.Hold(bytes);

  TProof stepByStep;
  stepByStep.PopStep();
  TLoadReport stepReport;
  const bool stepsRead =
      ReadProofText(bytes, stepReport, [&](std::unique_ptr<TStep> step) { stepByStep.PushStep(std::move(step)); });

  TProof fromFile, fromBytes;
  TLoadReport fileReport, bytesReport;
  const bool fileRead = LoadProofFile(fromFile, file.Path(), fileReport);
  const bool bytesRead = ReadProofFileText(fromBytes, bytes, bytesReport);
  if (fileRead != bytesRead || fileReport.problem != bytesReport.problem ||
      fileReport.failedStep != bytesReport.failedStep || !SameSteps(fromFile, fromBytes))
    __builtin_trap();
  if (stepsRead != bytesRead || stepReport.problem != bytesReport.problem ||
      stepReport.failedStep != bytesReport.failedStep || ProofFileText(fromBytes) != ProofFileText(stepByStep) ||
      !SameSteps(stepByStep, fromBytes))
    __builtin_trap();
  return 0;
}
