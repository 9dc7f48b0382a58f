// The events against simulated rivals over the embedded backend: the server connection of the server tests
// (a signed-in player, the backend's fault injection on the game clock), the saved data of a fresh data
// folder, and the races' objects bound as the game binds them. A restart keeps the data folder and the
// backend, as a new process would.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../server/ServerTestScope.h"
#include "app/config/KnightRaceConfig.h"
#include "app/config/SpaceRaceConfig.h"
#include "economy/shop/RewardManager.h"
#include "live_events/framework/LiveOpsBotManager.h"
#include "live_events/races/IRaceScreens.h"
#include "live_events/races/KnightRaceHelper.h"
#include "live_events/races/KnightRaceManager.h"
#include "live_events/races/KnightRaceNetwork.h"
#include "live_events/races/SpaceRaceManager.h"
#include "platform/backend/BackendFaults.h"
#include "server/functions/RaceServerFunctions.h"
#include "storage/CoreGameData.h"
#include "storage/KnightRaceData.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/SpaceRaceData.h"

namespace tilvane::live_events::testing {

// The screens as a journal; the rewards canvas closes when the test says so.
class RecordingRaceScreens final : public IRaceScreens {
 public:
  void ShowRewards(const std::vector<app::ShopItem>& items, std::function<void()> onClosed) override {
    shownRewards.push_back(items);
    pendingClose = std::move(onClosed);
  }
  void ShowCatNoInternetConnection() override { messages.push_back("no internet"); }
  void ShowOpponentNotFoundInInstantShowDown() override { messages.push_back("opponent not found"); }
  void CloseRewards() {
    auto close = std::move(pendingClose);
    pendingClose = nullptr;
    if (close) close();
  }
  std::vector<std::vector<app::ShopItem>> shownRewards;
  std::function<void()> pendingClose;
  std::vector<std::string> messages;
};

// The grants, recorded in place of the economy.
class RecordingRewards final : public economy::RewardManager {
 public:
};

inline app::BotConfig Bot(int id, float coefficient, float perMinute, float resetChance = 0.0f) {
  return app::BotConfig{id, coefficient, perMinute, resetChance};
}

// A race of 4 bots over 5 levels; segment ids 11..16; rewards for ranks 1 to 3.
inline app::KnightRaceConfig SmallRace() {
  app::KnightRaceConfig config;
  config.unlockLevel = 10;
  config.botsCount = 4;
  config.levelsCount = 5;
  config.firstRewardRank = 1;
  config.lastRewardRank = 3;
  config.firstTimeLeadingSeconds = 0;
  app::KnightRaceBotCohort cohort;
  cohort.cohort = "A";
  cohort.useInDefaultCohort = true;
  cohort.segments.push_back({0, 100000, {11, 12, 13, 14, 15, 16}});
  config.cohorts.push_back(cohort);
  for (int id = 11; id <= 16; ++id) config.bots.push_back(Bot(id, 0.5f, 0.0f));
  config.defaultBot = Bot(0, 1.0f, 0.0f);
  for (int rank = 1; rank <= 3; ++rank) {
    app::KnightRaceReward reward;
    reward.rank = rank;
    reward.rewardItems.push_back(app::ShopItem{});
    reward.rewardItems.back().Count = 100 * (4 - rank);
    config.rewards.push_back(reward);
  }
  return config;
}

class RaceTest : public server::testing::ServerTest {
 protected:
  RaceTest() {
    build.lastLevelLimit = 200;
    backend->SeedServerObject(server::RaceServerFunctions::PoolCollection, server::RaceServerFunctions::PoolKey,
                              R"({"accounts": [{"displayName": "Nilou", "avatarUrl": "3"},
                                               {"displayName": "Kian", "avatarUrl": "4"},
                                               {"displayName": "", "avatarUrl": "5"},
                                               {"displayName": "Mina", "avatarUrl": "6_G"},
                                               {"displayName": "Omid", "avatarUrl": "7"}]})");
    Bind();
  }
  ~RaceTest() override {
    // The managers' answers may still be queued: drop them before the objects go.
    async::Scheduler::Main().Reset();
  }

  void Bind() {
    run->Data().Client = run->client;
    run->Data().Session = NewUser("racer-one");
    auto& c = run->container;
    c.Bind<app::KnightRaceConfig>().FromInstance(knightConfig);
    c.Bind<app::SpaceRaceConfig>().FromInstance(spaceConfig);
    c.Bind<IRaceScreens>().FromInstance(screens);
    c.Bind<LiveOpsBotManager>().AsSingle();
    c.Bind<KnightRaceNetwork>().AsSingle();
    c.Bind<KnightRaceHelper>().AsSingle();
    c.Bind<KnightRaceManager>().AsSingle();
    c.Bind<SpaceRaceManager>().AsSingle();
    SetLevel(40);
  }
  void RestartGame() {
    Restart();
    Bind();
  }

  void SetLevel(int level) { Prefs().CoreGameData->SetCurrentLevel(level); }
  storage::PlayerPrefsManager& Prefs() { return run->Prefs(); }
  backend::BackendFaults& Faults() { return run->client->Faults(); }
  KnightRaceNetwork& Network() { return run->Get<KnightRaceNetwork>(); }
  KnightRaceHelper& Helper() { return run->Get<KnightRaceHelper>(); }
  KnightRaceManager& Knight() { return run->Get<KnightRaceManager>(); }
  SpaceRaceManager& Space() { return run->Get<SpaceRaceManager>(); }
  storage::KnightRaceData& KnightData() { return *Prefs().KnightRaceData; }
  storage::KnightRaceData& SpaceData() { return *Prefs().SpaceRaceData; }

  // A running event period around the manual clock's now.
  LiveEventServerData Period(int number = 1) {
    const std::int64_t now = harness.Clock().UnixSeconds();
    LiveEventServerData block;
    block.number = number;
    block.startTime = static_cast<int>(now - 60);
    block.endTime = static_cast<int>(now + 3 * 86400);
    block.duration = 72;
    block.deadline = static_cast<int>(now + 3 * 86400);
    return block;
  }
  // Activates the race's event period and starts a race; true when it started.
  bool StartRace(RaceEventManager& manager) {
    manager.Initialize();
    manager.SaveLiveEventData(Period());
    if (!manager.CheckEventActivation()) {
      ADD_FAILURE() << "the race's period did not activate";
      return false;
    }
    bool started = false, failed = false;
    manager.StartKnightRace([&] { started = true; }, [&] { failed = true; });
    harness.RunUntil([&] { return started || failed; }, 2000);
    if (!started) ADD_FAILURE() << "the race did not start" << (failed ? " (failed)" : "");
    return started;
  }

  app::KnightRaceConfig knightConfig = SmallRace();
  app::SpaceRaceConfig spaceConfig = [] {
    app::SpaceRaceConfig config;
    static_cast<app::KnightRaceConfig&>(config) = SmallRace();
    return config;
  }();
  RecordingRaceScreens screens;
};

}  // namespace tilvane::live_events::testing
