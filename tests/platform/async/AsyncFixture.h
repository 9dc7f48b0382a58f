// Drives frames by hand: each frame advances the engine time, then runs the scheduler as the loop would.
#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "platform/async/Scheduler.h"
#include "platform/core/Time.h"

namespace tilvane::async {

class AsyncFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    core::Time::Reset();
    Scheduler::Main().Reset();
  }
  void TearDown() override {
    Scheduler::Main().Reset();
    core::Time::Reset();
  }

  static void Frame(float dt = 0.1f) {
    core::Time::BeginFrame(dt);
    Scheduler::Main().Update();
  }
  static void Frames(int count, float dt = 0.1f) {
    for (int i = 0; i < count; ++i) Frame(dt);
  }
  // For results that come from other threads: frames until the condition holds or about five seconds pass.
  static bool FramesUntil(const std::function<bool()>& condition) {
    for (int i = 0; i < 5000 && !condition(); ++i) {
      Frame(0.001f);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return condition();
  }
};

// Counts how many times it was destroyed, to see that a coroutine frame was freed.
struct DestructionProbe {
  int* count;
  explicit DestructionProbe(int* c) : count(c) {}
  DestructionProbe(const DestructionProbe&) = delete;
  ~DestructionProbe() { ++*count; }
};

}  // namespace tilvane::async
