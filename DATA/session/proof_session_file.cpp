// The document's file: loading it, saving it, and noticing when another
// program changed it meanwhile.
#include <new>
#include <optional>

#include "files/proof_file.h"
#include "model/model_events.h"
#include "session/proof_of_term.h"
#include "session/proof_session.h"

namespace {
// Whether the reader got as far as the file's contents. Where it did not,
// there is nothing to show and the document stays as it was.
bool ContentsWereRead(TLoadReport::Problem problem) {
  using TProblem = TLoadReport::Problem;
  switch (problem) {
    case TProblem::kNone:
    case TProblem::kNoStepCount:
    case TProblem::kBadStepLine:
    case TProblem::kDamaged:
    case TProblem::kTextsDropped: return true;
    case TProblem::kCannotOpen:
    case TProblem::kNotRegularFile:
    case TProblem::kTooLarge: return false;
  }
  return false;
}
}  // namespace

TSessionLoad TProofSession::Load(const std::string& path) { return Take(Read(path)); }

TProofRead TProofSession::Read(const std::string& path) {
  TProofRead read;
  read.path = path;
  // Taken before the bytes: a change while they are read shows as a change.
  read.stamp = StampOf(path);
  try {
    auto proof = std::make_unique<TProof>();
    {
      // Labels that do not fit are told once, by the caller.
      const TQuietModelEvents quiet;
      read.whole = LoadProofFile(*proof, path, read.report);
      if (proof->StepCount() > 0) proof->Step(0);
    }
    if (ContentsWereRead(read.report.problem)) read.proof = std::move(proof);
  } catch (const std::bad_alloc&) {
    read.proof.reset();
    read.whole = false;
    read.outOfMemory = true;
  }
  read.readOnly = read.whole && IsReadOnlyFile(path);
  return read;
}

TSessionLoad TProofSession::Take(TProofRead read) {
  TSessionLoad load;
  load.report = read.report;
  load.outOfMemory = read.outOfMemory;
  if (!read.proof) return load;
  std::unique_ptr<TProof> loaded = std::move(read.proof);
  load.stepsRead = loaded->StepCount();
  // A blank file reads as no steps; a document always has one.
  if (read.whole) {
    load.outcome = TSessionLoad::Outcome::kWhole;
    load.blank = load.report.byteCount == 0;
  } else {
    load.outcome = TSessionLoad::Outcome::kPart;
    load.blank = load.stepsRead == 0;
  }
  if (loaded->StepCount() == 0) loaded = ProofOfTerm({});
  ReplaceProof(std::move(loaded));
  if (read.whole)
    NameFile(read.path, read.stamp);
  else
    NameFile({}, {});
  // A file the user may not write still opens; Save then needs a name.
  readOnly_ = read.readOnly;
  ClearHistory();
  TellStepsChanged(0);
  ShowStep(0);
  SetModified(false);
  TellHistoryChanged();
  return load;
}

TWriteResult TProofSession::Save() {
  if (SaveNeedsName()) {
    TWriteResult refused;
    refused.reason = fileName_.empty() ? "the proof has no file name yet" : "the file may not be written";
    return refused;
  }
  return SaveAs(fileName_);
}

TWriteResult TProofSession::SaveAs(const std::string& path) {
  TWriteResult written;
  if (!SaveProofFile(*proof_, path, written)) return written;
  NameFile(path, StampOf(path));
  readOnly_ = false;
  SetModified(false);
  return written;
}

void TProofSession::NameFile(const std::string& path, const TFileStamp& stamp) {
  const bool renamed = path != fileName_;
  fileName_ = path;
  fileStamp_ = stamp;
  toldStamp_ = {};
  if (renamed) LemmaPlacesChanged();
}

std::optional<TFileStamp> TProofSession::VersionElsewhere() const {
  if (fileName_.empty() || !fileStamp_.exists) return std::nullopt;
  const TFileStamp now = StampOf(fileName_);
  if (!now.exists || now == fileStamp_) return std::nullopt;
  return now;
}

bool TProofSession::FileChangedElsewhere() const { return VersionElsewhere().has_value(); }

bool TProofSession::SaveWouldOverwriteChanges(const std::string& path) const {
  return FileChangedElsewhere() && (path == fileName_ || IsSameFile(path, fileName_));
}

bool TProofSession::TakeChangeElsewhere() {
  const std::optional<TFileStamp> now = VersionElsewhere();
  if (!now || *now == toldStamp_) return false;
  toldStamp_ = *now;
  return true;
}
