/*
 * Checks how CameraController turns a region's size in slots into a framed board size and an
 * orthographic camera size. The fixture supplies layout and animation settings through a
 * container, then each test calls ChangeCameraZoom and reads the results from the controller and
 * its camera. One test covers the immediate zoom, the other the animated one, where the harness
 * advances time.
 */
#include "level_scene/CameraController.h"

#include <gtest/gtest.h>

#include "app/config/Match3PresentationParameters.h"
#include "board/model/data/LayoutsConfig.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "support/HarnessTest.h"

namespace tilvane::level {
namespace {

// A portrait screen of 1080 x 1920 pixels over a camera showing 10 units of height.
class CameraControllerTest : public testing::HarnessTest {
 protected:
  // The settings are filled in before they are bound, and the controller is injected before any
  // test calls it. The camera is assigned by hand.
  CameraControllerTest() {
    engine::Screen::SetSize(1080, 1920);
    layouts.SlotSize = {1, 1};
    layouts.BoardPadding = {0.5f, 0.5f};
    layouts.CameraScreenMinimumSize = {6, 6};
    presentation.cameraScaleOnRegionsAnimation = {.Duration = 0.4f};
    container.Bind<board::LayoutsConfig>().FromInstance(layouts);
    container.Bind<app::Match3PresentationParameters>().FromInstance(presentation);
    container.Inject(controller);
    controller.Camera = &engine::GameObject::Create("Camera").AddComponent<engine::Camera>();
    controller.Camera->orthographicSize = 5.0f;
  }

  // The settings are declared before the container and controller, so they outlive both on
  // destruction.
  board::LayoutsConfig layouts;
  app::Match3PresentationParameters presentation;
  di::DiContainer container;
  CameraController controller;
};

// Padding adds 0.5 on each side, so 2x3 slots become (3, 4); both are under 6, giving (6, 6). 2x7
// becomes (3, 8) and stays so, because 8 exceeds the minimum. Of the sizes each axis needs, the
// larger wins: for (6, 6), height needs 3 but width needs about 5.33.
TEST_F(CameraControllerTest, ARegionSmallOnBothAxesIsFramedAtTheMinimumAndTheTighterAxisSetsTheZoom) {
  struct Case {
    engine::Vector2 slots;
    engine::Vector2 framed;
    float orthographicSize;
  };
  // Visible width is 5.625 units: (6, 6) is fitted by its width, (3, 8) by its height.
  const Case cases[] = {{{2, 3}, {6, 6}, 5.0f * 6.0f / 5.625f}, {{2, 7}, {3, 8}, 4.0f}, {{9, 9}, {10, 10}, 5.0f * 10.0f / 5.625f}};
  for (const Case& c : cases) {
    // Puts the starting zoom back so that no case depends on the one before.
    controller.Camera->orthographicSize = 5.0f;
    controller.ChangeCameraZoom(c.slots, false);
    EXPECT_FLOAT_EQ(controller.CurrentBoardSize().x, c.framed.x) << c.slots.x << "x" << c.slots.y;
    EXPECT_FLOAT_EQ(controller.CurrentBoardSize().y, c.framed.y) << c.slots.x << "x" << c.slots.y;
    EXPECT_NEAR(controller.Camera->orthographicSize, c.orthographicSize, 1e-4f) << c.slots.x << "x" << c.slots.y;
  }
}

TEST_F(CameraControllerTest, AnAnimatedZoomScalesOverItsDuration) {
  controller.ChangeCameraZoom({2, 7}, true);
  EXPECT_FLOAT_EQ(controller.Camera->orthographicSize, 5.0f);
  harness.RunFor(0.2);
  EXPECT_GT(controller.Camera->orthographicSize, 4.0f);
  EXPECT_LT(controller.Camera->orthographicSize, 5.0f);
  // Brings the total to 0.5 seconds, past the 0.4 second duration, so the zoom must have landed
  // exactly on its target of 8 / 2.
  harness.RunFor(0.3);
  EXPECT_FLOAT_EQ(controller.Camera->orthographicSize, 4.0f);
}

}  // namespace
}  // namespace tilvane::level
