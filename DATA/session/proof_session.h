#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "files/proof_file.h"
#include "files/file_replace.h"
#include "model/proof.h"
#include "session/proof_session_observer.h"
#include "model/region.h"
#include "model/rule_number.h"
#include "model/selected_region.h"
#include "files/same_file.h"
#include "session/edit_history.h"
#include "session/selection_keys.h"
#include "model/step.h"
#include "session/step_marks.h"
#include "search/successors.h"
#include "lemma/lemma_library.h"
#include "session/worker_thread.h"

// How Load went. kRefused: the file could not be opened or is not a
// regular file, and the session is as it was. kWhole: the proof is shown
// under the file's name. kPart: what could be read is shown unnamed, so
// that saving cannot overwrite the file with the part.
struct TSessionLoad {
  enum class Outcome { kRefused, kWhole, kPart };
  Outcome outcome = Outcome::kRefused;
  TLoadReport report;
  std::int32_t stepsRead = 0;
  // The shown proof is one blank step, for the user to type its first term.
  bool blank = false;
  // Refused: there was not enough memory to read the file.
  bool outOfMemory = false;
};

// A proof file as read for a session, on any thread; the session takes it
// on its own (TProofSession::Take). Its first step's term is read already,
// so that showing it costs the session's thread nothing more.
struct TProofRead {
  std::string path;
  std::unique_ptr<TProof> proof;  // none when the file was refused
  TLoadReport report;
  bool whole = false;
  bool outOfMemory = false;
  bool readOnly = false;  // the user may not write the file
  TFileStamp stamp;       // the file as it was when the reading began
};

// What Undo, Redo or Delete did: whether anything changed, and the first
// step a deletion removed (-1 when none was removed by deleting).
struct TStepEdit {
  bool done = false;
  std::int32_t deletedFrom = -1;
};

// The document an editor edits: the proof with its file name, the shown
// step, the selection on it, the edit history and the modified flag,
// and the commands that change them. It draws nothing and asks nothing;
// what it did comes back as results, and the observer hears of every change
// of the steps and of the shown step. File names are the bytes the system
// uses.
class TProofSession {
 public:
  explicit TProofSession(TProofSessionObserver* observer = nullptr);
  TProofSession(const TProofSession&) = delete;
  TProofSession& operator=(const TProofSession&) = delete;
  ~TProofSession();

  void SetObserver(TProofSessionObserver* observer) { observer_ = observer; }

  // Keeps every step's check mark from now on, made on a worker as the
  // steps change; `ready` is called on the worker when marks wait to be
  // taken (Marks().TakeResults() on this session's thread).
  void KeepStepMarks(TStepMarks::TReadyCall ready);
  // Stops the worker; no `ready` call comes after this returns.
  void DropStepMarks() { marks_.reset(); }
  // The marks, while kept; null otherwise.
  TStepMarks* Marks() { return marks_.get(); }

  // The document (proof_session.cpp).
  const TProof& Proof() const { return *proof_; }
  const std::string& FileName() const { return fileName_; }
  bool Modified() const { return modified_; }
  // The user may not write FileName(): Save refuses and a name must be given.
  bool ReadOnly() const { return readOnly_; }
  // Save needs a name: the proof has none, or its file may not be written.
  bool SaveNeedsName() const { return fileName_.empty() || readOnly_; }
  // Unmodified: the state now counts as saved, for Undo and Redo to come
  // back to. Modified: no undoing leads back to the saved state.
  void SetModified(bool modified);

  // A new unnamed proof of one step holding the term.
  void New(std::string_view term);
  void New(const TGrid& term);
  // Leaves the empty proof of a closed document: one step without columns.
  void Close();
  // Read and Take in one, on this thread.
  TSessionLoad Load(const std::string& path);
  // Reads a proof file for a session; runs on any thread, touches no session.
  static TProofRead Read(const std::string& path);
  // Shows what Read read, in place of the document; a refused read leaves
  // the session as it was.
  TSessionLoad Take(TProofRead read);
  // Saves under the proof's own name; refused (nothing written) when it
  // needs a name.
  TWriteResult Save();
  // Saves under `path`, which becomes the proof's name when the file is
  // written; a failed write leaves name and modified flag as they were.
  TWriteResult SaveAs(const std::string& path);

