// Any bytes as a proof, printed alone or in a collection with breaks, with
// any print options, on a page of any size, cancelled at any point: page
// composition must stay inside memory, and the document must be begun
// once and then ended or aborted once.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "files/proof_file.h"
#include "fuzz/fuzz_input.h"
#include "tests/data/print_fakes.h"
#include "print/print_job.h"
#include "model/proof.h"
#include "model/text_table.h"

namespace {

TPrintOptions Options(TFuzzInput& input) {
  TPrintOptions options;
  options.range = static_cast<TPrintOptions::Range>(input.Number(0, 2));
  options.fromPage = input.Number(-2, 40);
  options.toPage = input.Number(-2, 40);
  options.copies = input.Number(0, 3);
  options.collate = input.Flag();
  return options;
}

// "begin ...", any number of "page", then "end" or "abort".
bool ClosedOnce(const std::vector<std::string>& events, TPrintResult result) {
  if (events.empty() || events.front().rfind("begin ", 0) != 0) return false;
  const std::string last = result == TPrintResult::kCancelled ? "abort" : "end";
  if (result == TPrintResult::kNotStarted || events.size() < 2 || events.back() != last) return false;
  for (std::size_t i = 1; i + 1 < events.size(); ++i)
    if (events[i] != "page") return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static bool tableReady = (CreateTextTable(), true);
  (void)tableReady;
  TFuzzInput input(data, size);
  const bool collection = input.Flag();
  const TPrintOptions options = Options(input);
  TRecordingTarget printer(input.Number(1, 8191), input.Number(1, 8191));
  TRecordingProgress progress;
  progress.cancelAfter = input.Number(0, 63);
  const std::int32_t breaks = input.Number(0, 3);
  const std::string bytes = input.Rest();

  auto proof = std::make_unique<TProof>();
  TLoadReport report;
  ReadProofFileText(*proof, bytes, report);
  TPrintResult result;
  if (collection) {
    // The proof between breaks, and once more with a break after it.
    std::vector<TCollectionEntry> entries;
    for (std::int32_t i = 0; i < breaks; ++i) entries.push_back({kBreakEntry, nullptr, {}});
    auto again = std::make_unique<TProof>();
    ReadProofFileText(*again, bytes, report);
    entries.push_back({"/some/folder/a proof.eq", std::move(proof), {}});
    entries.push_back({kBreakEntry, nullptr, {}});
    entries.push_back({"again.eq", std::move(again), {}});
    result = PrintCollection(printer, progress, entries, options);
  } else {
    // The windows and the command line print only proofs with steps.
    if (proof->StepCount() == 0) return 0;
    result = PrintProof(printer, progress, *proof, "/some/folder/a proof.eq", options);
  }
  if (!ClosedOnce(printer.events, result)) __builtin_trap();
  return 0;
}
