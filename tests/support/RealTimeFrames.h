// Frames for work that ends on other threads in real time (the HTTP client's workers, a server on
// loopback): each frame gives it a millisecond, for about five seconds at the most.
#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>
#include <utility>

#include "platform/async/Task.h"
#include "support/Harness.h"

namespace tilvane::testing {

inline bool RunUntilInRealTime(Harness& harness, const std::function<bool()>& done, int maxFrames = 5000) {
  return harness.RunUntil(
      [&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return done();
      },
      maxFrames);
}

// The task's result once it has ended; a task still running by then fails the test.
template <class T>
T FinishInRealTime(Harness& harness, async::Task<T> task) {
  EXPECT_TRUE(RunUntilInRealTime(harness, [&] { return task.IsCompleted(); }));
  return task.Result();
}

}  // namespace tilvane::testing