  // Changes that another program made to the document's file
  // (proof_session_file.cpp). The file on disk is no longer the version
  // this session last read or wrote: it was rewritten, or another file was
  // put in its place. A file that is gone has not changed in this sense.
  bool FileChangedElsewhere() const;
  // Saving under `path` would overwrite such a change.
  bool SaveWouldOverwriteChanges(const std::string& path) const;
  // True once for each version that another program puts on disk, for the
  // caller to tell of; false while that version stays.
  bool TakeChangeElsewhere();

  // The shown step (proof_session.cpp).
  std::int32_t CurrentIndex() const { return currentIndex_; }
  bool AtLastStep() const { return atLastStep_; }
  // The shown step.
  TStep* CurrentStep() { return proof_->Step(currentIndex_); }
  const TStep* CurrentStep() const { return proof_->Step(currentIndex_); }
  // False when the index is out of range or already shown.
  bool GoToStep(std::int32_t index);
  // Whether the term of step `index` may be typed: it is step 0 or made by
  // hand, and any step after it is made by hand.
  bool StepIsEditable(std::int32_t index) const;
  // Retypes the shown step's term and comment and clears its selection;
  // false, with nothing changed, where the step may not be typed. Where
  // memory runs out reading the term, nothing is changed either.
  bool EditTerm(std::string_view term, std::string comment);
  // Marks the shown step as a key step or not.
  void SetKeyStep(bool key);

  // The selection on the shown step (proof_session_selection.cpp).
  const TSelection* Selection() const { return selected_.traced ? &*selected_.traced : nullptr; }
  // The selected region as traced; no region when nothing is selected.
  const TSelectedRegion& SelectedRegion() const { return selected_; }
  // Whether the selection holds the cell, as a right click inside it finds.
  bool SelectionHolds(TCellPoint cell) const { return selected_.Holds(cell); }
  const TSelectionPoints& SelectionPoints() const { return points_; }
  // A selection may be made: the shown step is the last, or the next is
  // made by hand.
  bool CanSelect() const;
  TRegion CurrentRegion() const;
  // Selects the region of the points (none for an anchor column -1); with
  // `record` the step keeps it as its region. Points whose region does not
  // trace change nothing. True when the selected cells may have changed.
  bool SetSelection(const TSelectionPoints& points, bool record);
  bool ClearSelection();
  // The selected cells of the shown step as a term of their own; none
  // without a selection.
  std::optional<TGrid> SelectedBlock() const;

  // Adding steps (proof_session_steps.cpp). The rules offered for the
  // selection, in menu order, groups parted by the separator marker and
  // "Manual" last; none away from the last step.
  const TVec& OfferedRules() const;
  // A rule is applied to the selection of the last step; false, with
  // nothing changed, when another step is shown or the rule is not offered.
  bool ApplyRule(TRuleNumber rule);
  // Appends a chain of rule steps found together; one Undo takes it back.
  void AppendChain(const std::vector<TRuleStep>& steps);

  // Lemmas (proof_session_lemmas.cpp): proof files used as rules, found in
  // the proof's own folder and then in the lemma folders.
  void SetLemmaFolders(std::vector<std::string> folders);
  const std::vector<std::string>& LemmaFolders() const { return lemmaFolders_; }
  // The folders lemmas are found in now, the proof's own first.
  std::vector<std::string> LemmaPlaces() const;
  // The lemmas of those folders, read once and kept until the folders or
  // the proof's name change, or RefreshLemmas; the open proof is not one.
  const TLemmaLibrary& Lemmas() const;
  // Reads the folders again, as after a change to them on disk, ahead.
  void RefreshLemmas();
  // Starts reading the lemmas on a thread of the session's own, so that the
  // rule menu finds them read; Lemmas() waits for that read to end.
  void ReadLemmasAhead();
  // Told when a library has been read, on the thread that read it; the
  // one told takes it with ReadLemmas.
  void SetLemmasReadCall(std::function<void()> call) { lemmasReadCall_ = std::move(call); }
  // The library where it has been read, without waiting; null while it is
  // still being read.
  const TLemmaLibrary* ReadLemmas() const;
  // How many libraries have been read: a new number is a library read again.
  std::uint64_t LemmaReads() const { return lemmaReads_; }
  // The lemmas offered for the selection (a side equals the selected
  // block), forward before reversed; none away from the last step.
  const std::vector<TLemmaOffer>& OfferedLemmas() const;
  // Appends the step the offered lemma makes, as ApplyRule does; false,
  // with nothing changed, where it is not offered.
  bool ApplyLemma(const TLemmaOffer& offer);

