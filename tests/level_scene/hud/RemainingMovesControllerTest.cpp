/*
 * Checks the moves counter against live level data: its text follows each change of the remaining
 * moves, and its low-moves warning pulses scale, rotation and colour. Make builds the view by hand
 * and injects it from the board scope's container, and tests then drive it by setting the moves
 * through Level().
 */
#include "level_scene/hud/RemainingMovesController.h"

#include <gtest/gtest.h>

#include "app/services/CoroutineHandler.h"
#include "board/model/core/LevelData.h"
#include "board/model/core/SessionDataContainer.h"
#include "board/model/data/AnimationsConfig.h"
#include "board/testing/BoardTestScope.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "support/HarnessTest.h"

namespace tilvane::level {
namespace {

class RemainingMovesControllerTest : public tilvane::testing::HarnessTest {
 protected:
  RemainingMovesControllerTest() {
    // The 0.5 is the time of one leg of the pulse in seconds and the 1.2 its largest scale, as the
    // warning test below measures.
    animations.LowMoveAnimation = {0.5f, 0.0f, 1.2f, tween::Ease::Linear};
    routines = &engine::GameObject::Create("Routines").AddComponent<app::CoroutineHandler>();
    scope.Container().Bind<board::AnimationsConfig>().FromInstance(animations);
    scope.Container().Bind<app::CoroutineHandler>().FromInstance(*routines);
  }

  RemainingMovesController& Make() {
    auto& go = engine::GameObject::Create("Moves");
    go.AddComponent<gui::RectTransform>();
    text = &go.AddComponent<gui::Text>();
    auto& view = go.AddComponent<RemainingMovesController>();
    // Has to be set before Inject, which already writes the current moves: the first test reads
    // \"25\" without running a frame.
    view.remainingMovesText = text;
    scope.Container().Inject(view);
    return view;
  }
  board::LevelData& Level() { return scope.Get<board::SessionDataContainer>().GetData<board::LevelData>(); }

  board::AnimationsConfig animations;
  app::CoroutineHandler* routines = nullptr;
  gui::Text* text = nullptr;
  // Declared last so that its container is destroyed before the animation settings bound into it.
  board::testing::BoardTestScope scope;
};

TEST_F(RemainingMovesControllerTest, ShowsTheMovesAtOnceOnEveryChangeAndStopsFollowingWhenDestroyed) {
  Level().SetRemainingMoves(25);
  RemainingMovesController& view = Make();
  EXPECT_EQ(text->GetText(), "25");
  Level().SetRemainingMoves(24);
  EXPECT_EQ(text->GetText(), "24");
  harness.RunFrames(5);
  EXPECT_EQ(text->GetText(), "24");

  // After this the level data outlives the view, so a subscription left behind would write to a
  // destroyed text on the next change.
  harness.Engine().DestroyImmediate(view.gameObject());
  Level().SetRemainingMoves(3);  // nothing left to write to
}

TEST_F(RemainingMovesControllerTest, LowMovesWarningPulsesBackAndForthWithoutEnd) {
  Level().SetRemainingMoves(2);
  RemainingMovesController& view = Make();
  // White is where the pulse starts, so a green channel near 0 half a second later shows that the
  // warning colour was reached.
  text->color = engine::Color::White();
  view.warningColor = {1.0f, 0.0f, 0.0f, 1.0f};
  view.ShowLowMoveAnimation();
  harness.RunFor(0.5);
  EXPECT_NEAR(text->transform().LocalScale().x, 1.2f, 0.05f);
  EXPECT_NEAR(text->transform().LocalRotation(), 12.0f, 0.5f);
  EXPECT_NEAR(text->color.g, 0.0f, 0.05f);
  harness.RunFor(0.5);
  EXPECT_NEAR(text->transform().LocalScale().x, 1.0f, 0.05f);
  // 6.25 seconds in all. A full pulse takes 1 second, so this is 0.25 into a leg of 0.5, halfway
  // from 1.0 to 1.2 on a linear ease: 1.1. A pulse that had stopped would rest at an end value
  // instead.
  harness.RunFor(5.25);
  EXPECT_NEAR(text->transform().LocalScale().x, 1.1f, 0.05f);
}

}  // namespace
}  // namespace tilvane::level
