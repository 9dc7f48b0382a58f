// Fresh time and tween manager for each test, and a frame driver.
#pragma once
#include <gtest/gtest.h>

#include "platform/core/Time.h"
#include "platform/tween/Tweens.h"

namespace tilvane::tween::testing {

class TweenFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    core::Time::Reset();
    TweenManager::Instance().Reset();
  }
  void TearDown() override {
    TweenManager::Instance().Reset();
    core::Time::Reset();
  }

  static void Frame(float dt) {
    core::Time::BeginFrame(dt);
    TweenManager::Instance().Update();
  }
  static void Frames(int count, float dt) {
    for (int i = 0; i < count; ++i) Frame(dt);
  }

  // A float the tweens read and write, as a component's field would be.
  Tween FloatTo(float& value, float end, float duration) {
    return To<float>([&value] { return value; }, [&value](float v) { value = v; }, end, duration)
        .SetEase(Ease::Linear);
  }
};

}  // namespace tilvane::tween::testing
