// One frame of the live events: the first generation's manager tick (idle, and with a running event whose
// timer is published), the second generation's timer (idle and running), and the leaderboard module's
// cutting of 200 lines into the top, around-the-player and mixed lists; the season pass's frame (idle,
// pre-active, and active with its discount check) and one won level's scoring.
#include <benchmark/benchmark.h>

#include "app/config/ConfigAssets.h"
#include "app/config/LiveEventModulesConfig.h"
#include "app/config/SeasonPassConfigs.h"
#include "app/config/SecurityConfig.h"
#include "live_events/RocketCannonManager.h"
#include "live_events/framework/GeneralLiveEvent.h"
#include "live_events/framework/LiveEventLeaderboardModule.h"
#include "live_events/framework/LiveEventTime.h"
#include "live_events/season_pass/SeasonPassManager.h"
#include "platform/di/DiContainer.h"
#include "server/LiveEventConfigReceivers.h"
#include "storage/CoreGameData.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/SeasonPassData.h"
#include "support/Harness.h"

namespace tilvane::live_events {
namespace {

using Run = GeneralLiveEventRemoteData;

class BenchEvent final : public GeneralLiveEvent<Run> {
 public:
  const LocalData& GetLocalData() override { return local; }
  void SetLocalData(LocalData data) override { local = std::move(data); }
  const app::GeneralLiveEventConfig& GetConfig() override { return config; }
  LiveEventType GetEventType() const override { return LiveEventType::SuperBall; }
  LocalData local;
  app::GeneralLiveEventConfig config;
};

LiveEventServerData Schedule(std::int64_t now) {
  LiveEventServerData data;
  data.number = 1;
  data.startTime = static_cast<int>(now - 60);
  data.endTime = static_cast<int>(now + 86400);
  data.duration = 24;
  data.deadline = static_cast<int>(now + 2 * 86400);
  return data;
}

void BM_FirstGenerationTick(benchmark::State& state) {
  core::ManualClock clock;
  core::ScopedClock scoped(clock);
  RocketCannonManager manager;
  if (state.range(0) == 1) {
    manager.SaveLiveEventData(Schedule(clock.UnixSeconds()));
    manager.CheckEventActivation();
  }
  for (auto _ : state) {
    clock.Advance(std::chrono::milliseconds(16));
    manager.Tick();
    benchmark::DoNotOptimize(manager.RemainingTime.Value());
  }
}
BENCHMARK(BM_FirstGenerationTick)->Arg(0)->Arg(1)->ArgNames({"running"})->Unit(benchmark::kNanosecond);

void BM_SecondGenerationTimer(benchmark::State& state) {
  core::ManualClock clock;
  core::ScopedClock scoped(clock);
  BenchEvent event;
  if (state.range(0) == 1) {
    const std::int64_t now = clock.UnixSeconds();
    Run run;
    run.number = 1;
    run.eventTiming = {now - 100, now - 50, now + 86400, 48, now + 2 * 86400, 2};
    server::GeneralLiveEventsRemoteData<Run> remote;
    remote.cohorts.push_back({"A", true, {run}});
    event.SetServerTime(clock.UtcNow());
    event.UpdateRemoteConfig(&remote, "A");
  }
  for (auto _ : state) {
    clock.Advance(std::chrono::milliseconds(16));
    event.UpdateTimer();
    benchmark::DoNotOptimize(event.GetRemainingTime());
  }
}
BENCHMARK(BM_SecondGenerationTimer)->Arg(0)->Arg(1)->ArgNames({"running"})->Unit(benchmark::kNanosecond);

void BM_LeaderboardLinesOf200(benchmark::State& state) {
  LiveEventLeaderboardModuleConfig config;
  config.leaderboardTopRecordsCount = 100;
  config.leaderboardRelativeRecordsTopCount = 50;
  config.leaderboardRelativeRecordsBottomCount = 50;
  LiveEventLeaderboardModule module(nullptr, nullptr, config);
  std::vector<LeaderboardUserData> lines(200);
  for (int i = 0; i < 200; ++i) {
    lines[i].Ranking = i + 1;
    lines[i].Id = "player-" + std::to_string(i);
    lines[i].MedalAmount = std::to_string(10000 - i);
    lines[i].IsOwnerRecord = i == 120;
  }
  for (auto _ : state) {
    module.SetRecords(lines, lines);
    benchmark::DoNotOptimize(module.MixedRecords());
  }
}
BENCHMARK(BM_LeaderboardLinesOf200)->Unit(benchmark::kMicrosecond);

// The season pass over the shipped configuration and a fresh data store: phase 0 idle (no event), 1
// pre-active, 2 active with the discount check running every second.
struct SeasonPassBench {
  explicit SeasonPassBench(int phase) {
    c.Bind<storage::PlayerPrefsManager>().FromInstance(prefs);
    c.Bind<app::SeasonPassConfigs>().FromInstance(config);
    c.Bind<server::LiveEventConfigReceivers>().AsSingle();
    c.Bind<SeasonPassManager>().AsSingle();
    pass = &c.Resolve<SeasonPassManager>();
    pass->Initialize();
    prefs.CoreGameData->SetCurrentLevel(config.seasonPassUnlockLevelNumber + 1);
    if (phase == 0) return;
    const std::int64_t now = ToUnixSeconds(clock.UtcNow());
    server::SeasonPassServerBlock block;
    block.number = 1;
    block.preStartTime = now - 60;
    block.startTime = phase == 1 ? now + 86400 : now - 30;
    block.endTime = block.deadline = now + 10 * 86400;
    block.duration = 72;
    block.discountHourFromEndToShow = 100;
    block.discountHourDuration = 4;
    c.Resolve<server::LiveEventConfigReceivers>().seasonPass.SaveLiveEventData(block);
    pass->CheckEventActivation();
  }
  tilvane::testing::Harness harness;
  core::ManualClock clock;
  core::ScopedClock scoped{clock};
  app::SecurityConfig security = app::ConfigAssets::LoadSecurityConfig();
  storage::PlayerPrefsManager prefs{security, nullptr};
  app::SeasonPassConfigs config = app::ConfigAssets::Load<app::SeasonPassConfigs>();
  di::DiContainer c;
  SeasonPassManager* pass = nullptr;
};

void BM_SeasonPassTick(benchmark::State& state) {
  SeasonPassBench bench(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    bench.clock.Advance(std::chrono::milliseconds(16));
    bench.pass->Tick();
    benchmark::DoNotOptimize(bench.pass->RemainingTime.Value());
  }
  state.SetLabel(bench.pass->IsEventActive()      ? "active"
                 : bench.pass->IsEventPreActive() ? "pre-active"
                                                  : "idle");
}
BENCHMARK(BM_SeasonPassTick)->Arg(0)->Arg(1)->Arg(2)->ArgNames({"phase"})->Unit(benchmark::kNanosecond);

// One won level scored into the running pass (it saves the data object once or twice).
void BM_SeasonPassWonLevel(benchmark::State& state) {
  SeasonPassBench bench(2);
  for (auto _ : state) {
    bench.prefs.SeasonPassData->SetSeasonPassCollectedItems(0);
    bench.pass->ProgressionTypeHandler(app::CoreLevelContext::Main, app::LevelDifficulty::Normal, 3);
  }
  state.SetLabel(bench.pass->IsEventActive() ? "active" : "not running");
}
BENCHMARK(BM_SeasonPassWonLevel)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tilvane::live_events
