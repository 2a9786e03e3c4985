#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "files/file_replace.h"
#include "model/proof.h"

// Why a proof file could not be read, for the callers that report it.
struct TLoadReport {
  enum class Problem {
    kNone,
    kCannotOpen,
    kNotRegularFile,  // a folder, a device or a pipe: refused before reading
    kNoStepCount,
    kBadStepLine,
    kDamaged,       // bytes the program never writes; the steps before them were read
    kTextsDropped,  // every step was read, but some labels did not fit the text table
    kTooLarge,      // larger than kMaxProofFileBytes: refused before reading
  };
  Problem problem = Problem::kNone;
  int systemError = 0;           // errno when the file could not be opened
  std::int32_t failedStep = -1;  // the step whose line was missing or bad, or the first step not read after damage
  std::size_t byteCount = 0;     // the size of the file as read, or as found when too large
};

// The proof file format: writing a proof and reading one back. A term not
// parsed yet is written as its parsed grid would write it. Saving goes
// through ReplaceFile; `result` says why it failed.
std::string ProofFileText(const TProof& proof);
bool SaveProofFile(const TProof& proof, const std::string& path);
bool SaveProofFile(const TProof& proof, const std::string& path, TWriteResult& result);
// Replaces the proof's steps by those of the file or the bytes.
bool LoadProofFile(TProof& proof, const std::string& path);
bool LoadProofFile(TProof& proof, const std::string& path, TLoadReport& report);
bool ReadProofFileText(TProof& proof, std::string_view bytes, TLoadReport& report);

// Reads the steps of a proof file one by one, handing each to `take` as it
// is read, so that a caller that looks at each step once holds one at a
// time. The report and the result are LoadFromFile's.
using TStepSink = std::function<void(std::unique_ptr<TStep> step)>;
bool ReadProofFile(const std::string& path, TLoadReport& report, const TStepSink& take);
bool ReadProofText(std::string_view bytes, TLoadReport& report, const TStepSink& take);
