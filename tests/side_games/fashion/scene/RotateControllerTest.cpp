/*
 * Drags a pointer across a small scene and checks whether the drag turns the character or scrolls
 * the camera. The first press decides: begun on the character, the drag turns it and counter-turns
 * the variation buttons; begun elsewhere, it moves the camera. Steps are measured from where the
 * last step was taken, with at most one in a frame. A release turns everything back, and while the
 * scene data locks rotation no input is noticed at all.
 */
#include <gtest/gtest.h>

#include "meta/map/camera/CameraController.h"
#include "platform/di/Context.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Collider2D.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Screen.h"
#include "side_games/fashion/FashionSceneData.h"
#include "side_games/fashion/scene/RotateController.h"
#include "support/Harness.h"

namespace tilvane::side_games {
namespace {

// The character stands at the screen's centre, 2 by 2 world units; one step per 20 pixels, 0.2 of y each.
class RotateControllerTest : public ::testing::Test {
 protected:
  RotateControllerTest() {
    // Fixes the centre at (540, 960), the point from which the Pointer helper counts its offsets.
    engine::Screen::SetSize(1080, 1920);
    engine::GameObject& camera = harness.Engine().CreateGameObject("Main Camera");
    camera.SetTag("MainCamera");
    auto& cam = camera.AddComponent<engine::Camera>();
    cameraController = &camera.AddComponent<meta::CameraController>();
    cameraController->cam = &cam;
    character = &harness.Engine().CreateGameObject(RotateController::RotatableObjectName);
    // The collider is what a press on the character can hit; without one there would be nothing to
    // tell it from a press beside it.
    character->AddComponent<engine::BoxCollider2D>().size = {2, 2};
    button = &harness.Engine().CreateGameObject("VariationButton");
    engine::GameObject& host = harness.Engine().CreateGameObject("Rotate");
    // Kept inactive until the fields and services are filled in, so the controller does not start
    // half set up.
    host.SetActive(false);
    rotate = &host.AddComponent<RotateController>();
    rotate->rotationalObjects = {&character->transform()};
    rotate->variationButtons = {&button->transform()};
    rotate->fullRotationRange = 100.0f;
    // 20 pixels out of a range of 100 give the 0.2 of y that one step turns.
    rotate->rotationThreshold = 20.0f;
    rotate->rotateBackAnimation.Duration = 0.3f;
    // Shorter than the 0.1 seconds the scroll test waits after each move, so one scroll ends
    // before the next begins.
    rotate->cameraScrollAnim.Duration = 0.05f;
    context.Container().Bind<FashionSceneData>().FromInstance(scene);
    context.Container().Bind<meta::CameraController>().FromInstance(*cameraController);
    context.Start();
    context.Container().Inject(*rotate);
    host.SetActive(true);
    harness.RunFrames(1);
  }
  // The offset is from the screen's centre, not from the previous pointer position. Running one
  // frame per event matters too: two moves queued for the same frame could not make two steps.
  void Pointer(engine::PointerPhase phase, float dx) {
    harness.Engine().Input().QueuePointer(phase, {540.0f + dx, 960.0f});
    harness.RunFrames(1);
  }
  // Reads the y component of the local quaternion, so 0.2 is not an angle in degrees.
  float CharacterY() { return LocalQuaternion::Of(character->transform()).value.y; }
  float ButtonY() { return LocalQuaternion::Of(button->transform()).value.y; }

  testing::Harness harness;
  FashionSceneData scene;
  di::Context context;
  meta::CameraController* cameraController = nullptr;
  engine::GameObject* character = nullptr;
  engine::GameObject* button = nullptr;
  RotateController* rotate = nullptr;
};

TEST_F(RotateControllerTest, ADragOnTheCharacterStepsOncePerFrameFromTheLastStepAndKeepsTurningItOffIt) {
  Pointer(engine::PointerPhase::Down, 0);
  Pointer(engine::PointerPhase::Move, 70);  // three and a half thresholds in one frame
  EXPECT_FLOAT_EQ(CharacterY(), -0.2f) << "one step to the right";
  EXPECT_FLOAT_EQ(ButtonY(), 0.2f) << "the buttons turn the other way";
  // The pointer rests 70 pixels from the press, still over the threshold, but the step moved the
  // reference point to 70, so the distance is now 0.
  harness.RunFrames(1);
  EXPECT_FLOAT_EQ(CharacterY(), -0.2f) << "measured from the last step's position, not the press";
  Pointer(engine::PointerPhase::Move, 85);
  EXPECT_FLOAT_EQ(CharacterY(), -0.2f) << "15 pixels since the step";
  // 400 is 330 pixels past the last step, many thresholds, and still makes a single step in this
  // frame.
  Pointer(engine::PointerPhase::Move, 400);  // far off the character
  EXPECT_FLOAT_EQ(CharacterY(), -0.4f) << "the drag keeps turning what it first turned";
  // 30 pixels back from 400 is over the threshold in the other direction, so one step is undone.
  Pointer(engine::PointerPhase::Move, 370);
  EXPECT_FLOAT_EQ(CharacterY(), -0.2f) << "a step to the left";

  Pointer(engine::PointerPhase::Up, 370);
  EXPECT_FLOAT_EQ(ButtonY(), 0.0f) << "the buttons snap back";
  // The rotate-back lasts 0.3 seconds, so it has ended by now.
  harness.RunFor(0.4);
  EXPECT_NEAR(CharacterY(), 0.0f, 1e-6f) << "the character tweens back";
  EXPECT_FALSE(rotate->IsTouching());
}

TEST_F(RotateControllerTest, ADragBegunOffTheCharacterScrollsTheCameraEvenOverIt) {
  Pointer(engine::PointerPhase::Down, 400);
  // 400 to 370 is 30 pixels, enough for one scroll step; the move to 0 below is 370 pixels and
  // again makes only one.
  Pointer(engine::PointerPhase::Move, 370);
  harness.RunFor(0.1);
  // Offset 0 is the middle of the character, but the drag began off it and so goes on scrolling.
  Pointer(engine::PointerPhase::Move, 0);
  harness.RunFor(0.1);
  EXPECT_FLOAT_EQ(CharacterY(), 0.0f) << "the character is not turned";
  // Dragging left moves the camera towards positive x.
  EXPECT_NEAR(cameraController->transform().LocalPosition().x, 1.0f, 1e-4f) << "two steps of 0.5 to the left";
  Pointer(engine::PointerPhase::Up, 0);
}

TEST_F(RotateControllerTest, WithLockRotationNothingIsSeenNotEvenARelease) {
  Pointer(engine::PointerPhase::Down, 0);
  // One step, so the character stands at -0.2 and the drag is under way when the lock is set.
  Pointer(engine::PointerPhase::Move, 30);
  ASSERT_TRUE(rotate->IsTouching());
  scene.LockRotation = true;
  // The release passes in a frame when the controller is locked and is not delivered again later,
  // so the touch stays open.
  Pointer(engine::PointerPhase::Up, 30);
  EXPECT_TRUE(rotate->IsTouching()) << "the release went unseen";
  EXPECT_FLOAT_EQ(CharacterY(), -0.2f) << "no rotate-back either";
  scene.LockRotation = false;
  // A new press and release at one spot add no step, but this release is seen and ends the turn
  // left over from before.
  Pointer(engine::PointerPhase::Down, 30);
  Pointer(engine::PointerPhase::Up, 30);
  harness.RunFor(0.4);
  EXPECT_NEAR(CharacterY(), 0.0f, 1e-6f) << "a later release rotates back";
}

}  // namespace
}  // namespace tilvane::side_games
