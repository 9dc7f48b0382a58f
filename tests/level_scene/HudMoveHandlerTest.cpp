/*
 * Slides two groups of HUD items out and back, and checks where they stand after simulated time
 * has run. The handler measures the items' places on the first slide out and works from that
 * measure until it is refilled, so the order of calls matters. Destroyed items stay in the lists
 * as empty entries that must be skipped.
 */
#include "level_scene/HudMoveHandler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/config/UIAnimationsConfig.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/RectTransform.h"
#include "support/HarnessTest.h"

namespace tilvane::level {
namespace {

class HudMoveHandlerTest : public testing::HarnessTest {
 protected:
  // A linear quarter of a second makes the way predictable: an item bound for 40 is near 20 after
  // 0.125 seconds.
  HudMoveHandlerTest() { config.MetaHUDMoveOutAnimation = {0.25f, 0.0f, 1.0f, tween::Ease::Linear}; }

  // Items standing at x = start, start + 10, ...
  HudMoveHandler::Items Make(const char* side, int count, float start) {
    HudMoveHandler::Items items;
    for (int i = 0; i < count; ++i) {
      auto& go = engine::GameObject::Create(std::string(side) + std::to_string(i));
      auto& rect = go.AddComponent<gui::RectTransform>();
      // The heights differ from item to item, so a test can tell that a slide leaves y alone.
      rect.anchoredPosition = {start + 10.0f * i, 5.0f * i};
      items.emplace_back(rect);
    }
    return items;
  }
  static std::vector<float> Xs(const HudMoveHandler::Items& items) {
    std::vector<float> xs;
    // A destroyed item reads as -1, a place where no item stands in these tests, so it keeps its
    // slot in the comparison.
    for (const auto& item : items) xs.push_back(item ? item->anchoredPosition.x : -1.0f);
    return xs;
  }

  app::UIAnimationsConfig config;
  HudMoveHandler handler{config};
  int completed = 0;
};

TEST_F(HudMoveHandlerTest, SlidesOutPastADestroyedItemAndBackToWhereEachStood) {
  HudMoveHandler::Items right = Make("right", 5, 100.0f);
  HudMoveHandler::Items left = Make("left", 2, -100.0f);
  harness.Engine().DestroyImmediate(right[2]->gameObject());

  // The right group adds its distance and the left group subtracts its own: 100 goes to 150, and
  // -100 to -130.
  handler.MoveOutObjects(right, left, 50.0f, 30.0f, [&] { ++completed; });
  harness.RunFor(0.5);
  EXPECT_EQ(Xs(right), (std::vector<float>{150, 160, -1, 180, 190}));
  EXPECT_EQ(Xs(left), (std::vector<float>{-130, -120}));
  EXPECT_FLOAT_EQ(right[4]->anchoredPosition.y, 20.0f);
  // Every tween ends in the same frame; the callback still runs once.
  EXPECT_EQ(completed, 1);

  handler.MoveInObjects(right, left, 50.0f, 30.0f, [&] { ++completed; });
  harness.RunFor(0.5);
  EXPECT_EQ(Xs(right), (std::vector<float>{100, 110, -1, 130, 140}));
  EXPECT_EQ(Xs(left), (std::vector<float>{-100, -90}));
  EXPECT_EQ(completed, 2);
}

TEST_F(HudMoveHandlerTest, TakesTheConfiguredTimeAndMeasuresOnlyOnceUntilRefilled) {
  HudMoveHandler::Items right = Make("right", 1, 0.0f);
  handler.MoveOutObjects(right, {}, 40.0f, 0.0f);
  harness.RunFor(0.125);
  // The tolerance allows for time advancing in whole frames, which need not land exactly on the
  // halfway point.
  EXPECT_NEAR(right[0]->anchoredPosition.x, 20.0f, 2.0f);
  harness.RunFor(0.25);
  EXPECT_FLOAT_EQ(right[0]->anchoredPosition.x, 40.0f);

  // Standing outside now: a second slide out keeps the first measure instead of going further.
  handler.MoveOutObjects(right, {}, 40.0f, 0.0f);
  harness.RunFor(0.5);
  EXPECT_FLOAT_EQ(right[0]->anchoredPosition.x, 40.0f);

  // Refilling takes the present place, 40, as the new start, so the next slide out ends at 80.
  handler.RefillXs(right, {}, 40.0f, 0.0f);
  handler.MoveOutObjects(right, {}, 40.0f, 0.0f);
  harness.RunFor(0.5);
  EXPECT_FLOAT_EQ(right[0]->anchoredPosition.x, 80.0f);
}

TEST_F(HudMoveHandlerTest, NothingToMoveNeverCompletes) {
  HudMoveHandler::Items right = Make("right", 1, 0.0f);
  harness.Engine().DestroyImmediate(right[0]->gameObject());
  // The only item is gone, so no tween is there to end and call back. Callers can't count on the
  // callback for an empty group.
  handler.MoveOutObjects(right, {}, 40.0f, 0.0f, [&] { ++completed; });
  harness.RunFor(0.5);
  EXPECT_EQ(completed, 0);
}

}  // namespace
}  // namespace tilvane::level
