/*
 * Runs FindSteps on a worker thread while a local event loop keeps the progress dialog alive, and
 * returns once the worker has ended. The two threads meet only in the mailbox, the done flag and
 * the result, which is read after the join.
 */
#include "search_progress.h"

#include <QEventLoop>
#include <QProgressDialog>
#include <QTimer>
#include <atomic>
#include <mutex>
#include <thread>

namespace {
constexpr int kPollMilliseconds = 50;

// Hands the worker's progress to the dialog and the dialog's Cancel to the
// worker.
class TProgressMailbox : public TSearchObserver {
 public:
  void Progress(const TSearchProgress& progress) override {
    const std::lock_guard lock(mutex_);
    progress_ = progress;
  }
  // Relaxed order is enough: the flag guards no other data, and a search that sees it slightly
  // late just runs a little longer.
  bool Cancelled() const override { return cancelled_.load(std::memory_order_relaxed); }

  void Cancel() { cancelled_.store(true, std::memory_order_relaxed); }
  TSearchProgress Latest() const {
    const std::lock_guard lock(mutex_);
    return progress_;
  }

 private:
  mutable std::mutex mutex_;
  TSearchProgress progress_;
  std::atomic<bool> cancelled_{false};
};

QString ProgressText(const TSearchProgress& progress) {
  return QStringLiteral("Searching for steps...\nStates seen: %1\nDepth: %2")
      .arg(progress.statesSeen)
      .arg(progress.depth);
}
}  // namespace

TSearchResult SearchWithProgress(QWidget* owner, const TGrid& from, const TGrid& to, const TSearchLimits& limits) {
  // Declared before the worker, which holds references to these locals; they must outlive it.
  TProgressMailbox mailbox;
  TSearchResult result;
  std::atomic<bool> done{false};
  std::thread worker([&] {
    result = FindSteps(from, to, limits, mailbox);
    // Set after the result is written.
    done.store(true, std::memory_order_release);
  });

  // A range of 0 to 0 shows a busy bar, as the length of the search is not known.
  QProgressDialog dialog(ProgressText({}), QStringLiteral("Cancel"), 0, 0, owner);
  dialog.setObjectName(QStringLiteral("FindStepsProgress"));
  dialog.setWindowTitle(QStringLiteral("Find Steps"));
  dialog.setWindowModality(Qt::ApplicationModal);
  dialog.setMinimumDuration(0);
  dialog.setAutoClose(false);
  dialog.setAutoReset(false);
  QEventLoop loop;
  // Cancel only raises the flag; the wait goes on until FindSteps returns.
  QObject::connect(&dialog, &QProgressDialog::canceled, &dialog, [&] { mailbox.Cancel(); });
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, &dialog, [&] {
    if (done.load(std::memory_order_acquire)) {
      loop.quit();
      return;
    }
    dialog.setLabelText(ProgressText(mailbox.Latest()));
  });
  poll.start(kPollMilliseconds);
  dialog.show();
  // A search already finished skips the loop; one that ends just after this test is noticed at the
  // next poll, within about 50 milliseconds.
  if (!done.load(std::memory_order_acquire)) loop.exec();
  poll.stop();
  // Must come before the return: destroying a thread that is still joinable ends the program.
  worker.join();
  return result;
}
