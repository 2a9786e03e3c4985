#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "search/worker_pool.h"

namespace {

constexpr std::chrono::milliseconds kOften{5};

// Job after job, every worker runs each job exactly once, each under its
// own number, and Run returns only when all of them have finished it.
TEST(WorkerPool, EveryWorkerRunsEveryJobOnceBeforeRunReturns) {
  TWorkerPool pool(4);
  ASSERT_EQ(pool.Threads(), 4);
  for (std::int32_t round = 0; round < 200; ++round) {
    std::mutex lock;
    std::multiset<std::int32_t> ran;
    std::atomic<std::int32_t> finished{0};
    pool.Run(
        [&](std::int32_t worker) {
          if (round % 50 == 0) std::this_thread::sleep_for(std::chrono::milliseconds(worker));
          {
            const std::lock_guard guard(lock);
            ran.insert(worker);
          }
          ++finished;
        },
        [] {}, kOften);
    EXPECT_EQ(finished.load(), 4) << "round " << round;
    EXPECT_EQ(ran, (std::multiset<std::int32_t>{0, 1, 2, 3})) << "round " << round;
  }
}

// The caller looks after the limits while the workers are busy.
TEST(WorkerPool, CallerIsCalledBackWhileAJobRuns) {
  TWorkerPool pool(2);
  std::atomic<bool> release{false};
  std::int32_t callbacks = 0;
  pool.Run(
      [&](std::int32_t) {
        while (!release.load()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
      },
      [&] {
        if (++callbacks == 3) release = true;
      },
      kOften);
  EXPECT_GE(callbacks, 3);
}

TEST(WorkerPool, AlwaysHasAWorker) {
  TWorkerPool pool(0);
  std::atomic<std::int32_t> ran{0};
  pool.Run([&](std::int32_t) { ++ran; }, [] {}, kOften);
  EXPECT_EQ(pool.Threads(), 1);
  EXPECT_EQ(ran.load(), 1);
}

}  // namespace
