/*
 * Pins down the order of work within a frame: component Update, coroutines waiting for the next
 * frame, LateUpdate, then tweens. A component, a coroutine and a tween setter write to one shared
 * log, whose order is compared. A second test checks that destroying an object also ends the
 * tweens that target its transform.
 */
#include <string>
#include <vector>

#include "platform/async/Task.h"
#include "platform/async/Waits.h"
#include "platform/engine/Engine.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/TweenManager.h"
#include "support/HarnessTest.h"

namespace tilvane::engine {
namespace {

using testing::HarnessTest;

class Marker : public Component {
 public:
  explicit Marker(std::vector<std::string>& log) : _log(log) {}

 protected:
  void Update() override { _log.push_back("Update"); }
  void LateUpdate() override { _log.push_back("LateUpdate"); }

 private:
  std::vector<std::string>& _log;
};

async::Task<> Routine(std::vector<std::string>& log) {
  co_await async::NextFrame();
  log.push_back("Routine");
}

TEST_F(HarnessTest, RoutinesResumeBetweenUpdateAndLateUpdateAndTweensRunAfter) {
  std::vector<std::string> log;
  auto& go = GameObject::Create("M");
  go.AddComponent<Marker>(log);
  harness.RunFrames(1);
  log.clear();
  auto task = Routine(log);
  float value = 0.0f;
  tween::To<float>([&] { return value; }, [&](float v) {
    value = v;
    log.push_back("Tween");
  }, 1.0f, 0.5f);
  harness.RunFrames(1);
  ASSERT_GE(log.size(), 4u);
  EXPECT_EQ(log[0], "Update");
  EXPECT_EQ(log[1], "Routine");
  EXPECT_EQ(log[2], "LateUpdate");
  EXPECT_EQ(log[3], "Tween");
  EXPECT_TRUE(task.IsCompleted());
  log.clear();
  // The marker holds a reference to the local log, so it has to be gone before the test returns.
  Destroy(go);
  harness.RunFrames(1);
}

TEST_F(HarnessTest, DestroyingATweenTargetKillsItsTweens) {
  auto& go = GameObject::Create("Moving");
  int steps = 0;
  tween::To<float>([&] { return 0.0f; }, [&](float) { ++steps; }, 1.0f, 10.0f).SetTarget(&go.transform());
  harness.RunFrames(2);
  const int before = steps;
  Destroy(go);
  harness.RunFrames(3);
  // One more step is allowed, since the tween may still run in the frame at whose end the object
  // goes.
  EXPECT_LE(steps, before + 1);
  EXPECT_EQ(tween::TweenManager::Instance().ActiveCount(), 0);
}

}  // namespace
}  // namespace tilvane::engine
