/*
 * Checks how the camera is moved and zoomed to frame a region of slots, at once and animated. The
 * fixture injects layout and presentation settings into a controller, hands it a camera, and the
 * tests compare the camera's position and orthographic size with worked values. Settings are
 * changed after the injection as well, and the controller is expected to follow them.
 */
#include "board_view/CameraController.h"

#include <gtest/gtest.h>

#include <vector>

#include "app/config/Match3PresentationParameters.h"
#include "board/model/data/LayoutsConfig.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "support/HarnessTest.h"

namespace tilvane::board_view {
namespace {

// A portrait screen of 1080 x 1920 pixels over a camera showing 10 units of height.
class CameraControllerTest : public testing::HarnessTest {
 protected:
  CameraControllerTest() {
    // The orthographic size is half the visible height, so 5 shows 10 units of height and 10 x
    // 1080 / 1920 = 5.625 units of width.
    engine::Screen::SetSize(1080, 1920);
    layouts.SlotSize = {1, 1};
    // Padding counts on both ends of an axis, so a region of 2 by 7 slots is framed as 3 by 8.
    layouts.BoardPadding = {0.5f, 0.5f};
    layouts.CameraScreenMinimumSize = {6, 6};
    presentation.cameraScaleOnRegionsAnimation = {.Duration = 0.4f};
    container.Bind<board::LayoutsConfig>().FromInstance(layouts);
    container.Bind<app::Match3PresentationParameters>().FromInstance(presentation);
    container.Inject(controller);
    controller.Camera = &engine::GameObject::Create("Camera").AddComponent<engine::Camera>();
    controller.Camera->orthographicSize = 5.0f;
  }

  board::LayoutsConfig layouts;
  app::Match3PresentationParameters presentation;
  di::DiContainer container;
  CameraController controller;
};

// Slot positions on our board are slot centres, so a region is centred on the middle of its slots. A slot
// taken to span [x, x + 1) would put that same middle half a slot further on: the region x 2..4, y 1..5 is
// centred at (3, 3) here, which is (3.5, 3.5) counted from the slots' corners.
TEST_F(CameraControllerTest, ARegionIsCentredOnTheMiddleOfItsSlotsWhereTheBoardPlacesThem) {
  struct Case {
    const char* name;
    std::vector<board::Int2> slots;
    float borderOffset;
    engine::Vector2 centre;
  };
  const Case cases[] = {
      {"x 2..4, y 1..5", {{2, 1}, {4, 5}, {3, 3}}, 0.0f, {3.0f, 3.0f}},
      {"one slot at the origin", {{0, 0}}, 0.0f, {0.0f, 0.0f}},
      {"with the board's border offset", {{2, 1}, {4, 5}}, 0.08f, {3.08f, 3.08f}},
  };
  auto& carrier = controller.Camera->transform();
  for (const Case& c : cases) {
    layouts.BorderOffset = c.borderOffset;
    // Every case starts from the same place, so a move that did nothing could not pass on the
    // result of the case before.
    carrier.SetPosition({0, 0, -10});
    int called = 0;
    controller.ChangeCameraViewPortToRegion(c.slots, false, [&] { ++called; });
    EXPECT_FLOAT_EQ(carrier.Position().x, c.centre.x) << c.name;
    EXPECT_FLOAT_EQ(carrier.Position().y, c.centre.y) << c.name;
    EXPECT_FLOAT_EQ(carrier.Position().z, -10.0f) << c.name << ": the depth stays";
    EXPECT_EQ(called, 1) << c.name;
  }
}

TEST_F(CameraControllerTest, AnAnimatedMoveReachesTheRegionAfterItsDelayAndThenCallsBack) {
  presentation.cameraMoveOnRegionsAnimation = {.Duration = 0.4f, .Delay = 0.2f};
  auto& carrier = controller.Camera->transform();
  carrier.SetPosition({0, 0, -10});
  int called = 0;
  // The first argument is the region's size and the second its first slot: three slots from x 4
  // have their middle at 4 + (3 - 1) / 2 = 5.
  controller.ChangeCameraPosition({3, 1}, {4, 0}, true, [&] { ++called; });
  // The move waits until 0.2 s and ends at 0.6 s. The checks at 0.15, 0.4 and 0.7 s see it
  // waiting, under way and finished.
  harness.RunFor(0.15);
  EXPECT_FLOAT_EQ(carrier.Position().x, 0.0f) << "still waiting";
  harness.RunFor(0.25);
  EXPECT_GT(carrier.Position().x, 0.0f);
  EXPECT_LT(carrier.Position().x, 5.0f);
  EXPECT_EQ(called, 0);
  harness.RunFor(0.3);
  EXPECT_FLOAT_EQ(carrier.Position().x, 5.0f) << "the middle of slots 4..6";
  EXPECT_EQ(called, 1);
}

// The minimum replaces the size only when both axes fall below it: 3 by 4 becomes 6 by 6, but 3 by
// 8 stays because its height is already enough. The zoom then follows the larger ratio of framed
// to visible size. For 3 by 8 that is 8 / 10 against 3 / 5.625, so the size becomes 5 x 0.8 = 4.
TEST_F(CameraControllerTest, ARegionSmallOnBothAxesIsFramedAtTheMinimumAndTheTighterAxisSetsTheZoom) {
  struct Case {
    engine::Vector2 slots;
    engine::Vector2 framed;
    float orthographicSize;
  };
  // Visible width is 5.625 units: (6, 6) is fitted by its width, (3, 8) by its height.
  const Case cases[] = {{{2, 3}, {6, 6}, 5.0f * 6.0f / 5.625f}, {{2, 7}, {3, 8}, 4.0f}, {{9, 9}, {10, 10}, 5.0f * 10.0f / 5.625f}};
  for (const Case& c : cases) {
    // Reset for each case, so that the zoom reached by the one before has no part in the result.
    controller.Camera->orthographicSize = 5.0f;
    controller.ChangeCameraZoom(c.slots, false);
    EXPECT_FLOAT_EQ(controller.CurrentBoardSize().x, c.framed.x) << c.slots.x << "x" << c.slots.y;
    EXPECT_FLOAT_EQ(controller.CurrentBoardSize().y, c.framed.y) << c.slots.x << "x" << c.slots.y;
    EXPECT_NEAR(controller.Camera->orthographicSize, c.orthographicSize, 1e-4f) << c.slots.x << "x" << c.slots.y;
  }
}

TEST_F(CameraControllerTest, AnAnimatedZoomScalesOverItsDuration) {
  // With no delay set, the size goes from 5 to 4 over 0.4 s: halfway at the first check, done at
  // the second.
  controller.ChangeCameraZoom({2, 7}, true);
  EXPECT_FLOAT_EQ(controller.Camera->orthographicSize, 5.0f);
  harness.RunFor(0.2);
  EXPECT_GT(controller.Camera->orthographicSize, 4.0f);
  EXPECT_LT(controller.Camera->orthographicSize, 5.0f);
  harness.RunFor(0.3);
  EXPECT_FLOAT_EQ(controller.Camera->orthographicSize, 4.0f);
}

}  // namespace
}  // namespace tilvane::board_view
