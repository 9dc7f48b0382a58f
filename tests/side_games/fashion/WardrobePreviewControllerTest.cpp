#include <gtest/gtest.h>

#include <cmath>

#include "app/config/WardrobeConfig.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "side_games/fashion/WardrobePreviewController.h"
#include "support/Harness.h"

namespace tilvane::side_games {
namespace {

class WardrobePreviewControllerTest : public ::testing::Test {
 protected:
  WardrobePreviewControllerTest() {
    object = &harness.Engine().CreateGameObject("Preview");
    preview = &object->AddComponent<WardrobePreviewController>();
    harness.RunFrames(1, 0.01f);
  }

  testing::Harness harness;
  engine::GameObject* object = nullptr;
  WardrobePreviewController* preview = nullptr;
};

TEST_F(WardrobePreviewControllerTest, HoldingARotateButtonTurnsAtTheButtonSpeedUntilPointerExit) {
  preview->StartButtonRotation(-preview->buttonRotationSpeed);
  harness.RunFor(1.0, 0.01f);
  EXPECT_NEAR(preview->CharacterYaw(), 180.0f, 0.5f) << "no braking while held";
  preview->StopButtonRotation();
  harness.RunFor(0.5, 0.01f);
  EXPECT_NEAR(preview->CharacterYaw(), 180.0f, 0.5f) << "pointer exit stops it at once";
}

TEST_F(WardrobePreviewControllerTest, AQuickReleaseKeepsSpinningWithBrakingAndARestedOneStops) {
  ASSERT_GT(engine::Screen::Width(), 0);
  const float pixels = static_cast<float>(engine::Screen::Width()) / 100.0f;

  preview->OnDragStart();
  preview->OnDrag(pixels);
  const float afterDrag = preview->CharacterYaw();
  EXPECT_NEAR(afterDrag, -10.0f, 0.01f) << "-1000 degrees per screen width";
  preview->OnDragStop();
  harness.RunFrames(1, 0.01f);
  const float speedAfterOneFrame = preview->RotationSpeed();
  EXPECT_LT(preview->CharacterYaw(), afterDrag) << "keeps spinning after the release";
  harness.RunFor(0.5, 0.01f);
  EXPECT_LT(std::abs(preview->RotationSpeed()), std::abs(speedAfterOneFrame)) << "and slows down";

  preview->OnDragStart();
  preview->OnDrag(pixels);
  harness.RunFor(0.2, 0.01f);
  preview->OnDragStop();
  EXPECT_EQ(preview->RotationSpeed(), 0.0f) << "rested more than 0.1 s before the release";
}

TEST_F(WardrobePreviewControllerTest, AnOutfitWithoutModelLeavesThePreviewAsItIs) {
  engine::GameObject& spawn = harness.Engine().CreateGameObject("Spawn");
  harness.Engine().CreateGameObject("Shown", &spawn.transform());
  preview->characterSpawnTransform = &spawn.transform();
  preview->StartButtonRotation(90.0f);
  harness.RunFor(0.5, 0.01f);
  app::WardrobeOutfit outfit;
  outfit.id = "no_model";
  preview->SetOutfit(outfit, true);
  EXPECT_NE(preview->CharacterYaw(), 0.0f) << "the rotation is not reset";
  EXPECT_EQ(spawn.transform().ChildCount(), 1);
}

}  // namespace
}  // namespace tilvane::side_games
