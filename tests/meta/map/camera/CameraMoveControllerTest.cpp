/*
 * Checks how the move component clamps the camera, drags it and lets it glide. A target is clamped
 * against a box, either the component's own collider or, without one, that of the current ground
 * in mapData. The drag tests call the pointer handlers themselves, in the order start, dragging,
 * end, with events made up here; frames are run only where a glide or queued input needs them.
 */
#include <gtest/gtest.h>

#include <string>

#include "meta/map/camera/CameraFixture.h"
#include "meta/map/objects/GroundObjectController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/PointerHandlers.h"

namespace tilvane::meta {
namespace {

class CameraMoveControllerTest : public testing::CameraTest {
 protected:
  // A pointer event at a screen point, having moved by `delta` since the last one.
  static engine::PointerEventData At(engine::Vector2 screen, engine::Vector2 delta = {}) {
    // This At hides the fixture's At(), so the tests in this file read the camera's position from
    // its transform.
    engine::PointerEventData data;
    data.position = screen;
    data.delta = delta;
    data.dragging = true;
    return data;
  }
  // The middle of the 720 by 1280 screen, which shows the world's origin while the camera stands
  // at 0, 0.
  static constexpr engine::Vector2 Centre{360.0f, 640.0f};
  // The view is 10 units high over 1280 pixels, and the width gives the same ratio, 5.625 / 720. A
  // drag of 100 pixels is therefore 0.78125 units.
  static constexpr float UnitsPerPixel = 10.0f / 1280.0f;
};

TEST_F(CameraMoveControllerTest, ClampsEachAxisToTheBoxWithTheLowerEdgeWinningInANarrowBox) {
  struct Case {
    const char* name;
    engine::Vector2 boxSize;
    engine::Vector2 target;
    engine::Vector2 expected;
  };
  // In the narrow box the limits cross: the lower x limit is -2 + 2.8125 = 0.8125, the upper one 2
  // - 2.8125 = -0.8125. Targets 0 and -10 lie below the lower limit and end on it. Target 10 does
  // not, so the upper limit applies and gives -0.8125. Testing the upper limit first would change
  // the result for the middle target.
  const Case cases[] = {
      {"inside stays", {40, 40}, {3, -4}, {3, -4}},
      {"past the right and top edges", {40, 40}, {30, 30}, {20 - 2.8125f, 15}},
      {"past the left and bottom edges", {40, 40}, {-30, -30}, {-20 + 2.8125f, -15}},
      // Narrower and lower than the 5.625 by 10 view: the view's left and bottom edges sit on the box's.
      {"narrow box, target in the middle", {4, 6}, {0, 0}, {-2 + 2.8125f, -3 + 5}},
      {"narrow box, target left", {4, 6}, {-10, -10}, {-2 + 2.8125f, -3 + 5}},
      {"narrow box, target right", {4, 6}, {10, 10}, {2 - 2.8125f, 3 - 5}},
  };
  for (const Case& c : cases) {
    boundary->size = c.boxSize;
    // This Move takes effect at once, without a frame, and uses the box size set just before.
    move->Move(c.target);
    EXPECT_FLOAT_EQ(camera->transform().Position().x, c.expected.x) << c.name;
    EXPECT_FLOAT_EQ(camera->transform().Position().y, c.expected.y) << c.name;
    EXPECT_FLOAT_EQ(camera->transform().Position().z, -10.0f) << c.name;
  }
}

TEST_F(CameraMoveControllerTest, TheGroundsBoxBoundsTheCameraAndWithoutAGroundPositionsStayUnclamped) {
  // With no box of its own and no current ground yet, the component has nothing to clamp to and
  // hands positions back as they came.
  move->cameraBoundary = nullptr;
  const engine::Vector3 far{100.0f, -50.0f, -3.0f};
  EXPECT_FLOAT_EQ(move->ConstrainToMoveArea(far).x, 100.0f) << "between two grounds nothing clamps";
  move->Move({100.0f, -50.0f});
  EXPECT_FLOAT_EQ(camera->transform().Position().x, 100.0f);

  engine::GameObject& groundObject = engine::GameObject::Create("Ground");
  auto& ground = groundObject.AddComponent<GroundObjectController>();
  ground.mapData = &mapData;
  groundObject.transform().SetPosition({50.0f, 0.0f, 0.0f});
  ground.cameraMovementBoundary = &groundObject.AddComponent<engine::BoxCollider2D>();
  ground.cameraMovementBoundary->size = {20.0f, 20.0f};
  mapData.CurrentActiveGround = &ground;
  EXPECT_EQ(move->GetCameraBoundary(), ground.cameraMovementBoundary);
  const engine::Vector3 clamped = move->ConstrainToMoveArea(far);
  // The box is centred on the ground at x = 50, so its right edge is 60 and the camera stops at
  // 57.1875. The bottom edge is -10, which gives -10 + 5 = -5. The depth passes through unchanged.
  EXPECT_FLOAT_EQ(clamped.x, 60.0f - 2.8125f);
  EXPECT_FLOAT_EQ(clamped.y, -5.0f);
  EXPECT_FLOAT_EQ(clamped.z, -3.0f);

  engine::Destroy(groundObject);
  // Destroy takes effect at the end of a frame, so the ground is gone only after this one.
  harness.Frame();
  EXPECT_EQ(mapData.CurrentActiveGround, nullptr) << "a destroyed ground leaves no box behind";
}

TEST_F(CameraMoveControllerTest, ADragKeepsTheGrabbedGroundPointUnderTheFinger) {
  move->OnDragStart(At(Centre));
  // The camera moves against the finger: 100 pixels right takes it 0.78125 units left, and 50
  // pixels down takes it 0.390625 up.
  move->OnDragging(At({460.0f, 590.0f}, {100.0f, -50.0f}));
  EXPECT_FLOAT_EQ(camera->transform().Position().x, -100.0f * UnitsPerPixel);
  EXPECT_FLOAT_EQ(camera->transform().Position().y, 50.0f * UnitsPerPixel);
  const engine::Vector3 grabbed = camera->ScreenToWorldPoint({460.0f, 590.0f, 0.0f});
  EXPECT_NEAR(grabbed.x, 0.0f, 1e-5);
  EXPECT_NEAR(grabbed.y, 0.0f, 1e-5);
}

TEST_F(CameraMoveControllerTest, AFlingGlidesForASecondOnlyWhenItsLastDeltaIsFasterThanTwo) {
  struct Case {
    float lastDeltaPixels;
    bool glides;
    float startSpeed;
  };
  // The speed comes from the last pixel delta, capped at 5. A delta of 30 gives 5 and glides; 1.5
  // stays 1.5, below the threshold of 2, and the camera stops at once.
  for (const Case c : {Case{30.0f, true, 5.0f}, Case{1.5f, false, 1.5f}}) {
    // Brings the camera back to the origin, since the case before left it elsewhere.
    move->Move({0.0f, 0.0f});
    move->OnDragStart(At(Centre));
    move->OnDragging(At({Centre.x + c.lastDeltaPixels, Centre.y}, {c.lastDeltaPixels, 0.0f}));
    EXPECT_FLOAT_EQ(move->Velocity().Magnitude(), c.startSpeed) << c.lastDeltaPixels;
    move->OnDragEnd(At({Centre.x + c.lastDeltaPixels, Centre.y}));
    EXPECT_EQ(move->IsGliding(), c.glides) << c.lastDeltaPixels;
    const float before = camera->transform().Position().x;
    harness.RunFor(0.5);
    if (c.glides) {
      EXPECT_LT(camera->transform().Position().x, before) << "the glide carries on against the drag";
      // Together with the 0.5 s above this makes 1.1 s, just past the end of the glide.
      harness.RunFor(0.6);
      EXPECT_FALSE(move->IsGliding());
      EXPECT_NEAR(move->Velocity().Magnitude(), 0.0f, 1e-5) << "at rest after a second";
    } else {
      EXPECT_FLOAT_EQ(camera->transform().Position().x, before);
    }
  }
}

TEST_F(CameraMoveControllerTest, ASecondFingerDuringADragMakesUpdatesAndTheDragEndDoNothing) {
  move->OnDragStart(At(Centre));
  move->OnDragging(At({400.0f, 640.0f}, {40.0f, 0.0f}));
  const engine::Vector3 before = camera->transform().Position();

  harness.Engine().Input().QueuePointer(engine::PointerPhase::Down, {100.0f, 100.0f}, 0);
  harness.Engine().Input().QueuePointer(engine::PointerPhase::Down, {600.0f, 900.0f}, 1);
  // Queued touches are counted only once a frame has processed them, hence the assertion before
  // the test goes on.
  harness.Frame();
  ASSERT_EQ(engine::Input::TouchCount(), 2);
  move->OnDragging(At({500.0f, 640.0f}, {100.0f, 0.0f}));
  // The 40-pixel delta from the one-finger part is fast enough to glide, so it is the second
  // finger that prevents it.
  move->OnDragEnd(At({500.0f, 640.0f}));
  EXPECT_FLOAT_EQ(camera->transform().Position().x, before.x);
  EXPECT_FALSE(move->IsGliding());
}

TEST_F(CameraMoveControllerTest, LockedOrInactiveTheCameraIgnoresDrags) {
  taskData.IsCameraLocked = true;
  move->OnDragStart(At(Centre));
  move->OnDragging(At({460.0f, 640.0f}, {100.0f, 0.0f}));
  EXPECT_FLOAT_EQ(camera->transform().Position().x, 0.0f);

  // Unlocked again so that `active` alone can stop the second drag.
  taskData.IsCameraLocked = false;
  move->active = false;
  move->OnDragStart(At(Centre));
  move->OnDragging(At({460.0f, 640.0f}, {100.0f, 0.0f}));
  EXPECT_FLOAT_EQ(camera->transform().Position().x, 0.0f);
}

}  // namespace
}  // namespace tilvane::meta
