/*
 * Push stamps each new change with a fresh serial, which popping and PushUndo or PushRedo leave
 * alone. The undo stack's serials in order thus stand for a document state, compared with the
 * saved one.
 */
#include "session/edit_history.h"

#include "rules/rule_catalogue.h"

namespace {
// The stack must not be empty; UndoTop and RedoTop return null when it is.
THistoryEntry PopTop(std::vector<THistoryEntry>& stack) {
  THistoryEntry top = std::move(stack.back());
  stack.pop_back();
  return top;
}
}  // namespace

void TEditHistory::Push(THistoryEntry entry) {
  entry.serial = nextSerial_++;
  undo_.push_back(std::move(entry));
}

THistoryEntry TEditHistory::PopUndo() { return PopTop(undo_); }

THistoryEntry TEditHistory::PopRedo() { return PopTop(redo_); }

void TEditHistory::Clear() {
  undo_.clear();
  redo_.clear();
  MarkClean();
}

void TEditHistory::MarkClean() { clean_ = Serials(); }

// Saved at serials 1, 2, then 2 undone and 3 pushed gives 1, 3: equally deep, yet not the saved
// state.
bool TEditHistory::AtCleanMark() const { return clean_ && *clean_ == Serials(); }

void TEditHistory::ForgetDerivations() {
  for (std::vector<THistoryEntry>* stack : {&undo_, &redo_})
    for (THistoryEntry& entry : *stack)
      for (std::unique_ptr<TStep>& step : entry.steps) step->regionRuleLeft.reset();
}

std::vector<std::uint64_t> TEditHistory::Serials() const {
  std::vector<std::uint64_t> serials;
  serials.reserve(undo_.size());
  for (const THistoryEntry& entry : undo_) serials.push_back(entry.serial);
  return serials;
}

std::string UndoName(const THistoryEntry& entry) {
  if (entry.kind == THistoryEntry::Kind::kDeleted) return "delete";
  if (!entry.lemma.empty()) return entry.lemma;
  // An appended entry without a lemma must hold a rule.
  return RuleName(entry.rules.back());
}

std::string RedoName(const THistoryEntry& entry) {
  if (entry.kind == THistoryEntry::Kind::kDeleted) return "delete";
  if (!entry.lemma.empty()) return entry.lemma;
  return RuleName(entry.rules.front());
}