  // The cells the shown step changed in the step before it (see
  // ChangedCells); a step this session made by a rule answers the region
  // the rule left, without running the rule again.
  std::optional<TSelection> ShownStepChanges();
  // Why the shown step's wires do not add up, as the check says it; empty
  // when they do.
  std::string ShownStepWiresProblem() const;

  // Undo, redo and delete (proof_session_history.cpp).
  bool CanUndo() const { return history_.UndoTop() != nullptr; }
  bool CanRedo() const { return history_.RedoTop() != nullptr; }
  // The tops of the stacks, which name what Undo and Redo would do.
  const THistoryEntry* UndoTop() const { return history_.UndoTop(); }
  const THistoryEntry* RedoTop() const { return history_.RedoTop(); }
  TStepEdit Undo();
  TStepEdit Redo();
  // The first step Delete would remove: the shown one, or 1 from step 0;
  // -1 when there is nothing to delete.
  std::int32_t FirstStepToDelete() const;
  // Removes the steps from `first` to the last; one Undo puts them back.
  TStepEdit DeleteFrom(std::int32_t first);

  // How often this session, and the marks it keeps, traced a region and ran
  // a rule: for tests that check that a command does each once.
  struct TWork {
    std::int32_t regionTraces = 0;
    std::int32_t rulesRun = 0;
  };
  TWork Work() const;

 private:
  void ReplaceProof(std::unique_ptr<TProof> proof);
  void StartNew(std::unique_ptr<TProof> proof);
  void NameFile(const std::string& path, const TFileStamp& stamp);
  void ClearHistory();
  void ShowStep(std::int32_t index);
  void ShowLastStep() { ShowStep(proof_->StepCount() - 1); }
  void ShowStepRegion(const TStep& step);
  void Select(const TSelectionPoints& points, TSelectedRegion selected);
  TSelectedRegion Traced(const TGrid& grid, const TRegion& region);
  void RecordRegion(TStep& step, const TRegion& region);
  // A change to the document that no history entry records.
  void ChangedBesideHistory();
  // After Undo or Redo: modified unless back at the saved state.
  void ModifiedFromHistory() { SetModifiedFlag(!history_.AtCleanMark()); }
  void SetModifiedFlag(bool modified);
  void AppendRuleStep(TRuleNumber rule, const TSelectedRegion& selected);
  void RestoreSteps(THistoryEntry& entry);
  THistoryEntry DeleteSteps(std::int32_t first, std::int32_t last);
  void TellStepsChanged(std::int32_t first) const;
  void TellHistoryChanged() const;
  // The file's version on disk where it is not this session's, once looked at.
  std::optional<TFileStamp> VersionElsewhere() const;

  TProofSessionObserver* observer_;
  std::unique_ptr<TProof> proof_;
  std::string fileName_;
  TFileStamp fileStamp_;  // the file as this session last read or wrote it
  TFileStamp toldStamp_;  // the last version TakeChangeElsewhere told of
  bool modified_ = false;
  bool readOnly_ = false;
  std::int32_t currentIndex_ = -1;
  bool atLastStep_ = false;

  TSelectedRegion selected_;
  TSelectionPoints points_;
  // The offers for selected_, once asked for.
  mutable std::optional<TVec> offered_;
  mutable std::optional<std::vector<TLemmaOffer>> offeredLemmas_;
  std::vector<std::string> lemmaFolders_;
  mutable std::unique_ptr<TLemmaLibrary> lemmas_;  // none until asked for after a change
  struct TLemmaRead;  // a library being read ahead, shared with the job reading it
  mutable std::shared_ptr<TLemmaRead> lemmaRead_;
  std::unique_ptr<TWorkerThread> lemmaReader_;
  std::function<void()> lemmasReadCall_;
  mutable std::uint64_t lemmaReads_ = 0;
  // The library read ahead, once it is read.
  bool TakeLemmasRead(bool wait) const;
  void LemmaPlacesChanged();
  TWork work_;

  TEditHistory history_;
  // After the proof, so that the worker stops before the proof goes.
  std::unique_ptr<TStepMarks> marks_;
};
