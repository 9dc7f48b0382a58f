#include "live_events/LocalEventState.h"

#include <gtest/gtest.h>

#include "live_events/RewardPassManager.h"
#include "live_events/RocketCannonManager.h"
#include "live_events/SeasonPassManager.h"
#include "live_events/SuperBallManager.h"
#include "platform/core/Log.h"

namespace tilvane::live_events {
namespace {

constexpr const char* kSource = "config/live_events/LocalEventState.json";

TEST(LocalEventStateTest, TheShippedRecordLoadsWithEveryEventOff) {
  const LocalEventState state = LocalEventState::Load();
  EXPECT_FALSE(state.superBall.active);
  EXPECT_FALSE(state.rocketCannon.active);
  EXPECT_EQ(state.rocketCannon.oneWinIncrease, 2);
  EXPECT_FALSE(state.rocketCannon.explosiveShares.empty());
}

TEST(LocalEventStateTest, TheRecordSetsTheManagersTheBoardAsks) {
  const LocalEventState state = LocalEventState::Parse(R"({
    "superBall": {"active": true, "activeContexts": [1], "winCountToActivate": 2, "currentWinCount": 2},
    "rocketCannon": {"active": true, "oneWinIncrease": 2, "explosiveShares": [{"explosionType": 2, "share": 0.5}]},
    "seasonPass": {"active": true, "activeContexts": [5]},
    "rewardPass": {"active": false}
  })", kSource);
  SuperBallManager superBall;
  RocketCannonManager cannon;
  SeasonPassManager season;
  RewardPassManager reward;
  state.Apply(kSource, &superBall, &cannon, &season, &reward);

  EXPECT_TRUE(superBall.IsActiveInCoreGame(app::CoreLevelContext::Main, false));
  EXPECT_FALSE(superBall.IsActiveInCoreGame(app::CoreLevelContext::MedalRace, false));
  EXPECT_TRUE(cannon.IsEventActiveInContext(app::CoreLevelContext::Main));
  EXPECT_FLOAT_EQ(cannon.GetExplosiveShare(2), 0.5f);
  EXPECT_TRUE(season.IsEventActive());
  EXPECT_FALSE(season.IsEventActiveInContext(app::CoreLevelContext::Main));
  EXPECT_TRUE(season.IsEventActiveInContext(app::CoreLevelContext::MedalRace));
  EXPECT_FALSE(reward.IsEventActive());
}

TEST(LocalEventStateTest, ABadValueNamesTheFieldAndTurnsOnlyItsEventOff) {
  struct Case {
    const char* json;
    const char* field;
  };
  const Case cases[] = {
      {R"({"rocketCannon": {"active": true, "oneWinIncrease": -1}, "seasonPass": {"active": true, "activeContexts": [1]}})",
       "rocketCannon.oneWinIncrease"},
      {R"({"rocketCannon": {"active": true, "oneWinIncrease": 2, "explosiveShares": [{"explosionType": 2, "share": 1.5}]},
           "seasonPass": {"active": true, "activeContexts": [1]}})",
       "rocketCannon.explosiveShares[0].share"},
      {R"({"superBall": {"active": true, "activeContexts": [1], "winCountToActivate": -3},
           "seasonPass": {"active": true, "activeContexts": [1]}})",
       "superBall.winCountToActivate"},
      {R"({"superBall": {"active": true, "activeContexts": [9]}, "seasonPass": {"active": true, "activeContexts": [1]}})",
       "superBall.activeContexts[0]"},
  };
  for (const Case& c : cases) {
    core::LogCapture log;
    SuperBallManager superBall;
    RocketCannonManager cannon;
    SeasonPassManager season;
    LocalEventState::Parse(c.json, kSource).Apply(kSource, &superBall, &cannon, &season, nullptr);
    EXPECT_TRUE(log.Contains(std::string(kSource) + ": " + c.field)) << c.field;
    EXPECT_FALSE(cannon.IsEventActive()) << c.field;
    EXPECT_FALSE(superBall.IsActiveInCoreGame(app::CoreLevelContext::Main, false)) << c.field;
    EXPECT_TRUE(season.IsEventActiveInContext(app::CoreLevelContext::Main)) << "the other events still apply: " << c.field;
  }
}

}  // namespace
}  // namespace tilvane::live_events
