/*
 * Loads a record of local event settings, from the shipped file or from inline JSON, and checks
 * what it does to the super ball and rocket cannon managers. Parse reads the text and Apply hands
 * each event's part to its manager, which then answers as the game board would ask it. A bad value
 * is logged with its field and switches off only the event it belongs to.
 */
#include "live_events/LocalEventState.h"

#include <gtest/gtest.h>

#include "live_events/rocket_cannon/RocketCannonManager.h"
#include "live_events/super_ball/SuperBallManager.h"
#include "platform/core/Log.h"

namespace tilvane::live_events {
namespace {

// Also the name each logged message begins with, followed by a colon and the field.
constexpr const char* kSource = "config/live_events/LocalEventState.json";

// Off does not mean empty: the cannon's numbers are read even though the event is inactive.
TEST(LocalEventStateTest, TheShippedRecordLoadsWithEveryEventOff) {
  const LocalEventState state = LocalEventState::Load();
  EXPECT_FALSE(state.superBall.active);
  EXPECT_FALSE(state.rocketCannon.active);
  EXPECT_EQ(state.rocketCannon.oneWinIncrease, 2);
  EXPECT_FALSE(state.rocketCannon.explosiveShares.empty());
}

// The current win count of 2 meets the 2 needed to activate. Context 1 is the main one, so the
// medal race, which is not listed, stays inactive.
TEST(LocalEventStateTest, TheRecordSetsTheManagersTheBoardAsks) {
  const LocalEventState state = LocalEventState::Parse(R"({
    "superBall": {"active": true, "activeContexts": [1], "winCountToActivate": 2, "currentWinCount": 2},
    "rocketCannon": {"active": true, "oneWinIncrease": 2, "explosiveShares": [{"explosionType": 2, "share": 0.5}]}
  })", kSource);
  SuperBallManager superBall;
  RocketCannonManager cannon;
  state.Apply(kSource, &superBall, &cannon);

  EXPECT_TRUE(superBall.IsActiveInCoreGame(app::CoreLevelContext::Main, false));
  EXPECT_FALSE(superBall.IsActiveInCoreGame(app::CoreLevelContext::MedalRace, false));
  EXPECT_TRUE(cannon.IsEventActiveInContext(app::CoreLevelContext::Main));
  EXPECT_FLOAT_EQ(cannon.GetExplosiveShare(2), 0.5f);
}

// Each record switches both events on and spoils one value, such as a share of 1.5 or a win count
// of -3.
TEST(LocalEventStateTest, ABadValueNamesTheFieldAndTurnsOnlyItsEventOff) {
  struct Case {
    const char* json;
    const char* field;
    bool cannonBad;
  };
  // Each record also holds a sound part of the other event, which still applies.
  const Case cases[] = {
      {R"({"rocketCannon": {"active": true, "oneWinIncrease": -1}, "superBall": {"active": true, "activeContexts": [1]}})",
       "rocketCannon.oneWinIncrease", true},
      {R"({"rocketCannon": {"active": true, "oneWinIncrease": 2, "explosiveShares": [{"explosionType": 2, "share": 1.5}]},
           "superBall": {"active": true, "activeContexts": [1]}})",
       "rocketCannon.explosiveShares[0].share", true},
      {R"({"superBall": {"active": true, "activeContexts": [1], "winCountToActivate": -3},
           "rocketCannon": {"active": true, "oneWinIncrease": 2}})",
       "superBall.winCountToActivate", false},
      {R"({"superBall": {"active": true, "activeContexts": [9]}, "rocketCannon": {"active": true, "oneWinIncrease": 2}})",
       "superBall.activeContexts[0]", false},
  };
  // New managers and a new log for each case, so no state or message carries over from the one
  // before.
  for (const Case& c : cases) {
    // Opened before Parse and Apply, so it catches the message whichever of them writes it.
    core::LogCapture log;
    SuperBallManager superBall;
    RocketCannonManager cannon;
    LocalEventState::Parse(c.json, kSource).Apply(kSource, &superBall, &cannon);
    EXPECT_TRUE(log.Contains(std::string(kSource) + ": " + c.field)) << c.field;
    EXPECT_EQ(cannon.IsEventActiveInContext(app::CoreLevelContext::Main), !c.cannonBad) << c.field;
    // Exactly one event is bad in each case, so a bad cannon means a working super ball and one
    // flag serves both checks.
    EXPECT_EQ(superBall.IsActiveInCoreGame(app::CoreLevelContext::Main, false), c.cannonBad) << c.field;
  }
}

}  // namespace
}  // namespace tilvane::live_events
