#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "session/proof_session.h"

class QWidget;
class TWorkerThread;

// How a proof file is read, on the reading thread.
using TProofReadJob = std::function<TProofRead(const std::string& path)>;

// Reads proof files for the editor on a thread of its own, so that a long
// read does not hold up the window: it goes on painting while it waits,
// and past a second a progress window with Cancel shows. A read that is
// given up runs on to its end on that thread, and what it read goes there.
class TProofReading {
 public:
  explicit TProofReading(TProofReadJob job = {});
  // Waits for a read given up.
  ~TProofReading();
  TProofReading(const TProofReading&) = delete;
  TProofReading& operator=(const TProofReading&) = delete;

  // What the file holds; none when the user cancelled.
  std::optional<TProofRead> Read(QWidget* owner, const QString& name);
  // A read is being waited for: the window's events run meanwhile.
  bool Waiting() const { return waiting_; }

 private:
  TProofReadJob job_;
  std::unique_ptr<TWorkerThread> worker_;  // made for the first read
  bool waiting_ = false;
};
