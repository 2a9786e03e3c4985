/*
 * Workers sleep until round_ differs from the round they last ran, then run the shared job with
 * lock_ released. The last one to finish wakes Run.
 */
#include "search/worker_pool.h"

#include <algorithm>
#include <system_error>

TWorkerPool::TWorkerPool(std::int32_t threads) {
  const std::int32_t count = std::max(1, threads);
  workers_.reserve(static_cast<std::size_t>(count));
  for (std::int32_t t = 0; t < count; ++t) {
    try {
      workers_.emplace_back([this, t] { Work(t); });
    } catch (const std::system_error&) {
      // The system gives no more threads (a process or address-space
      // limit): the pool works with those it has.
      if (workers_.empty()) throw;
      break;
    }
  }
}

// workers_ is the last member, so its jthreads are joined before the lock and condition variables
// they use are destroyed.
TWorkerPool::~TWorkerPool() {
  {
    const std::lock_guard lock(lock_);
    closing_ = true;
  }
  jobReady_.notify_all();
}

void TWorkerPool::Run(const TJob& job, const std::function<void()>& waiting, std::chrono::milliseconds every) {
  std::unique_lock lock(lock_);
  job_ = &job;
  running_ = Threads();
  ++round_;
  jobReady_.notify_all();
  while (!jobDone_.wait_for(lock, every, [&] { return running_ == 0; })) {
    lock.unlock();
    waiting();
    lock.lock();
  }
  job_ = nullptr;
}

void TWorkerPool::Work(std::int32_t worker) {
  // From 0, a thread that gets here only after Run raised round_ to 1 still takes that job.
  std::uint64_t done = 0;
  std::unique_lock lock(lock_);
  for (;;) {
    jobReady_.wait(lock, [&] { return closing_ || round_ != done; });
    if (closing_) return;
    done = round_;
    const TJob& job = *job_;
    lock.unlock();
    job(worker);
    lock.lock();
    if (--running_ == 0) jobDone_.notify_all();
  }
}
