#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "file_replace.h"
#include "region.h"
#include "step.h"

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

// A proof: its steps in order, step 0 first. Only LoadFromFile can leave a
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

  // Appends the step that the rule makes from the last step; the region
  // comes back as the rule left it.
  void AddStep(TRuleNumber rule, TRegion& region);

  // Writes the file through ReplaceFile; `result` says why it failed. A term
  // not parsed yet is written as its parsed grid would write it.
  bool SaveToFile(const std::string& path) const;
  bool SaveToFile(const std::string& path, TWriteResult& result) const;
  bool LoadFromFile(const std::string& path);
  bool LoadFromFile(const std::string& path, TLoadReport& report);

  // Reads every term still waiting, so that nothing interns a text later
  // (a proof search holds the text table for reading while it runs).
  void ReadEveryTerm() const;

  // The file format itself, for callers that hold the bytes.
  std::string ToFileText() const;
  bool ReadFileText(std::string_view bytes, TLoadReport& report);

 private:
  void DeleteAllSteps();
  // Step i with its term parsed; a pending term is read on first use.
  TStep* ParsedStep(std::int32_t i) const;
  // Replaces the steps by those of the bytes, which their pending terms share.
  bool ReadOwnSteps(std::string bytes, TLoadReport& report);

  std::vector<std::unique_ptr<TStep>> steps_;
};

// Reads the steps of a proof file one by one, handing each to `take` as it
// is read, so that a caller that looks at each step once holds one at a
// time. The report and the result are LoadFromFile's.
using TStepSink = std::function<void(std::unique_ptr<TStep> step)>;
bool ReadProofFile(const std::string& path, TLoadReport& report, const TStepSink& take);
bool ReadProofText(std::string_view bytes, TLoadReport& report, const TStepSink& take);
