/*
 * Follows the card that announces a new task, from ShowTask to its removal, by running the
 * engine's frames. The catalogue holds task 9 alone, so 9 takes the whole animated path and 99 the
 * path of a task without a model. ShowTask's callback marks the moment the script may go on, and
 * the tests use it to check that the card has gone by then.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "MapFeatureFakes.h"
#include "app/config/BuildConfigs.h"
#include "app/services/LogHelper.h"
#include "meta/flow/MetaSceneTemplates.h"
#include "meta/flow/NewTaskCanvasController.h"
#include "meta/flow/NewTaskCardManager.h"
#include "meta/map/tasks/TaskContainer.h"
#include "meta/map/tasks/TaskModelManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "ui/kit/UIKitFixture.h"

namespace tilvane::meta {
namespace {

// The shipped card template over a catalogue with task 9, in a kit wired as the game's.
class NewTaskCardTest : public ui::UIKitFixture {
 protected:
  NewTaskCardTest() {
    app::LogHelper::SetSink([this](core::LogLevel, std::string_view message) { log.emplace_back(message); });
    TaskModel nine;
    nine.number = 9;
    nine.iconSprite = "Map/Map0/Gazebo_After";
    catalogue.taskModelVersions.push_back({9, {{"", nine}}});
    build.lastTaskLimit = 100;
    // The templates are registered first, because the factory binding below takes the card's
    // template out of prefabs.
    RegisterMetaSceneTemplates(prefabs);
    container.Bind<TaskManager>().FromInstance(tasks);
    container.Bind<NewTaskCardManager>().AsSingle();
    container.BindFactory<NewTaskCanvasController::Factory>().FromComponentInNewTemplate(prefabs.newTaskCanvas);
    Initialize();
    cards = &container.Resolve<NewTaskCardManager>();
  }
  // The sink set in the constructor captures this fixture, so it must not stay in place after the
  // fixture is gone.
  ~NewTaskCardTest() override { app::LogHelper::SetSink({}); }

  // Looks the card up afresh at each call, inactive ones included. A card already marked for
  // destruction counts as gone, though the engine may still list it.
  NewTaskCanvasController* Card() {
    for (NewTaskCanvasController* card : harness.Engine().FindObjectsOfType<NewTaskCanvasController>(true))
      if (!card->gameObject().IsDestroying()) return card;
    return nullptr;
  }

  TaskContainer catalogue;
  app::BuildConfigs build;
  TaskModelManager models{&catalogue, &build, [] { return std::string(); }};
  fixtures::ChoiceRecordingTaskManager tasks{&models};
  NewTaskCardManager* cards = nullptr;
  std::vector<std::string> log;
};

TEST_F(NewTaskCardTest, TheCardSlidesInFliesToItsTargetAndIsGoneBeforeTheScriptGoesOn) {
  std::vector<bool> cardAliveAtCompletion;
  cards->ShowTask(9, [&] { cardAliveAtCompletion.push_back(Card() != nullptr); });
  NewTaskCanvasController* card = Card();
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(card->taskIcon->sprite, "Map/Map0/Gazebo_After");
  EXPECT_FALSE(card->taskSecondIcon->gameObject().ActiveSelf()) << "a task without a second icon shows none";
  for (auto [rect, inside] : {std::pair{card->taskCard, card->CardInsidePosition()},
                              std::pair{card->taskListButton, card->ButtonInsidePosition()}}) {
    // Both parts start to the left at their final height: a place at x 200 would be entered from
    // -300.
    EXPECT_FLOAT_EQ(rect->anchoredPosition.x, inside.x - 500.0f) << "waits 500 left of its place";
    EXPECT_FLOAT_EQ(rect->anchoredPosition.y, inside.y);
  }

  // The extra 0.05 seconds carries the run past the end of the slide, so the exact final position
  // can be compared.
  harness.RunFor(animations.newTaskCardAnimation.Duration + 0.05);
  EXPECT_FLOAT_EQ(card->taskCard->anchoredPosition.x, card->CardInsidePosition().x) << "slid in";
  EXPECT_FLOAT_EQ(card->taskListButton->anchoredPosition.x, card->ButtonInsidePosition().x);

  // The card flies off shrinking; the button shakes only once it has gone.
  gui::RectTransform* button = card->taskListButton;
  bool buttonShookBeforeCardShrank = false;
  ASSERT_TRUE(harness.RunUntil([&] {
    // The condition runs repeatedly during the flight, so a button that changes scale while the
    // card is still visible is caught even if it is back at 1 by the end.
    if (std::abs(button->transform().LocalScale().x - 1.0f) > 1e-4f && card->taskCard->transform().LocalScale().x > 1e-4f)
      buttonShookBeforeCardShrank = true;
    return card->taskCard->transform().LocalScale().x <= 1e-4f;
  }, 600));
  EXPECT_FALSE(buttonShookBeforeCardShrank);
  harness.Frame();
  const engine::Vector2 at = card->taskCard->ScreenCenter();
  const engine::Vector2 target = card->cardMovementTarget->ScreenCenter();
  EXPECT_NEAR(at.x, target.x, 1.0f) << "the card ends on its target";
  EXPECT_NEAR(at.y, target.y, 1.0f);
  EXPECT_TRUE(cardAliveAtCompletion.empty()) << "the script waits for the button";

  ASSERT_TRUE(harness.RunUntil([&] { return !cardAliveAtCompletion.empty(); }, 600));
  // Another second gives a repeated completion time to show. The single false then proves two
  // things: one call, and no card alive when it came.
  harness.RunFor(1.0);
  EXPECT_EQ(cardAliveAtCompletion, std::vector<bool>{false}) << "completed once, after the card had gone";
}

TEST_F(NewTaskCardTest, ATaskWithoutAModelLetsTheScriptGoOnAtOnce) {
  int completions = 0;
  // No frame is run between the call and the check, so the callback must come from within ShowTask
  // itself.
  cards->ShowTask(99, [&] { ++completions; });
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(Card(), nullptr);
  EXPECT_NE(std::find(log.begin(), log.end(), "Show task card step failed!"), log.end());
}

}  // namespace
}  // namespace tilvane::meta
