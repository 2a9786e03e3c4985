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
  void Progress(const TSearchProgress& progress) override {
    const std::lock_guard lock(mutex_);
    progress_ = progress;
  }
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

bool Ready(const std::future<TSearchResult>& answer) {
  return answer.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}
}  // namespace

TSearchRunner::~TSearchRunner() {
  if (last_.joinable()) last_.join();
}

TSearchResult TSearchRunner::Run(QWidget* owner, const TGrid& from, const TGrid& to, const TSearchLimits& limits) {
  const auto mailbox = std::make_shared<TProgressMailbox>();
  std::promise<TSearchResult> promised;
  std::future<TSearchResult> answer = promised.get_future();
  last_ = std::thread([&from, &to, limits, mailbox, promised = std::move(promised),
                       previous = std::move(last_)]() mutable {
    if (previous.joinable()) previous.join();
    TSearchRemains remains;
    try {
      promised.set_value(FindSteps(from, to, limits, *mailbox, remains));
    } catch (...) {
      promised.set_exception(std::current_exception());
    }
    // The terms the search met are freed here, after the answer.
  });

  QProgressDialog dialog(ProgressText({}), QStringLiteral("Cancel"), 0, 0, owner);
  SetUpModalProgress(dialog, QStringLiteral("FindStepsProgress"), QStringLiteral("Find Steps"));
  QEventLoop loop;
  QObject::connect(&dialog, &QProgressDialog::canceled, &dialog, [&] { mailbox->Cancel(); });
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, &dialog, [&] {
    if (Ready(answer)) {
      loop.quit();
      return;
    }
    dialog.setLabelText(ProgressText(mailbox->Latest()));
  });
  poll.start(kPollMilliseconds);
  dialog.show();
  if (!Ready(answer)) loop.exec();
  poll.stop();
  // The loop also ends when the program quits: the search goes with it.
  if (!Ready(answer)) mailbox->Cancel();
  return answer.get();
}
