// An engine driven frame by frame; the frame also resumes the main scheduler's tasks.
#pragma once
#include <gtest/gtest.h>

#include "platform/async/Scheduler.h"
#include "platform/core/Time.h"
#include "support/Harness.h"

namespace tilvane::app {

class ServicesFixture : public ::testing::Test {
 protected:
  ServicesFixture() { async::Scheduler::Main().Reset(); }
  ~ServicesFixture() override { async::Scheduler::Main().Reset(); }

  void Frame(float dt = testing::Harness::kFrame) {
    harness.Frame(dt);
  }
  void Frames(int count, float dt = testing::Harness::kFrame) {
    for (int i = 0; i < count; ++i) Frame(dt);
  }

  testing::Harness harness;
};

}  // namespace tilvane::app
