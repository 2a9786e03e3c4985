/*
 * Runs a piece of work on a worker thread while the calling thread stays inside a modal dialog's
 * event loop until the answer is in. Progress travels from worker to dialog through a shared
 * mailbox that a timer reads, and Cancel travels back as a flag the work has to poll. The end of
 * the work, or its exception, comes through a future. Each worker first joins the one before it,
 * so two pieces of work never overlap and joining the last thread joins them all.
 */
#include "FMAIN/search_progress.h"

#include <QEventLoop>
#include <QProgressDialog>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <exception>
#include <future>
#include <memory>
#include <mutex>

#include "FMAIN/modal_progress.h"

namespace {
constexpr int kPollMilliseconds = 50;

// Hands the worker's progress to the dialog and the dialog's Cancel to the
// worker.
class TProgressMailbox : public TSearchObserver {
 public:
  // Called on the worker; the lock keeps the dialog from reading a report that is half written.
  void Progress(const TSearchProgress& progress) override {
    const std::lock_guard lock(mutex_);
    progress_ = progress;
  }
  // Relaxed order is enough, since the flag announces no other data.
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

QString SearchProgressText(const TSearchProgress& progress) {
  return QStringLiteral("Searching for steps...\nStates seen: %1\nDepth: %2")
      .arg(progress.statesSeen)
      .arg(progress.depth);
}

QString SimplifyProgressText(const TSearchProgress& progress) {
  return QStringLiteral("Simplifying...\nSteps taken: %1").arg(progress.depth);
}

bool Ready(const std::future<void>& answer) {
  return answer.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}
}  // namespace

TSearchRunner::~TSearchRunner() {
  if (last_.joinable()) last_.join();
}

void TSearchRunner::RunWithProgress(QWidget* owner, const TLooks& looks, std::function<void(TSearchObserver&)> work) {
  const auto mailbox = std::make_shared<TProgressMailbox>();
  std::promise<void> promised;
  std::future<void> answer = promised.get_future();
  // The capture moves the old thread out of last_ before the new one is assigned; assigning over a
  // joinable std::thread would terminate the program. The worker shares the mailbox because it can
  // outlive this call.
  last_ = std::thread([work = std::move(work), mailbox, promised = std::move(promised),
                       previous = std::move(last_)]() mutable {
    if (previous.joinable()) previous.join();
    try {
      work(*mailbox);
      promised.set_value();
    } catch (...) {
      promised.set_exception(std::current_exception());
    }
    // What the work holds on to is freed here, after the answer.
    work = nullptr;
  });

  QProgressDialog dialog(looks.label({}), QStringLiteral("Cancel"), 0, 0, owner);
  SetUpModalProgress(dialog, looks.objectName, looks.title);
  QEventLoop loop;
  QObject::connect(&dialog, &QProgressDialog::canceled, &dialog, [&] { mailbox->Cancel(); });
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, &dialog, [&] {
    if (Ready(answer)) {
      loop.quit();
      return;
    }
    dialog.setLabelText(looks.label(mailbox->Latest()));
  });
  poll.start(kPollMilliseconds);
  dialog.show();
  // Work that has already answered needs no loop. After Cancel the loop still runs until the work
  // returns.
  if (!Ready(answer)) loop.exec();
  poll.stop();
  // The loop also ends when the program quits: the work goes with it.
  if (!Ready(answer)) mailbox->Cancel();
  // Waits if need be, and rethrows here what the work threw. The callers' lambdas write to locals
  // by reference, so this must not return earlier.
  answer.get();
}

TSearchResult TSearchRunner::Run(QWidget* owner, const TGrid& from, const TGrid& to, const TSearchLimits& limits) {
  TSearchResult result;
  // The terms the search met stay in `remains` until the work is let go of.
  const auto remains = std::make_shared<TSearchRemains>();
  RunWithProgress(owner, {QStringLiteral("FindStepsProgress"), QStringLiteral("Find Steps"), SearchProgressText},
                  [&result, &from, &to, limits, remains](TSearchObserver& observer) {
                    result = FindSteps(from, to, limits, observer, *remains);
                  });
  return result;
}

TSimplifyResult TSearchRunner::Simplify(QWidget* owner, const TGrid& term, TSimplifyOptions options) {
  TSimplifyResult result;
  RunWithProgress(owner, {QStringLiteral("SimplifyProgress"), QStringLiteral("Simplify Selection"), SimplifyProgressText},
                  [&result, &term, options](TSearchObserver& observer) mutable {
                    // Replaces any observer the caller set.
                    options.observer = &observer;
                    result = ::Simplify(term, options);
                  });
  return result;
}
