// The map camera on a portrait 720x1280 screen: a main camera of orthographic size 5 (a view of 5.625 by 10
// world units) with its boundary, move, zoom and motion components, clamped to a 40 by 40 box around the
// origin, and the scene's task data.
#pragma once
#include <gtest/gtest.h>

#include "app/config/DesignConfigs.h"
#include "app/config/UIConfig.h"
#include "app/services/MapData.h"
#include "meta/map/camera/CameraBoundary.h"
#include "meta/map/camera/CameraMotionController.h"
#include "meta/map/camera/CameraMoveController.h"
#include "meta/map/camera/CameraZoomController.h"
#include "meta/map/camera/ICameraStateHost.h"
#include "meta/map/tasks/TaskData.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Collider2D.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "support/HarnessTest.h"

namespace tilvane::meta::testing {

// Answers the motion component's questions about the game state from two plain flags, which a test
// flips between frames. Both start true, the state in which a follow goes on.
class FakeCameraStateHost final : public ICameraStateHost {
 public:
  bool IsInMapGameState() const override { return inMap; }
  bool IsInTaskState() const override { return inTask; }
  bool inMap = true;
  bool inTask = true;
};

// Builds a fresh camera for each test. The components point at the fixture's own config and data
// members, so a test can change those directly and the components see it.
class CameraTest : public tilvane::testing::HarnessTest {
 protected:
  CameraTest() {
    // The aspect is 720 / 1280 = 0.5625, so a size of 5 shows 5 units above and below the centre
    // and 5 * 0.5625 = 2.8125 to each side.
    engine::Screen::SetSize(720, 1280);
    // A static call, made before this test's camera gets its CameraBoundary, so that nothing held
    // by the class carries over from the test before.
    CameraBoundary::Reset();
    design.cameraMoveSpeed = 10.0f;
    // With linear easing a scripted move covers equal distances in equal times: 10 units take 1 s
    // and are half done at 0.5 s.
    design.cameraMovementEase = tween::Ease::Linear;
    ui.zoomSpeed = 4.0f;

    engine::GameObject& box = engine::GameObject::Create("Boundary");
    boundary = &box.AddComponent<engine::BoxCollider2D>();
    boundary->size = {40.0f, 40.0f};

    engine::GameObject& object = engine::GameObject::Create("Main Camera");
    // Lets a component on another object find this camera; the zoom test relies on it for a
    // controller whose object has no camera.
    object.SetTag("MainCamera");
    object.transform().SetPosition({0.0f, 0.0f, -10.0f});
    camera = &object.AddComponent<engine::Camera>();
    camera->orthographicSize = 5.0f;
    object.AddComponent<CameraBoundary>();
    move = &object.AddComponent<CameraMoveController>();
    move->taskData = &taskData;
    move->mapData = &mapData;
    move->cameraBoundary = boundary;
    zoom = &object.AddComponent<CameraZoomController>();
    zoom->taskData = &taskData;
    zoom->uiConfig = &ui;
    // Pinches reach the component through OnPinch alone, so touches that a drag test queues don't
    // change the zoom.
    zoom->readTouchPinch = false;
    motion = &object.AddComponent<CameraMotionController>();
    motion->taskData = &taskData;
    motion->designConfigs = &design;
    motion->stateHost = &host;
    harness.Frame();
    // Past the opening zoom-in, at the camera's own size.
    zoom->SetZoomAmount(5.0f);
    // The current and the ideal amount must agree, or the smoothing would go on changing the size
    // during a test and with it the limits the camera is clamped to.
    zoom->SetIdealZoomAmount(5.0f);
    harness.Frame();
  }

  engine::Vector3 At() const { return camera->transform().Position(); }

  app::DesignConfigs design;
  app::UIConfig ui;
  app::MapData mapData;
  TaskData taskData;
  FakeCameraStateHost host;
  engine::BoxCollider2D* boundary = nullptr;
  engine::Camera* camera = nullptr;
  CameraMoveController* move = nullptr;
  CameraZoomController* zoom = nullptr;
  CameraMotionController* motion = nullptr;
};

}  // namespace tilvane::meta::testing
