/*
 * Slides one HUD item on each side out and back in, and checks what happens to a request that
 * comes at the wrong moment. A move-in asked too early is kept and runs after the next slide-out,
 * whereas a move-out during a slide-in is dropped. Harness time drives the slides, and the final
 * positions show which requests ran.
 */
#include <gtest/gtest.h>

#include "app/config/UIAnimationsConfig.h"
#include "level_scene/HudMoveHandler.h"
#include "level_scene/testing/PlayerDataTest.h"
#include "platform/di/Context.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/RectTransform.h"
#include "side_games/fashion/FashionHudController.h"

namespace tilvane::side_games {
namespace {

// One item on each side; a slide takes 0.5 s.
class FashionHudControllerTest : public level::testing::PlayerDataTest {
 protected:
  FashionHudControllerTest() {
    uiConfig.MetaHUDMoveOutAnimation.Duration = 0.5f;
    context.Container().Bind<level::HudMoveHandler>().FromInstance(handler);
    context.Container().Bind<storage::PlayerPrefsManager>().FromInstance(*prefs);
    context.Start();
    hudObject = &harness.Engine().CreateGameObject("FashionHud");
    right = &harness.Engine().CreateGameObject("Right", &hudObject->transform()).AddComponent<gui::RectTransform>();
    left = &harness.Engine().CreateGameObject("Left", &hudObject->transform()).AddComponent<gui::RectTransform>();
    hud = &hudObject->AddComponent<FashionHudController>();
    hud->rightSideObjects = {right};
    hud->leftSideObjects = {left};
    hud->rightSideOffset = 300.0f;
    hud->leftSideOffset = 200.0f;
    context.Container().Inject(*hud);
    harness.RunFrames(1);
  }
  // Runs before the members are destroyed, so the HUD goes while the handler and the container it
  // was injected from still exist.
  ~FashionHudControllerTest() override { harness.Engine().DestroyImmediate(*hudObject); }

  app::UIAnimationsConfig uiConfig;
  level::HudMoveHandler handler{uiConfig};
  di::Context context;
  engine::GameObject* hudObject = nullptr;
  gui::RectTransform* right = nullptr;
  gui::RectTransform* left = nullptr;
  FashionHudController* hud = nullptr;
};

TEST_F(FashionHudControllerTest, AMoveInAskedBeforeTheObjectsAreOutRunsRightAfterTheSlideOut) {
  hud->MoveInObjects();
  EXPECT_TRUE(hud->HasPendingMoveIn()) << "asked while inside";
  hud->MoveOutObjects();
  // 0.6 s covers the 0.5 s slide-out, after which the kept request starts; the second 0.6 s covers
  // the slide back in.
  harness.RunFor(0.6);
  EXPECT_FALSE(hud->HasPendingMoveIn()) << "ran after the slide-out";
  harness.RunFor(0.6);
  EXPECT_FALSE(hud->AreObjectsOut());
  EXPECT_FLOAT_EQ(right->anchoredPosition.x, 0.0f);
  EXPECT_FLOAT_EQ(left->anchoredPosition.x, 0.0f);
}

TEST_F(FashionHudControllerTest, AMoveOutDuringASlideInIsIgnoredAndTheHudEndsInside) {
  hud->MoveOutObjects();
  harness.RunFor(0.6);
  ASSERT_TRUE(hud->AreObjectsOut());
  EXPECT_FLOAT_EQ(right->anchoredPosition.x, 300.0f);
  // The offsets are set as positive distances; the left side applies its own with the sign
  // reversed, so both items move outwards.
  EXPECT_FLOAT_EQ(left->anchoredPosition.x, -200.0f);
  hud->MoveInObjects();
  harness.RunFor(0.2);
  // Comes 0.2 s into the 0.5 s slide-in. Had it been queued to run afterwards, the items would be
  // part of the way out at 0.8 s, when the positions are checked, and not at 0.
  hud->MoveOutObjects();
  harness.RunFor(0.6);
  EXPECT_FALSE(hud->AreObjectsOut());
  EXPECT_FLOAT_EQ(right->anchoredPosition.x, 0.0f);
  EXPECT_FLOAT_EQ(left->anchoredPosition.x, 0.0f);
}

}  // namespace
}  // namespace tilvane::side_games
