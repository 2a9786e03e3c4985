#include "FMAIN/proof_reading.h"

#include <QEventLoop>
#include <QProgressDialog>
#include <QTimer>
#include <chrono>
#include <condition_variable>
#include <mutex>

#include "platform/file_names.h"
#include "FMAIN/modal_progress.h"
#include "session/worker_thread.h"

namespace {
// A read this quick is waited for without running the window's events.
constexpr auto kQuickRead = std::chrono::milliseconds(100);
constexpr int kProgressAfterMilliseconds = 1000;
constexpr int kPollMilliseconds = 20;

// Where the reading thread leaves what it read; shared, since a read given
// up outlives the wait for it.
struct TReadBox {
  std::mutex lock;
  std::condition_variable finished;
  std::optional<TProofRead> read;
};

// Runs the window's events until the read is in, but none of the user's
// until the progress window shows. False when the user cancelled.
bool WaitShowingProgress(QWidget* owner, const QString& name, const std::function<bool()>& readIn) {
  QEventLoop loop;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
    if (readIn()) loop.quit();
  });
  poll.start(kPollMilliseconds);
  QTimer patience;
  patience.setSingleShot(true);
  QObject::connect(&patience, &QTimer::timeout, &loop, [&] { loop.quit(); });
  patience.start(kProgressAfterMilliseconds);
  loop.exec(QEventLoop::ExcludeUserInputEvents);
  if (readIn()) return true;

  QProgressDialog progress(QStringLiteral("Reading %1 ...").arg(name), QStringLiteral("Cancel"), 0, 0, owner);
  SetUpModalProgress(progress, QStringLiteral("ReadProgress"), QStringLiteral("Open"));
  bool cancelled = false;
  QObject::connect(&progress, &QProgressDialog::canceled, &loop, [&] {
    cancelled = true;
    loop.quit();
  });
  progress.show();
  if (!readIn()) loop.exec();
  return !cancelled;
}
}  // namespace

TProofReading::TProofReading(TProofReadJob job)
    : job_(job ? std::move(job) : TProofReadJob(&TProofSession::Read)) {}

TProofReading::~TProofReading() = default;

std::optional<TProofRead> TProofReading::Read(QWidget* owner, const QString& name) {
  if (!worker_) worker_ = std::make_unique<TWorkerThread>();
  auto box = std::make_shared<TReadBox>();
  worker_->Post([box, job = job_, path = FileNameToBytes(name)] {
    std::optional<TProofRead> read;
    try {
      read = job(path);
    } catch (const std::bad_alloc&) {
      read.emplace();
      read->path = path;
      read->outOfMemory = true;
    }
    const std::lock_guard lock(box->lock);
    box->read = std::move(read);
    box->finished.notify_all();
  });
  const auto readIn = [&box] {
    const std::lock_guard lock(box->lock);
    return box->read.has_value();
  };
  bool quick = false;
  {
    std::unique_lock lock(box->lock);
    quick = box->finished.wait_for(lock, kQuickRead, [&] { return box->read.has_value(); });
  }
  if (!quick) {
    waiting_ = true;
    const bool kept = WaitShowingProgress(owner, name, readIn);
    waiting_ = false;
    if (!kept) return std::nullopt;
  }
  const std::lock_guard lock(box->lock);
  return std::move(box->read);
}
