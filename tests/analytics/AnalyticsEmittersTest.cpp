/*
 * Sends events through the family emitters and checks what reaches one AnalyticsRecorder, both in
 * memory and in its file of JSON lines. The fixture binds the families and their services in a
 * container, a test resolves a family and calls it, and the services write to the recorder that
 * the test then reads. The order of services in the results follows the order of the Bind calls in
 * the fixture constructor, so the expected lists depend on that order.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "analytics/AdNetworkEventEmitter.h"
#include "analytics/RecordedAdNetworkEventEmitter.h"
#include "analytics/RecordedCoreGameEventEmitter.h"
#include "analytics/RecordedMiniGameEventEmitter.h"
#include "analytics/CoreGameEventEmitter.h"
#include "analytics/GameAnalyticsCoreProgressEventEmitter.h"
#include "analytics/MiniGameEventEmitter.h"
#include "board/model/data/LevelModel.h"
#include "platform/di/Context.h"
#include "platform/json/Json.h"
#include "platform/services/AnalyticsRecorder.h"
#include "support/Harness.h"

namespace tilvane::analytics {
namespace {

using services::AnalyticsEvent;

// Services that record each call as it comes, around the real one.
struct FirstCoreGame final : RecordedCoreGameEventEmitter {
  // The constructor argument is the name the events carry, which EventsOf and the expected service
  // list match on.
  FirstCoreGame() : RecordedCoreGameEventEmitter("Adjust") {}
};
struct ThirdCoreGame final : RecordedCoreGameEventEmitter {
  ThirdCoreGame() : RecordedCoreGameEventEmitter("Firebase") {}
};
struct FirstAdNetwork final : RecordedAdNetworkEventEmitter {
  FirstAdNetwork() : RecordedAdNetworkEventEmitter("Adjust") {}
};
struct FirstMiniGame final : RecordedMiniGameEventEmitter {
  FirstMiniGame() : RecordedMiniGameEventEmitter("Adjust") {}
};

class AnalyticsEmittersTest : public ::testing::Test {
 protected:
  AnalyticsEmittersTest() {
    di::DiContainer& c = context.Container();
    // Bound as an existing instance, so the services write to the very object the tests read.
    c.Bind<services::AnalyticsRecorder>().FromInstance(recorder);
    c.Bind<CoreGameEventEmitter>().AsSingle();
    c.Bind<AdNetworkEventEmitter>().AsSingle();
    c.Bind<MiniGameEventEmitter>().AsSingle();
    // Bindings for one contract add up instead of replacing each other; these three give the order
    // Adjust, GameAnalytics, Firebase.
    c.Bind<ICoreGameEventEmitter>().To<FirstCoreGame>().AsSingle();
    c.Bind<ICoreGameEventEmitter>().To<GameAnalyticsCoreProgressEventEmitter>().AsSingle();
    c.Bind<ICoreGameEventEmitter>().To<ThirdCoreGame>().AsSingle();
    c.Bind<IAdNetworkEventEmitter>().To<FirstAdNetwork>().AsSingle();
    c.Bind<IMiniGameEvenEmitter>().To<FirstMiniGame>().AsSingle();
    context.Start();
  }
  template <class T>
  T& Get() {
    return context.Container().Resolve<T>();
  }

  // Declaration order matters: the recorder's path comes from harness, and context, declared last,
  // is destroyed before the recorder bound in it.
  testing::Harness harness;
  services::AnalyticsRecorder recorder{harness.DataDir() / "analytics.jsonl"};
  di::Context context;
};

TEST_F(AnalyticsEmittersTest, AFamilysEventReachesEveryServiceInBindingOrderAndTheFile) {
  board::LevelModel level;
  level.levelNumber = 12;
  level.moves = 25;
  level.difficulty = board::LevelDifficulty::Hard;
  Get<CoreGameEventEmitter>().Start(level, app::CoreLevelContext::NL);

  std::vector<std::string> services;
  for (const AnalyticsEvent& event : recorder.Events()) {
    services.push_back(event.service);
    EXPECT_EQ(event.name, "level_start");
    EXPECT_EQ(std::get<std::int64_t>(event.Parameter("level")), 12);
    EXPECT_EQ(std::get<std::int64_t>(event.Parameter("moves")), 25);
    // Enumerators arrive as integers: Hard as 1 here and NL as 3 below.
    EXPECT_EQ(std::get<std::int64_t>(event.Parameter("difficulty")), 1);
    EXPECT_EQ(std::get<std::int64_t>(event.Parameter("context")), 3);
  }
  EXPECT_EQ(services, (std::vector<std::string>{"Adjust", "GameAnalytics", "Firebase"}));

  // Read while the recorder is still alive, so its lines must already be on disk by now, one JSON
  // object per line.
  std::ifstream file(recorder.File());
  std::vector<json::Json> lines;
  for (std::string line; std::getline(file, line);) lines.push_back(json::Json::parse(line));
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[1]["service"], "GameAnalytics");
  EXPECT_EQ(lines[1]["event"], "level_start");
  EXPECT_EQ(lines[1]["parameters"]["level"], 12);
}

TEST_F(AnalyticsEmittersTest, EventsCarryTheirOwnParameters) {
  board::LevelModel level;
  level.levelNumber = 4;
  Get<CoreGameEventEmitter>().Exit(level, 7, app::CoreLevelContext::Main);
  Get<AdNetworkEventEmitter>().OnAdReady(storage::AdZone::ExtraGem);
  Get<AdNetworkEventEmitter>().OnAdRequest(storage::AdZone::FreeLife, storage::AdNetwork::ApplovinMax);
  Get<MiniGameEventEmitter>().OnWinLevel(true, 2, std::nullopt);
  Get<MiniGameEventEmitter>().OnLoseLevel(1, 9);

  // One service's events in call order: index 0 is Exit, 1 and 2 the ad calls, 3 and 4 the puzzle
  // results.
  const auto adjust = recorder.EventsOf("Adjust");
  ASSERT_EQ(adjust.size(), 5u);
  EXPECT_EQ(adjust[0].name, "level_exit");
  EXPECT_EQ(std::get<std::int64_t>(adjust[0].Parameter("remainingMoves")), 7);
  EXPECT_EQ(adjust[1].name, "ad_ready");
  EXPECT_EQ(std::get<std::string>(adjust[1].Parameter("zone")), "ExtraGem");
  EXPECT_EQ(std::get<std::int64_t>(adjust[2].Parameter("network")), 6);
  EXPECT_EQ(std::get<bool>(adjust[3].Parameter("isSkipped")), true);
  EXPECT_THROW(adjust[3].Parameter("level"), std::out_of_range) << "a puzzle without a number reports none";
  // The level is the second argument of OnLoseLevel(1, 9), not the first.
  EXPECT_EQ(std::get<std::int64_t>(adjust[4].Parameter("level")), 9);
}

}  // namespace
}  // namespace tilvane::analytics
