#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

// Threads made once and handed one job after another: each runs the job
// once, and Run returns when all have finished it.
class TWorkerPool {
 public:
  using TJob = std::function<void(std::int32_t worker)>;

  // Starts as many of the threads as the system gives, at least one
  // (std::system_error when it gives none).
  explicit TWorkerPool(std::int32_t threads);
  ~TWorkerPool();
  TWorkerPool(const TWorkerPool&) = delete;
  TWorkerPool& operator=(const TWorkerPool&) = delete;

  std::int32_t Threads() const { return static_cast<std::int32_t>(workers_.size()); }

  // Runs the job on every worker; meanwhile the calling thread calls
  // `waiting` at least every `every`.
  void Run(const TJob& job, const std::function<void()>& waiting, std::chrono::milliseconds every);

 private:
  void Work(std::int32_t worker);

  std::mutex lock_;
  std::condition_variable jobReady_, jobDone_;
  const TJob* job_ = nullptr;
  std::uint64_t round_ = 0;  // counts the jobs handed out
  std::int32_t running_ = 0;
  bool closing_ = false;
  std::vector<std::jthread> workers_;
};
