/*
 * Checks when a booster tool's view reports its hit, using a skeleton built in memory instead of
 * loaded data. The fixture's helper makes a one-second tap with chosen event times and sets up the
 * effect on it; the tests then step the clock to just before and just after the expected hit and
 * count the callbacks.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/config/Match3PresentationParameters.h"
#include "board/model/entities/Slot.h"
#include "board_view/HammerEffectController.h"
#include "board_view/SledgehammerEffectController.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/SkeletonData.h"
#include "platform/engine/GameObject.h"
#include "support/HarnessTest.h"

namespace tilvane::board_view {
namespace {

class BoosterEffectTest : public tilvane::testing::HarnessTest {
 protected:
  // A tool view whose "tap" lasts one second and carries the given events.
  template <class TEffect>
  TEffect& Effect(std::vector<float> eventTimes, std::function<void()> onHit,
                  const app::Match3PresentationParameters* parameters = nullptr) {
    auto data = std::make_shared<anim::SkeletonData>();
    data->name = "tool";
    anim::AnimationData tap{"tap", 1.0f, {}};
    for (float time : eventTimes) tap.events.push_back({"hit", time});
    data->animations.push_back(tap);
    auto& object = engine::GameObject::Create("tool");
    // The skeleton gets its data before the effect is added and set up, so the tap and its events
    // are already there when Setup runs.
    object.AddComponent<anim::SkeletonAnimation>().SetSkeletonData(data);
    auto& effect = object.AddComponent<TEffect>();
    effect.Setup(&slot, std::move(onHit), parameters);
    return effect;
  }

  board::Slot slot{{2, 3}};
};

TEST_F(BoosterEffectTest, TheHitIsReportedOnceWhateverTheTapCarries) {
  const struct {
    const char* name;
    std::vector<float> events;
    double reportedBy;
  } cases[] = {
      {"one event", {0.4f}, 0.5},
      {"no event: at the end", {}, 1.1},
      {"two events: the first only", {0.3f, 0.6f}, 0.4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    int hits = 0;
    Effect<HammerEffectController>(c.events, [&] { ++hits; });
    // The checks bracket the hit: for the event at 0.4 s they fall at 0.35 and 0.55 s, and without
    // an event at 0.95 and 1.15 s, around the tap's end at 1 s.
    harness.RunFor(c.reportedBy - 0.15);
    EXPECT_EQ(hits, 0);
    harness.RunFor(0.2);
    EXPECT_EQ(hits, 1);
    // This runs past the second event at 0.6 s and the tap's end, either of which could report
    // again.
    harness.RunFor(1.5);
    EXPECT_EQ(hits, 1);
  }
}

TEST_F(BoosterEffectTest, TheToolsTimeScaleBringsTheHitForward) {
  app::Match3PresentationParameters parameters;
  parameters.sledgehammerTimeScale = 2.0f;
  int hits = 0;
  Effect<SledgehammerEffectController>({0.8f}, [&] { ++hits; }, &parameters);
  // At double speed the event at 0.8 s comes after 0.4 s, between the checks at 0.3 and 0.5 s. At
  // normal speed the second check would still find no hit.
  harness.RunFor(0.3);
  EXPECT_EQ(hits, 0);
  harness.RunFor(0.2);
  EXPECT_EQ(hits, 1);
}

}  // namespace
}  // namespace tilvane::board_view
