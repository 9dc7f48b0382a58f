// The scripted driver's view of a level being played.
#include "driver/LevelSceneDriver.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/composition/GameRoot.h"
#include "board/model/core/CoreSceneState.h"
#include "board/model/core/SessionDataContainer.h"
#include "board/model/core/TargetData.h"
#include "board/model/core/TargetTracker.h"
#include "driver/ScriptDriver.h"
#include "level_scene/CoreSceneStateManager.h"
#include "level_scene/scene/CoreGameScene.h"
#include "platform/di/Context.h"
#include "platform/di/DiContainer.h"
#include "support/Harness.h"

namespace tilvane::driver {
namespace {

using Json = nlohmann::json;

// Drives the goal through its tracker instead of playing moves, then checks both places where the
// state reply reports it: what is left under "level", and gathered against total under "board".
TEST(LevelSceneDriverTest, AGoalGatheredPastItsAmountShowsNothingLeftAndAllOfItGathered) {
  testing::Harness harness;
  std::ostringstream out;
  ScriptDriver driver(harness.Engine(), out);
  app::GameRoot::RegisterTemplates();
  app::GameRoot root{harness.Engine()};
  root.Start();
  // The lambda holds root by reference, so it may be called only while root is alive.
  AddLevelScene(driver, [&root] { return &root; });
  di::Context& scene = level::CoreGameScene::Build(root.RootContext());
  ASSERT_TRUE(harness.RunUntil(
      [&] { return scene.Container().Resolve<level::CoreSceneStateManager>().CurrentState() == board::CoreSceneState::Board; },
      600));
  // A reference to the first tracker, so the decrements below change the session's own goal, the
  // one expected at goals[0].
  board::TargetTracker& goal =
      *scene.Container().Resolve<board::SessionDataContainer>().GetData<board::session::TargetData>().TargetTrackers.front();
  // A carpet that goes on spreading gathers on past the goal's amount.
  const std::int32_t total = goal.TotalRemainingAmount();
  // With a total of 20 this runs 34 times; plain subtraction would report -14 left and 34
  // gathered, where 0 and 20 are expected.
  for (std::int32_t i = 0; i < total + 14; ++i) goal.DecreaseRemainingTarget();

  // Only one command is sent, because the parse below takes everything in out as a single JSON
  // value.
  driver.HandleLine(R"({"cmd":"state"})", 1);
  const Json state = Json::parse(out.str());
  EXPECT_EQ(state["level"]["goals"][0]["remaining"], 0) << state["level"];
  EXPECT_EQ(state["board"]["goals"][0]["gathered"], total) << state["board"]["goals"];
  EXPECT_EQ(state["board"]["goals"][0]["total"], total);
  // The scene was built on root's context, so it is ended before root is destroyed.
  level::CoreGameScene::End();
  level::CoreGameScene::EndRetired();
}

}  // namespace
}  // namespace tilvane::driver
