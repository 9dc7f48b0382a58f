#include <gtest/gtest.h>

#include <chrono>

#include "level_scene/testing/PlayerDataTest.h"
#include "live_events/FashionGameManager.h"
#include "platform/di/Context.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "side_games/fashion/FashionTimerController.h"
#include "ui/kit/TimerController.h"

namespace tilvane::side_games {
namespace {

class FashionTimerControllerTest : public level::testing::PlayerDataTest {
 protected:
  FashionTimerControllerTest() {
    context.Container().Bind<live_events::FashionGameManager>().FromInstance(fashion);
    context.Start();
  }

  ui::TimerController& MakeTimer(const char* name) {
    engine::GameObject& object = harness.Engine().CreateGameObject(name);
    object.AddComponent<gui::RectTransform>();
    auto& timer = object.AddComponent<ui::TimerController>();
    timer.remainedTimeText = &object.AddComponent<gui::Text>();
    return timer;
  }

  live_events::FashionGameManager fashion;
  di::Context context;
};

TEST_F(FashionTimerControllerTest, TheCountdownShowsEachRemainingTimeTheEventReportsFromItsStart) {
  ui::TimerController& timer = MakeTimer("Timer");
  auto& controller = timer.gameObject().AddComponent<FashionTimerController>();
  controller.timerController = &timer;
  context.Container().Inject(controller);
  ui::TimerController& reference = MakeTimer("Reference");
  harness.Frame();
  for (std::chrono::seconds left : {std::chrono::seconds(7200), std::chrono::seconds(5400), std::chrono::seconds(42)}) {
    fashion.RemainingTime.SetValue(left);
    reference.Setup(left);
    EXPECT_FALSE(timer.remainedTimeText->GetText().empty()) << left.count();
    EXPECT_EQ(timer.remainedTimeText->GetText(), reference.remainedTimeText->GetText()) << left.count();
  }
  engine::Destroy(timer.gameObject());
  harness.Frame();
  fashion.RemainingTime.SetValue(std::chrono::seconds(10));  // nothing listens any more
}

}  // namespace
}  // namespace tilvane::side_games
