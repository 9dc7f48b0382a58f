/*
 * Checks that the level canvas moves its side panels outwards by a set offset, the right-hand ones
 * towards higher x and the left-hand ones towards lower x. The test places the panels, calls
 * MoveOutObjects once and samples their positions while the harness advances time.
 */
#include "level_scene/hud/CoreSceneCanvasController.h"

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/gui/RectTransform.h"
#include "support/HarnessTest.h"

namespace tilvane::level {
namespace {

class CoreSceneCanvasControllerTest : public tilvane::testing::HarnessTest {};

// The side panels of the level canvas leave the screen sideways when a won board goes.
TEST_F(CoreSceneCanvasControllerTest, SidePanelsSlideOutToTheirOwnSidesOverASecond) {
  auto& canvas = engine::GameObject::Create("Canvas");
  canvas.AddComponent<gui::RectTransform>();
  auto panel = [&](const char* name, float x) {
    auto& go = engine::GameObject::Create(name, &canvas.transform());
    auto& rect = go.AddComponent<gui::RectTransform>();
    go.transform().SetPosition({x, 4.0f, 0.0f});
    return &rect;
  };
  auto& view = canvas.AddComponent<CoreSceneCanvasController>();
  // The empty slot must be skipped without stopping the panel after it.
  view.rightSideObjects = {panel("Goals", 2.0f), nullptr, panel("Boosters", 3.0f)};
  view.leftSideObjects = {panel("Moves", -2.0f)};
  view.sideObjectsOffset = 6.0f;
  view.MoveOutObjects();

  harness.RunFor(0.5);
  const float halfway = view.rightSideObjects[0]->transform().Position().x;
  EXPECT_GT(halfway, 2.0f);
  EXPECT_LT(halfway, 8.0f);
  harness.RunFor(0.6);
  // After 1.1 s the move is over: 2 + 6 = 8, 3 + 6 = 9 and -2 - 6 = -8.
  EXPECT_NEAR(view.rightSideObjects[0]->transform().Position().x, 8.0f, 1e-3f);
  EXPECT_NEAR(view.rightSideObjects[2]->transform().Position().x, 9.0f, 1e-3f);
  EXPECT_NEAR(view.leftSideObjects[0]->transform().Position().x, -8.0f, 1e-3f);
  EXPECT_NEAR(view.leftSideObjects[0]->transform().Position().y, 4.0f, 1e-3f) << "only sideways";
}

}  // namespace
}  // namespace tilvane::level
