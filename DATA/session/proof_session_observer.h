#pragma once

#include <cstdint>

// What a proof session tells the one who shows it. Each call comes after
// the change, with the session already in its new state.
class TProofSessionObserver {
 public:
  virtual ~TProofSessionObserver() = default;

  // The steps from `first` on were added, removed or changed (their term,
  // rule or comment, or the region of the step before them that they are
  // derived from); the steps before `first` and what they derive from are
  // as they were. `first` may equal the step count: only steps went.
  virtual void StepsChanged(std::int32_t first) { static_cast<void>(first); }

  // The shown step is now `index`, or was shown afresh (another proof, or
  // the step itself replaced by undo or redo), with its stored selection.
  virtual void CurrentStepChanged(std::int32_t index) { static_cast<void>(index); }

  // What Undo and Redo would do may have changed: told once, at the end of
  // each command that changes the history.
  virtual void HistoryChanged() {}

  // The proof now has, or no longer has, changes that are not saved.
  virtual void ModifiedChanged(bool modified) { static_cast<void>(modified); }
};
