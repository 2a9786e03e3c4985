#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/rule_number.h"
#include "model/step.h"

// One change that Undo takes back and Redo puts on again: steps appended
// at the proof's end (a rule step, or a chain of steps found together) or
// steps deleted from its end.
struct THistoryEntry {
  enum class Kind { kAppended, kDeleted };
  Kind kind = Kind::kAppended;
  // How many steps it appended or deleted.
  std::int32_t count = 0;
  // The rule of each step appended, in order; what the Undo caption names.
  std::vector<TRuleNumber> rules;
  // The steps to put back at the end, in order, each holding the region of
  // the step before it: on the undo side the steps a deletion removed, on
  // the redo side the appended steps that Undo took back.
  std::vector<std::unique_ptr<TStep>> steps;
  // Told apart from every other entry, for the mark of the saved state.
  std::uint64_t serial = 0;
  // A lemma step's "lemma NAME", which the captions name for it.
  std::string lemma{};
};

// What the Undo and Redo captions name after their verb: "delete", or the
// rule of the step Undo would take back first (the last appended), or that
// Redo would put back first (the earliest); a lemma step by its lemma.
std::string UndoName(const THistoryEntry& entry);
std::string RedoName(const THistoryEntry& entry);

// Undo and redo as two stacks of entries, the newest last, with the mark
// of the state last saved or loaded. A new change leaves the redo stack as
// it is: a redone step then follows the new one.
class TEditHistory {
 public:
  TEditHistory() = default;
  TEditHistory(const TEditHistory&) = delete;
  TEditHistory& operator=(const TEditHistory&) = delete;

  const THistoryEntry* UndoTop() const { return undo_.empty() ? nullptr : &undo_.back(); }
  const THistoryEntry* RedoTop() const { return redo_.empty() ? nullptr : &redo_.back(); }

  // A change made now.
  void Push(THistoryEntry entry);
  THistoryEntry PopUndo();
  THistoryEntry PopRedo();
  // An entry that Undo or Redo carried over from the other stack.
  void PushUndo(THistoryEntry entry) { undo_.push_back(std::move(entry)); }
  void PushRedo(THistoryEntry entry) { redo_.push_back(std::move(entry)); }

  // Empties both stacks; the state now is the saved one.
  void Clear();
  // The state now is the saved one.
  void MarkClean();
  // The document changed in a way no entry records: no undoing leads back
  // to the saved state any more.
  void LoseCleanMark() { clean_.reset(); }
  // Undoing and redoing have led back to the saved state.
  bool AtCleanMark() const;

  // Drops what the steps kept on the stacks know of their own derivation:
  // once the proof changes beside the history, a step put back may follow
  // another step than the one it was made from.
  void ForgetDerivations();

 private:
  std::vector<std::uint64_t> Serials() const;

  std::vector<THistoryEntry> undo_;
  std::vector<THistoryEntry> redo_;
  std::uint64_t nextSerial_ = 1;
  // The serials of the undo stack in the saved state; none when it cannot
  // be reached.
  std::optional<std::vector<std::uint64_t>> clean_ = std::vector<std::uint64_t>{};
};
