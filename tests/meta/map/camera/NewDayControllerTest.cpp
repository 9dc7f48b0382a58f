/*
 * Checks the calendar's day texts, its single completion callback and its removal shortly
 * afterwards, by stepping simulated time past each of these moments.
 */
#include <gtest/gtest.h>

#include "meta/map/camera/SmallControllersFixture.h"
#include "platform/engine/Engine.h"

namespace tilvane::meta {
namespace {

using NewDayControllerTest = testing::SmallControllersTest;

TEST_F(NewDayControllerTest, TurnsFromYesterdayToTodayGoesOnWithTheFrontSheetAndLeavesSoonAfter) {
  // Day 1 covers the lowest case, where yesterday is shown as 0.
  for (int day : {5, 1}) {
    int completions = 0;
    NewDayController* calendar =
        context.Container().Resolve<NewDayController::Factory>().Create([&] { ++completions; }, day);
    // The calendar destroys its own object, so the last checks go through this Ref and no longer
    // touch `calendar`.
    engine::Ref<engine::GameObject> object(&calendar->gameObject());
    harness.RunFor(0.1);
    EXPECT_EQ(calendar->oldDayText->GetText(), std::to_string(day - 1));
    EXPECT_EQ(calendar->newDayText->GetText(), std::to_string(day));
    EXPECT_TRUE(calendar->frontCalendarSpine->gameObject().ActiveSelf());
    EXPECT_TRUE(calendar->backCalendarSpine->gameObject().ActiveSelf());
    EXPECT_EQ(completions, 0);

    harness.RunFor(0.5);  // the sheet's animation lasts 0.5 s
    EXPECT_EQ(completions, 1) << day;
    EXPECT_TRUE(object) << "the calendar stays a moment after the story goes on";
    // At 0.6 s the callback has run and the object still exists; by 0.95 s it is gone.
    harness.RunFor(0.35);
    EXPECT_FALSE(object) << day;
    EXPECT_EQ(completions, 1);
  }
}

}  // namespace
}  // namespace tilvane::meta
