// One frame of the live events: the first generation's manager tick (idle, and with a running event whose
// timer is published), the second generation's timer (idle and running), and the leaderboard module's
// cutting of 200 lines into the top, around-the-player and mixed lists; the season pass's frame (idle,
// pre-active, and active with its discount check) and one won level's scoring; the reward pass's idle frame and the
// merge of an ended pass's kept rewards for its canvas. Then the mission leagues: both
// event managers' idle tick, and one won level's hooks through both mission managers (7 days of 6 missions
// and 4 static ones), saves included. Then the events against simulated rivals: the idle tick of each of
// the four managers, and one race score update of 4 bots applying 10 cached wins, saves included. Last the
// medal race and NL: the race's tick, NL's event tick and its tickets' tick at and below the maximum, and the
// ban removal over 180 top and 24 around lines. Then the pass screens to their first frame, and a frame of
// the pass's map button playing its points. Last the event screens on the map, each from its factory to its
// first frame: the medal race's main popup with 120 top and 16 around lines, the knight race's track with
// four rivals on the move, and each mission league's main popup with 6 mission cards and 40 top and 16
// around rows, then one switch between its tabs. Last the whole game's project frame with every shipped
// event manager bound and the seeded schedules running, as in the played game.
#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/config/ConfigAssets.h"
#include "app/config/LiveEventModulesConfig.h"
#include "app/config/RewardPassConfigs.h"
#include "app/config/SeasonPassConfigs.h"
#include "app/config/SecurityConfig.h"
#include "app/config/UIAnimationsConfig.h"
#include "app/config/UIPrefabs.h"
#include "live_events/screens/BaseSeasonPassButtonController.h"
#include "live_events/screens/BaseSeasonPassFacade.h"
#include "live_events/screens/BaseSeasonPassPopupController.h"
#include "live_events/screens/SliderProgressionCircularController.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "live_events/screens/BaseSeasonPassReadyRewardsPopupController.h"
#include "live_events/screens/PassScreenTemplates.h"
#include "live_events/screens/SeasonPassPopupItemsController.h"
#include "platform/di/EngineBindings.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/Text.h"
#include "ui/kit/BaseSeasonPassPurchasePopupController.h"
#include "ui/kit/PopupController.h"
#include "ui/kit/PopupUIController.h"
#include "ui/kit/UIEffectManager.h"
#include "ui/kit/UIEventManager.h"
#include "live_events/MissionLeagueKey.h"
#include "live_events/NewSquidGameManager.h"
#include "live_events/NewSquidGameMissionsManager.h"
#include "live_events/CatEventManager.h"
#include "live_events/FashionGameManager.h"
#include "live_events/MissionsManager.h"
#include "live_events/PrizeInBoxManager.h"
#include "live_events/rocket_cannon/RocketCannonManager.h"
#include "live_events/SquidGameManager.h"
#include "live_events/SquidGameMissionsManager.h"
#include "live_events/instant_showdown/InstantShowDownManager.h"
#include "live_events/LiveEventPopupsManager.h"
#include "live_events/lava_quest/LavaQuestManager.h"
#include "live_events/races/KnightRaceHelper.h"
#include "live_events/races/KnightRaceManager.h"
#include "live_events/races/SpaceRaceManager.h"
#include "storage/KnightRaceData.h"
#include "live_events/framework/GeneralLiveEvent.h"
#include "live_events/framework/LiveEventLeaderboardModule.h"
#include "live_events/framework/LiveEventTime.h"
#include "live_events/medal_race/MedalRaceManager.h"
#include "live_events/medal_race/MedalRaceTournamentHandler.h"
#include "live_events/season_pass/IPassMap.h"
#include "live_events/season_pass/IPassTaskModel.h"
#include "live_events/season_pass/RewardPassManager.h"
#include "live_events/season_pass/SeasonPassManager.h"
#include "live_events/ticket_leaderboard/NLManager.h"
#include "live_events/ticket_leaderboard/NLTicketManager.h"
#include "app/config/LiveEventsConfig.h"
#include "storage/NLData.h"
#include "platform/di/DiContainer.h"
#include "server/LiveEventConfigReceivers.h"
#include "storage/CoreGameData.h"
#include "storage/NewSquidGameData.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/RewardPassData.h"
#include "storage/SeasonPassData.h"
#include "storage/SquidGameData.h"
#include "support/AllocationCounter.h"
#include "support/Harness.h"
#include "app/composition/GameRoot.h"
#include "app/splash/ShellTemplates.h"
#include "app/states/GameStateManager.h"
#include "live_events/framework/TournamentsData.h"
#include "app/config/NewSquidGameConfig.h"
#include "driver/LiveEventStaging.h"
#include "app/config/SquidGameConfig.h"
#include "live_events/NewSquidGameTournamentManager.h"
#include "live_events/SquidGameTournamentManager.h"
#include "live_events/screens/MedalRaceMainPopupController.h"
#include "live_events/screens/MissionLeagueLeaderboardTabController.h"
#include "live_events/screens/MissionLeaguePopupController.h"
#include "live_events/screens/NewSquidGameMissionsTab.h"
#include "live_events/screens/SquidGameMissionsTab.h"
#include "storage/SquidGameMissionState.h"
#include "live_events/screens/InstantShowDownPopupController.h"
#include "live_events/screens/LavaQuestPopupController.h"
#include "live_events/screens/NewMissionProgressBarController.h"
#include "live_events/screens/NewMissionScreens.h"
#include "live_events/new_mission/NewMissionManager.h"
#include "app/config/NewMissionConfig.h"
#include "app/config/ParrotConfig.h"
#include "live_events/parrot/ParrotEventManager.h"
#include "storage/ProgressionEventsData.h"
#include "ui/kit/ParrotPopupController.h"
#include "board_view/RocketCannonCoreHUDController.h"
#include "level_scene/popups/PreLevelPopupController.h"
#include "level_scene/popups/PreLevelPopupFactory.h"
#include "live_events/parrot/IslandTreasureManager.h"
#include "live_events/screens/RopeController.h"
#include "live_events/screens/RopeItemController.h"
#include "live_events/screens/SuperBallPopupController.h"
#include "live_events/super_ball/SuperBallManager.h"
#include "platform/anim/SkeletonAnimation.h"
#include "ui/kit/RocketCannonPopupController.h"
#include "storage/NewMissionData.h"
#include "storage/LavaQuestData.h"
#include "live_events/screens/MedalRaceMainPopupController.h"
#include "live_events/screens/PrizeInBoxPopupController.h"
#include "live_events/screens/RacePopups.h"
#include "meta/flow/MetaSceneInstaller.h"
#include "platform/di/Context.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/EventSystem.h"
#include "storage/InstantShowDownData.h"
#include "storage/MedalRaceData.h"
#include "storage/MonetizationEventsData.h"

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

void BM_RewardPassIdleTick(benchmark::State& state) {
  tilvane::testing::Harness harness;
  core::ManualClock clock;
  core::ScopedClock scoped(clock);
  const app::SecurityConfig security = app::ConfigAssets::LoadSecurityConfig();
  storage::PlayerPrefsManager prefs(security, nullptr);
  app::RewardPassConfigs config = app::ConfigAssets::Load<app::RewardPassConfigs>();
  di::DiContainer c;
  c.Bind<storage::PlayerPrefsManager>().FromInstance(prefs);
  c.Bind<app::RewardPassConfigs>().FromInstance(config);
  c.Bind<server::LiveEventConfigReceivers>().AsSingle();
  c.Bind<RewardPassManager>().AsSingle();
  auto& pass = c.Resolve<RewardPassManager>();
  pass.Initialize();
  for (auto _ : state) {
    clock.Advance(std::chrono::milliseconds(16));
    pass.Tick();
    benchmark::DoNotOptimize(pass.RemainingTime.Value());
  }
  state.SetLabel(pass.IsEventActive() ? "active" : "idle");
}
BENCHMARK(BM_RewardPassIdleTick)->Unit(benchmark::kNanosecond);

// The map as the kept rewards' grant sees it: the canvas only keeps its close, which the bench runs untimed.
struct CanvasMap final : IPassMap {
  bool IsMapInDefaultState() const override { return true; }
  void QueueFinishPopup(LiveEventType) override {}
  void DoSeasonPassTask(int, std::function<void()> onComplete) override { onComplete(); }
  bool IsTaskDone(int) const override { return false; }
  void MarkSeasonPassTaskDone(int) override {}
  const IPassTaskModel* GetSeasonPassTaskModel(int) override { return nullptr; }
  void PreviewTasks(const std::vector<const IPassTaskModel*>&, const std::string&, int,
                    std::function<void()> onFinish) override {
    onFinish();
  }
  void ShowRewards(const std::vector<app::ShopItem>& items, std::function<void()> onClose) override {
    shown = items.size();
    close = std::move(onClose);
  }
  std::size_t shown = 0;
  std::function<void()> close;
};

// The interactive grant of an ended reward pass's rewards kept for 30 steps on each track: the merge by
// resource into the canvas's items.
void BM_GrantFinishedEventRewardsMerge(benchmark::State& state) {
  SeasonPassBench setup(0);
  app::RewardPassConfigs config = app::ConfigAssets::Load<app::RewardPassConfigs>();
  di::DiContainer& c = setup.c;
  c.Bind<app::RewardPassConfigs>().FromInstance(config);
  c.Bind<RewardPassManager>().AsSingle();
  auto& pass = c.Resolve<RewardPassManager>();
  CanvasMap map;
  pass.AttachMap(&map);
  std::vector<int> steps;
  for (int i = 0; i < 30; ++i) steps.push_back(i);
  auto& data = *setup.prefs.RewardPassData;
  for (auto _ : state) {
    state.PauseTiming();
    data.SetSeasonPassPostEventGoldenRewards(steps);
    data.SetSeasonPassPostEventNormalRewards(steps);
    data.SetPostEventGoldenRewardsPackIndex(0);
    data.SetHasPostEventRewards(true);
    state.ResumeTiming();
    pass.GrantFinishedEventRewards(true);
    state.PauseTiming();
    if (map.close) std::exchange(map.close, nullptr)();
    state.ResumeTiming();
  }
  pass.DetachMap(&map);
  state.SetLabel("items shown: " + std::to_string(map.shown));
}
BENCHMARK(BM_GrantFinishedEventRewardsMerge)->Unit(benchmark::kMicrosecond);

void BM_MissionLeagueEventsIdleTick(benchmark::State& state) {
  core::ManualClock clock;
  core::ScopedClock scoped(clock);
  SquidGameManager first;
  NewSquidGameManager second;
  for (auto _ : state) {
    clock.Advance(std::chrono::milliseconds(16));
    first.Tick();
    second.Tick();
    benchmark::DoNotOptimize(first.RemainingTime.Value());
  }
}
BENCHMARK(BM_MissionLeagueEventsIdleTick)->Unit(benchmark::kNanosecond);

// A won level in the main context while both leagues run: wins, wins in a row, beads of two colours and, in
// the second league, explosives and the level play. Every mission that counts saves its league's data.
void BM_WonLevelThroughBothMissionLeagues(benchmark::State& state) {
  using Type = app::SquidGameMissionType;
  tilvane::testing::Harness harness;
  const app::SecurityConfig security = app::ConfigAssets::LoadSecurityConfig();
  storage::PlayerPrefsManager prefs(security, nullptr);
  auto mission = [](Type type, int id) {
    app::SquidGameMission m;
    m.type = type;
    m.targetAmount = 1000000;
    m.rewardPoints = 10;
    m.missionId = id;
    if (type == Type::CollectBeads) m.beadColor = board::BeadColor::Red;
    if (type == Type::CollectExplosives) m.explosionType = board::ExplosionType::Bomb;
    return m;
  };
  const Type daily[] = {Type::Wins, Type::WinsInARow, Type::CollectBeads, Type::CollectExplosives, Type::CollectCoins,
                        Type::UsePowerUps};
  app::SquidGameConfig first;
  app::NewSquidGameConfig second;
  for (int i = 0; i < 6; ++i) first.missions.push_back(mission(daily[i], i + 1));
  first.missions[3].explosionType = board::ExplosionType::None;
  first.numberOfSimultaneousMissions = 6;
  for (int i = 0; i < 6; ++i) second.missions.push_back(mission(daily[i], i + 1));
  for (int i = 0; i < 4; ++i) {
    app::SquidGameMission m = mission(i == 0 ? Type::LevelPlay : Type::Purchase, 7 + i);
    m.isInfinite = m.isStaticInfiniteMission = true;
    m.infiniteMissionStepSize = 1;
    second.missions.push_back(m);
  }
  second.missionSets = {{{0, 1, 2, 3, 4, 5}}};
  second.numberOfSimultaneousMissions = 6;

  di::DiContainer c;
  c.Bind<storage::PlayerPrefsManager>().FromInstance(prefs);
  c.Bind<app::SquidGameConfig>().FromInstance(first);
  c.Bind<app::NewSquidGameConfig>().FromInstance(second);
  c.Bind<SquidGameMissionsManager>().AsSingle();
  c.Bind<NewSquidGameMissionsManager>().AsSingle();
  c.Bind<NewSquidGameManager>().AsSingle();
  auto& one = c.Resolve<SquidGameMissionsManager>();
  auto& two = c.Resolve<NewSquidGameMissionsManager>();
  auto& event = c.Resolve<NewSquidGameManager>();

  auto& firstData = *prefs.SquidGameData;
  firstData.LiveEventClientData().isActive = true;
  firstData.SetMissions({0, 1, 2, 3, 4, 5});
  std::vector<storage::SquidGameMissionState> states;
  for (const auto& m : first.missions) states.push_back(NewMissionState(m, false));
  firstData.SetMissionsState(states);
  auto& secondData = *prefs.NewSquidGameData;
  secondData.LiveEventClientData().isActive = true;
  secondData.SetDailyMissionSetsIndices({0, 0, 0, 0, 0, 0, 0});
  secondData.SetStaticInfiniteMissions({6, 7, 8, 9});
  secondData.SetDurationDays(7);
  event.Setup(secondData.LiveEventServerData(), secondData.LiveEventClientData());
  event.SetupMissionsState();
  secondData.SetActiveMissionsIds({1, 2, 3, 4, 5, 6});

  const CollectedPieces beads = {{static_cast<int>(board::BeadColor::Red), 12}, {static_cast<int>(board::BeadColor::Blue), 7}};
  const CollectedPieces explosives = {{static_cast<int>(board::ExplosionType::Bomb), 2}};
  for (auto _ : state) {
    one.HandleCollectedBeadsProgression(beads);
    one.HandleMissionProgression(Type::Wins, 1);
    one.HandleMissionProgression(Type::WinsInARow, 1);
    two.HandleCollectedBeadsProgression(beads);
    two.HandleCollectedExplosivesProgression(explosives, app::CoreLevelContext::Main);
    two.HandleMissionProgression(Type::Wins, 1);
    two.HandleMissionProgression(Type::WinsInARow, 1);
    two.HandleInfiniteMissionProgression(Type::LevelPlay, 1);
  }
  state.SetLabel(std::to_string(secondData.ModelText().size()) + " bytes of the second league's JSON");
}
BENCHMARK(BM_WonLevelThroughBothMissionLeagues)->Unit(benchmark::kMicrosecond);

// The four managers of the events against simulated rivals, over saved data with no event running: the
// frame they cost while nothing happens.
void BM_RivalEventsIdleTick(benchmark::State& state) {
  tilvane::testing::Harness harness;  // the data folder and the manual clock
  core::ManualClock& clock = harness.Clock();
  app::SecurityConfig security = app::ConfigAssets::LoadSecurityConfig();
  storage::PlayerPrefsManager prefs{security, nullptr};
  di::DiContainer c;
  c.Bind<storage::PlayerPrefsManager>().FromInstance(prefs);
  c.Bind<KnightRaceHelper>().AsSingle();
  c.Bind<KnightRaceManager>().AsSingle();
  c.Bind<SpaceRaceManager>().AsSingle();
  c.Bind<InstantShowDownManager>().AsSingle();
  c.Bind<LavaQuestManager>().AsSingle();
  di::ITickable* manager = nullptr;
  switch (state.range(0)) {
    case 0: manager = &c.Resolve<KnightRaceManager>(); break;
    case 1: manager = &c.Resolve<SpaceRaceManager>(); break;
    case 2: manager = &c.Resolve<InstantShowDownManager>(); break;
    default: manager = &c.Resolve<LavaQuestManager>(); break;
  }
  dynamic_cast<di::IInitializable&>(*manager).Initialize();
  for (auto _ : state) {
    clock.Advance(std::chrono::milliseconds(16));
    manager->Tick();
  }
  static const char* const kNames[] = {"knight race", "space race", "instant showdown", "lava quest"};
  state.SetLabel(kNames[state.range(0)]);
}
BENCHMARK(BM_RivalEventsIdleTick)->DenseRange(0, 3)->ArgNames({"manager"})->Unit(benchmark::kNanosecond);

// One score update of a race of 4 bots that applies 10 cached wins: the time step, then each win moving the
// player and every bot in a fresh order; every change saves the race record.
void BM_RaceScoreUpdate(benchmark::State& state) {
  tilvane::testing::Harness harness;  // the data folder and the manual clock
  core::ManualClock& clock = harness.Clock();
  app::SecurityConfig security = app::ConfigAssets::LoadSecurityConfig();
  storage::PlayerPrefsManager prefs{security, nullptr};
  app::KnightRaceConfig config;
  config.levelsCount = 40;
  for (int id = 1; id <= 4; ++id) config.bots.push_back(app::BotConfig{id, 0.8f, 0.1f, 0.0f});
  KnightRaceHelper helper;
  storage::KnightRaceData& data = *prefs.KnightRaceData;
  std::vector<storage::BotData> bots;
  for (int id = 1; id <= 4; ++id) bots.emplace_back(id, 0.0f, 0, false, "rival", "1", ToBinaryDate(clock.UtcNow()), false);
  for (auto _ : state) {
    state.PauseTiming();
    data.SetBotData(bots);
    data.SetUserScore(0);
    data.SetUserCachedScore(10);
    clock.Advance(std::chrono::minutes(5));
    state.ResumeTiming();
    helper.IncreaseScores(clock.UtcNow(), data, config, false);
  }
}
BENCHMARK(BM_RaceScoreUpdate)->Unit(benchmark::kMicrosecond);

// The medal race's frame, idle (no contest) and active (its timer published each frame).
void BM_MedalRaceTick(benchmark::State& state) {
  core::ManualClock clock;
  core::ScopedClock scoped(clock);
  MedalRaceManager race;
  if (state.range(0) == 1) {
    race.Setup(Schedule(ToUnixSeconds(clock.UtcNow())), {});
    race.ActiveEvent(true);
  }
  for (auto _ : state) {
    clock.Advance(std::chrono::milliseconds(16));
    race.Tick();
    benchmark::DoNotOptimize(race.RemainingTime.Value());
  }
}
BENCHMARK(BM_MedalRaceTick)->Arg(0)->Arg(1)->ArgNames({"running"})->Unit(benchmark::kNanosecond);

// NL's event frame without a run (its timer asks nothing), over a fresh data store.
void BM_NLTick(benchmark::State& state) {
  tilvane::testing::Harness harness;
  app::SecurityConfig security = app::ConfigAssets::LoadSecurityConfig();
  storage::PlayerPrefsManager prefs{security, nullptr};
  app::NLConfigs configs = app::ConfigAssets::Load<app::NLConfigs>();
  app::LiveEventsConfig liveEvents;
  di::DiContainer c;
  c.Bind<storage::PlayerPrefsManager>().FromInstance(prefs);
  c.Bind<app::NLConfigs>().FromInstance(configs);
  c.Bind<app::LiveEventsConfig>().FromInstance(liveEvents);
  c.Bind<NLManager>().AsSingle();
  NLManager& nl = c.Resolve<NLManager>();
  nl.Initialize();
  for (auto _ : state) {
    nl.Tick();
    benchmark::DoNotOptimize(nl.IsLeaderboardDataFetched);
  }
  nl.Dispose();
}
BENCHMARK(BM_NLTick)->Unit(benchmark::kNanosecond);

// The tickets' frame at the maximum (idle) and below it (the recharge timer published each frame).
void BM_NLTicketTick(benchmark::State& state) {
  tilvane::testing::Harness harness;
  app::SecurityConfig security = app::ConfigAssets::LoadSecurityConfig();
  storage::PlayerPrefsManager prefs{security, nullptr};
  app::NLConfigs configs = app::ConfigAssets::Load<app::NLConfigs>();
  NLTicketManager tickets;
  tickets.Set(&prefs, &configs);
  prefs.NLData->SetTickets(state.range(0) == 1 ? configs.maxNLTicket - 1 : configs.maxNLTicket);
  prefs.NLData->SetTicketsLastChargeTime(ToBinaryDate(harness.Clock().UtcNow()));
  tickets.Initialize();
  for (auto _ : state) {
    tickets.Tick();
    benchmark::DoNotOptimize(tickets.ChargeRemainingTime.Value());
  }
  state.SetLabel(state.range(0) == 1 ? "below the maximum" : "at the maximum");
}
BENCHMARK(BM_NLTicketTick)->Arg(0)->Arg(1)->ArgNames({"below"})->Unit(benchmark::kNanosecond);

// The medal race's ban removal: 180 top lines and 24 around the player, 10 of them banned.
void BM_MedalRaceBanRemoval(benchmark::State& state) {
  MedalRaceTournamentHandler handler;
  BannedUsers banned;
  for (int i = 0; i < 10; ++i) banned.bannedUsersIds.push_back("player-" + std::to_string(i * 17));
  handler.SetBannedUsers(banned);
  std::vector<LeaderboardUserData> top(180);
  for (int i = 0; i < 180; ++i) {
    top[i].Ranking = i + 1;
    top[i].Id = "player-" + std::to_string(i);
    top[i].IsOwnerRecord = i == 150;
  }
  const std::vector<LeaderboardUserData> around(top.begin() + 138, top.begin() + 162);
  for (auto _ : state) {
    benchmark::DoNotOptimize(handler.RemoveBannedUsers(top, 30, false));
    benchmark::DoNotOptimize(handler.RemoveBannedUsers(around, 6, true));
  }
}
BENCHMARK(BM_MedalRaceBanRemoval)->Unit(benchmark::kMicrosecond);

// The pass screens to their first frame, each made, laid out and started, then destroyed: the season pass
// popup over a track of 30 steps (60 cards and 30 checkpoints), the reward pass popup over its shipped 30
// steps, the golden ticket purchase popup's totals and the ready-rewards popup at step 28. The popups'
// entrance is left out (it waits on the interface's effects); everything they make and start is in.
struct PassScreensBench {
  PassScreensBench() {
    // The season pass's shipped track, stretched to 30 steps.
    auto& steps = seasonConfig.listOfStepLists[0].stepsToReceiveReward;
    auto& rewards = seasonConfig.listOfRewardLists[0].reward;
    for (std::size_t i = 0; steps.size() < 30; ++i) steps.push_back(steps[i]);
    for (std::size_t i = 0; rewards.size() < 30; ++i) rewards.push_back(rewards[i]);
    c.Bind<storage::PlayerPrefsManager>().FromInstance(prefs);
    c.Bind<app::SeasonPassConfigs>().FromInstance(seasonConfig);
    c.Bind<app::RewardPassConfigs>().FromInstance(rewardConfig);
    c.Bind<app::UIPrefabs>().FromInstance(prefabs);
    c.Bind<app::UIAnimationsConfig>().FromInstance(animations);
    c.Bind<ui::UIEventManager>().FromInstance(events);
    c.Bind<ui::UIEffectManager>().FromInstance(effects);
    c.Bind<server::LiveEventConfigReceivers>().AsSingle();
    c.Bind<SeasonPassManager>().AsSingle();
    c.Bind<RewardPassManager>().AsSingle();
    c.BindFactory<BaseSeasonPassStepCardController::Factory>().FromComponentInNewTemplateAtFirstArgument();
    for (auto [id, path] : {std::pair{BaseSeasonPassPopupController::SeasonPassCheckpointId, prefabs.seasonPassCheckpoint},
                            std::pair{BaseSeasonPassPopupController::RewardPassCheckpointId, prefabs.rewardPassCheckpoint}})
      c.BindFactory<BaseSeasonPassCheckpointController::Factory>().WithId(id).FromComponentInNewTemplate(path);
    c.BindFactory<SeasonPassPopupController::Factory>().FromComponentInNewTemplate(prefabs.seasonPassPopup);
    c.BindFactory<RewardPassPopupController::Factory>().FromComponentInNewTemplate(prefabs.rewardPassPopup);
    c.BindFactory<SeasonPassReadyRewardsPopupController::Factory>().FromComponentInNewTemplate(
        prefabs.seasonPassReadyRewardsPopup);
    c.BindFactory<SeasonPassRewardCardController::Factory>().FromComponentInNewTemplate(prefabs.seasonPassRewardCard);
    RegisterPassScreenTemplates(prefabs);
    prefs.CoreGameData->SetCurrentLevel(seasonConfig.seasonPassUnlockLevelNumber + 1);
    const std::int64_t now = ToUnixSeconds(clock.UtcNow());
    server::SeasonPassServerBlock block;
    block.number = 1;
    block.preStartTime = now - 60;
    block.startTime = now - 30;
    block.endTime = block.deadline = now + 10 * 86400;
    block.duration = 240;
    auto& receivers = c.Resolve<server::LiveEventConfigReceivers>();
    for (BaseSeasonPassManager* pass : {static_cast<BaseSeasonPassManager*>(&c.Resolve<SeasonPassManager>()),
                                        static_cast<BaseSeasonPassManager*>(&c.Resolve<RewardPassManager>())})
      pass->Initialize();
    receivers.seasonPass.SaveLiveEventData(block);
    receivers.rewardPass.SaveLiveEventData(block);
    c.Resolve<SeasonPassManager>().CheckEventActivation();
    c.Resolve<RewardPassManager>().CheckEventActivation();
  }
  tilvane::testing::Harness harness;
  core::ManualClock clock;
  core::ScopedClock scoped{clock};
  app::SecurityConfig security = app::ConfigAssets::LoadSecurityConfig();
  storage::PlayerPrefsManager prefs{security, nullptr};
  app::SeasonPassConfigs seasonConfig = app::ConfigAssets::Load<app::SeasonPassConfigs>();
  app::RewardPassConfigs rewardConfig = app::ConfigAssets::Load<app::RewardPassConfigs>();
  app::UIPrefabs prefabs = app::ConfigAssets::Load<app::UIPrefabs>();
  app::UIAnimationsConfig animations = app::ConfigAssets::Load<app::UIAnimationsConfig>();
  ui::UIEventManager events;
  ui::UIEffectManager effects;
  di::DiContainer c;
};

void BM_PassPopupFirstFrame(benchmark::State& state) {
  PassScreensBench bench;
  const bool reward = state.range(0) == 1;
  std::size_t cards = 0;
  for (auto _ : state) {
    BaseSeasonPassPopupController* popup =
        reward ? static_cast<BaseSeasonPassPopupController*>(bench.c.Resolve<RewardPassPopupController::Factory>().Create())
               : static_cast<BaseSeasonPassPopupController*>(bench.c.Resolve<SeasonPassPopupController::Factory>().Create());
    if (auto* ui = popup->GetPopupUIController()) ui->CanvasGroup = nullptr;
    bench.harness.Frame();
    cards = popup->itemsController->NormalCards().size() + popup->itemsController->GoldenCards().size();
    bench.harness.Engine().DestroyImmediate(popup->gameObject());
  }
  state.SetLabel((reward ? std::string("reward pass, ") : std::string("season pass, ")) + std::to_string(cards) + " cards");
}
BENCHMARK(BM_PassPopupFirstFrame)->Arg(0)->Arg(1)->ArgNames({"reward"})->Unit(benchmark::kMillisecond);

void BM_PassPurchasePopupFirstFrame(benchmark::State& state) {
  PassScreensBench bench;
  for (auto _ : state) {
    engine::GameObject& root = engine::GameObject::Create("Purchase");
    root.SetActive(false);
    auto& popup = root.AddComponent<ui::BaseSeasonPassPurchasePopupController>();
    for (gui::Text** text : {&popup.numberOfChestText, &popup.numberOfCoinsText, &popup.numberOfStarsText,
                             &popup.numberOfItemsText, &popup.totalInfiniteMinutesText, &popup.numberOfLivesText})
      *text = &engine::GameObject::Create("Text", &root.transform()).AddComponent<gui::Text>();
    bench.c.Inject(popup);
    root.SetActive(true);
    bench.harness.Frame();
    benchmark::DoNotOptimize(popup.TotalCoins());
    bench.harness.Engine().DestroyImmediate(root);
  }
}
BENCHMARK(BM_PassPurchasePopupFirstFrame)->Unit(benchmark::kMillisecond);

void BM_PassReadyRewardsPopupFirstFrame(benchmark::State& state) {
  PassScreensBench bench;
  bench.prefs.SeasonPassData->SetSeasonPassStep(28);
  std::size_t cards = 0;
  for (auto _ : state) {
    auto* popup = bench.c.Resolve<SeasonPassReadyRewardsPopupController::Factory>().Create();
    if (auto* ui = popup->GetPopupUIController()) ui->CanvasGroup = nullptr;
    bench.harness.Frame();
    cards = popup->Cards().size();
    bench.harness.Engine().DestroyImmediate(popup->gameObject());
  }
  state.SetLabel(std::to_string(cards) + " reward cards");
}
BENCHMARK(BM_PassReadyRewardsPopupFirstFrame)->Unit(benchmark::kMillisecond);

// One frame of the season pass's map button while its points animation plays (the won points fading in,
// the shake, the ring filling step by step); the animation starts again whenever it has run out.
void BM_PassMapButtonPointsFrame(benchmark::State& state) {
  PassScreensBench bench;
  auto& data = *bench.prefs.SeasonPassData;
  engine::GameObject& root = engine::GameObject::Create("SeasonPassButton");
  root.AddComponent<gui::RectTransform>();
  root.SetActive(false);
  auto& facade = root.AddComponent<SeasonPassFacade>();
  bench.c.Inject(facade);
  engine::GameObject& ringObject = engine::GameObject::Create("Ring", &root.transform());
  ringObject.AddComponent<gui::RectTransform>();
  auto& ring = ringObject.AddComponent<SliderProgressionCircularController>();
  ring.facade = &facade;
  ring.circularProgressImage = &ringObject.AddComponent<gui::Image>();
  ring.animationConfig.Duration = 0.3f;
  engine::GameObject& collected = engine::GameObject::Create("Collected", &root.transform());
  collected.AddComponent<gui::RectTransform>();
  auto& button = root.AddComponent<SeasonPassButtonController>();
  button.collectedItemsCanvasGroup = &collected.AddComponent<gui::CanvasGroup>();
  button.collectedItemsAmountText = &collected.AddComponent<gui::Text>();
  button.collectedItemsAnimation.Duration = 0.2f;
  button.sliderProgressionCircularController = &ring;
  bench.c.Inject(button);
  root.SetActive(true);
  button.Bind();
  auto restart = [&] {
    data.SetSeasonPassStepHud(0);
    data.SetSeasonPassLastSubmittedHUDCollectedItems(0);
    data.SetSeasonPassCollectedItems(60);
    data.SetCollectiveItemNumberToShow(60);
    ring.SetupProgressBar();
    button.ShowCollectedItems();
  };
  restart();
  int frames = 0;
  for (auto _ : state) {
    bench.harness.Frame();
    if (++frames % 120 == 0) restart();
  }
  state.SetLabel("ring at step " + std::to_string(ring.CurrentStep()));
  bench.harness.Engine().DestroyImmediate(root);
}
BENCHMARK(BM_PassMapButtonPointsFrame)->Unit(benchmark::kMicrosecond);
// ---- the event screens on the map

// The game started and its map scene built, idle past the first levels.
struct MapScene {
  MapScene() {
    app::GameRoot::RegisterTemplates();
    app::RegisterShellTemplates();
    engine::GameObject::Create("EventSystem").AddComponent<gui::EventSystem>();
    root.Start();
    root.StateManager().SetIsFirstEntranceInMeta(false);
    root.Container().Resolve<storage::PlayerPrefsManager>().CoreGameData->SetCurrentLevel(40);
    scene = std::make_unique<di::Context>(&root.RootContext());
    scene->AddInstaller<meta::MetaSceneInstaller>();
    scene->Start();
    harness.RunFrames(120);
  }
  // The popups the map opened by itself go while the services they hold are still there.
  ~MapScene() {
    for (auto* popup : harness.Engine().FindObjectsOfType<ui::PopupController>())
      if (!popup->gameObject().IsDestroying()) harness.Engine().DestroyImmediate(popup->gameObject());
  }
  template <class Popup>
  void OpenToFirstFrame(benchmark::State& state) {
    auto& factory = scene->Container().Resolve<typename Popup::Factory>();
    for (auto _ : state) {
      Popup* popup = factory.Create();
      harness.Frame();
      state.PauseTiming();
      harness.Engine().DestroyImmediate(popup->gameObject());
      harness.Frame();
      state.ResumeTiming();
    }
  }

  testing::Harness harness;
  app::GameRoot root{harness.Engine()};
  std::unique_ptr<di::Context> scene;
};

std::vector<LeaderboardUserData> Lines(int first, int count, int ownPlace) {
  std::vector<LeaderboardUserData> lines;
  for (int place = first; place < first + count; ++place) {
    LeaderboardUserData line;
    line.Ranking = place;
    line.Id = place == ownPlace ? "me" : "peer" + std::to_string(place);
    line.IsOwnerRecord = place == ownPlace;
    line.MedalAmount = std::to_string(5000 - place * 10);
    line.Metadata = R"({"nickname":"Racer","avatarUrl":"3"})";
    lines.push_back(std::move(line));
  }
  return lines;
}

// The medal race's main popup: 120 top lines and 16 around the player, far below them.
void BM_MedalRaceMainPopupToItsFirstFrame(benchmark::State& state) {
  MapScene map;
  auto& tournaments = map.root.Container().Resolve<TournamentsData>();
  tournaments.MedalRaceLeaderboardTopPlayerRecords = Lines(1, 120, 0);
  tournaments.MedalRaceLeaderboardRecordsAroundOwner = Lines(300, 16, 308);
  tournaments.SelfMedalRaceTickets = 1920;
  auto& prefs = map.root.Container().Resolve<storage::PlayerPrefsManager>();
  prefs.MedalRaceData->SetTitle("Spring race");
  prefs.MedalRaceData->SetTournamentId("MR_bench");
  prefs.MedalRaceData->SetCurrentLevelNumber(6);
  map.OpenToFirstFrame<MedalRaceMainPopupController>(state);
}
BENCHMARK(BM_MedalRaceMainPopupToItsFirstFrame)->Unit(benchmark::kMillisecond);

// The knight race's main popup in a race: four rivals and the player with progress not yet seen.
void BM_KnightRaceMainPopupToItsFirstFrame(benchmark::State& state) {
  MapScene map;
  auto& prefs = map.root.Container().Resolve<storage::PlayerPrefsManager>();
  std::vector<storage::BotData> bots;
  for (int i = 0; i < 4; ++i) bots.emplace_back(11 + i, 1.0f + i, 0, false, "Racer", "3", 0, false);
  prefs.KnightRaceData->SetBotData(bots);
  prefs.KnightRaceData->SetUserScore(2);
  prefs.KnightRaceData->SetContestStatus(storage::ContestStatus::InCompetition);
  map.OpenToFirstFrame<KnightRaceMainPopupController>(state);
}
BENCHMARK(BM_KnightRaceMainPopupToItsFirstFrame)->Unit(benchmark::kMillisecond);

// A mission league running on the map with 6 missions in play (the first six of its catalogue that are not
// static infinite ones, each with some progress) and a leaderboard of 40 top rows and 16 around the player.
void StageLeague(MapScene& map, bool second) {
  auto& c = map.root.Container();
  auto& prefs = c.Resolve<storage::PlayerPrefsManager>();
  auto& tournaments = c.Resolve<TournamentsData>();
  TournamentLeaderboard& board = second ? tournaments.NewSquidGame : tournaments.SquidGame;
  board.TopPlayerRecords = Lines(1, 40, 0);
  board.RecordsAroundOwner = Lines(300, 16, 308);
  board.UserRecord = Lines(308, 1, 308).front();
  auto stage = [](const std::vector<app::SquidGameMission>& catalogue, std::vector<int>& ids,
                  std::vector<storage::SquidGameMissionState>& states) {
    for (std::size_t i = 0; i < catalogue.size() && ids.size() < 6; ++i) {
      const app::SquidGameMission& mission = catalogue[i];
      if (mission.isStaticInfiniteMission) continue;
      storage::SquidGameMissionState state;
      state.type = mission.type;
      state.beadColor = mission.beadColor;
      state.explosionType = mission.explosionType;
      state.powerUpType = mission.powerUpType;
      state.targetNumber = mission.targetNumber;
      state.missionId = mission.missionId;
      state.value = state.submitted = static_cast<int>(i % 2);
      ids.push_back(static_cast<int>(i));
      states.push_back(state);
    }
  };
  std::vector<int> ids;
  std::vector<storage::SquidGameMissionState> states;
  if (!second) {
    auto& config = c.Resolve<app::SquidGameConfig>();
    config.numberOfSimultaneousMissions = 6;
    stage(config.missions, ids, states);
    auto& data = *prefs.SquidGameData;
    data.SetMissions(ids);
    data.SetMissionsState(states);
    data.SetIsTutorialDone(true);
    data.SetIsActivationPopupShown(true);
    driver::StagePhase(c.Resolve<SquidGameManager>(), "active");
    c.Resolve<SquidGameTournamentManager>().IsLeaderboardDataFetched = true;
    return;
  }
  auto& config = c.Resolve<app::NewSquidGameConfig>();
  config.numberOfSimultaneousMissions = 6;
  stage(config.missions, ids, states);
  if (config.missionSets.empty()) config.missionSets.emplace_back();
  config.missionSets.front().missionSet = ids;
  auto& data = *prefs.NewSquidGameData;
  data.SetDailyMissionSetsIndices({0});
  data.SetDailyMissionsStates({storage::DailyMissionsState{states}});
  data.SetIsTutorialDone(true);
  data.SetIsActivationPopupShown(true);
  driver::StagePhase(c.Resolve<NewSquidGameManager>(), "active");
  c.Resolve<NewSquidGameTournamentManager>().IsLeaderboardDataFetched = true;
}

void BM_MissionLeagueMainPopupToItsFirstFrame(benchmark::State& state) {
  MapScene map;
  const bool second = state.range(0) == 2;
  StageLeague(map, second);
  if (second) {
    map.OpenToFirstFrame<NewSquidGamePopupController>(state);
  } else {
    map.OpenToFirstFrame<SquidGamePopupController>(state);
  }
  // What one opening shows.
  auto& factories = map.scene->Container();
  MissionLeaguePopupController* popup =
      second ? static_cast<MissionLeaguePopupController*>(factories.Resolve<NewSquidGamePopupController::Factory>().Create())
             : static_cast<MissionLeaguePopupController*>(factories.Resolve<SquidGamePopupController::Factory>().Create());
  map.harness.Frame();
  std::size_t cards = 0;
  if (auto* tab = popup->gameTab ? popup->gameTab->GetComponent<SquidGamePopupMainTabController>() : nullptr)
    cards = tab->Cards().size();
  if (auto* tab = popup->gameTab ? popup->gameTab->GetComponent<NewSquidGamePopupMainTabController>() : nullptr)
    cards = tab->Cards().size();
  state.SetLabel(std::to_string(cards) + " cards");
  map.harness.Engine().DestroyImmediate(popup->gameObject());
}
BENCHMARK(BM_MissionLeagueMainPopupToItsFirstFrame)->Arg(1)->Arg(2)->ArgNames({"generation"})->Unit(benchmark::kMillisecond);

// One switch between the main popup's tabs and the frame after it; the leaderboard's rows are built on the
// first switch to it, so the first iterations include that.
void BM_MissionLeagueTabSwitch(benchmark::State& state) {
  MapScene map;
  const bool second = state.range(0) == 2;
  StageLeague(map, second);
  MissionLeaguePopupController* popup =
      second ? static_cast<MissionLeaguePopupController*>(map.scene->Container().Resolve<NewSquidGamePopupController::Factory>().Create())
             : static_cast<MissionLeaguePopupController*>(map.scene->Container().Resolve<SquidGamePopupController::Factory>().Create());
  map.harness.RunFrames(3);
  const engine::Ref<engine::GameObject> open(popup->gameObject());
  bool game = true;
  for (auto _ : state) {
    if (!open.IsAlive()) {
      state.SkipWithError("the popup closed");
      break;
    }
    game = !game;
    popup->OnTabButtonClicked(game);
    map.harness.Frame();
  }
  if (!open.IsAlive()) return;
  auto* board = popup->leaderboardTab ? popup->leaderboardTab->GetComponent<MissionLeagueLeaderboardTabController>() : nullptr;
  state.SetLabel(std::to_string(board ? board->TopRecords().size() + board->AroundOwnerRecords().size() : 0) + " rows");
  map.harness.Engine().DestroyImmediate(popup->gameObject());
}
BENCHMARK(BM_MissionLeagueTabSwitch)->Arg(1)->Arg(2)->ArgNames({"generation"})->Unit(benchmark::kMicrosecond);
// The instant showdown's main popup in a duel whose new points move the bar.
void BM_InstantShowDownPopupToItsFirstFrame(benchmark::State& state) {
  MapScene map;
  auto& data = *map.root.Container().Resolve<storage::PlayerPrefsManager>().InstantShowDownData;
  data.SetInstantShowDownGameState(storage::InstantShowDownGameMode::InCompetition);
  data.SetHasOpponent(true);
  data.SetPlayerScore(6);
  data.SetOpponentScore(4);
  storage::BotData bot;
  bot.displayName = "Racer";
  bot.avatarUrl = "3";
  data.SetInstantShowDownBotData(bot);
  map.OpenToFirstFrame<InstantShowDownPopupController>(state);
}
BENCHMARK(BM_InstantShowDownPopupToItsFirstFrame)->Unit(benchmark::kMillisecond);

// The prize in box's game popup waiting for a round, its free round due.
void BM_PrizeInBoxPopupToItsFirstFrame(benchmark::State& state) {
  MapScene map;
  map.root.Container().Resolve<storage::PlayerPrefsManager>().MonetizationEventsData->SetHasFreePrizeInBox(true);
  map.OpenToFirstFrame<PrizeInBoxPopupController>(state);
}
BENCHMARK(BM_PrizeInBoxPopupToItsFirstFrame)->Unit(benchmark::kMillisecond);

// The lava quest's popup with 30 opponents and a step to play, opened as the map's event popup opens it.
void BM_LavaQuestPopupToItsFirstFrame(benchmark::State& state) {
  MapScene map;
  auto& manager = map.root.Container().Resolve<LavaQuestManager>();
  auto& popups = map.root.Container().Resolve<LiveEventPopupsManager>();
  auto& data = *map.root.Container().Resolve<storage::PlayerPrefsManager>().LavaQuestData;
  std::vector<LavaQuestBotData> bots;
  for (int i = 0; i < 30; ++i) bots.push_back({10 + i % 20, i % 9 == 0, i < 6 ? 3 : 0, i < 6});
  data.SetBots(bots);
  data.SetLevel(3);
  data.SetLastSeenLevel(2);
  data.SetCurrentPlayersCount(25);
  data.SetLastSeenPlayersCount(31);
  data.SetLavaQuestState(storage::LavaQuestState::InCompetition);
  auto& factory = map.root.Container().ResolveId<LiveEventPopupController::Factory>(LavaQuestPopupController::FactoryId);
  std::size_t figures = 0;
  for (auto _ : state) {
    popups.RegisterPopup(manager, {}, 5);
    LiveEventPopupController* popup = factory.Create();
    map.harness.Frame();
    state.PauseTiming();
    if (auto* lava = dynamic_cast<LavaQuestPopupController*>(popup)) figures = lava->Opponents().size();
    data.SetLastSeenLevel(2);
    map.harness.Engine().DestroyImmediate(popup->gameObject());
    map.harness.Frame();
    state.ResumeTiming();
  }
  state.SetLabel(std::to_string(figures) + " opponent figures");
}
BENCHMARK(BM_LavaQuestPopupToItsFirstFrame)->Unit(benchmark::kMillisecond);

// ---- the new mission on the map

// The shipped new mission with every set stretched to `steps` steps (the targets rising by 10), run from its
// block; null when its block does not run.
NewMissionManager* StageNewMission(MapScene& map, int steps) {
  auto& config = map.root.Container().Resolve<app::NewMissionConfig>();
  for (auto& row : config.cohorts) {
    std::vector<app::NewMissionSet*> sets{&row.defaultSet};
    for (auto& set : row.missionsSets) sets.push_back(&set);
    for (app::NewMissionSet* set : sets) {
      auto& ladder = set->rewardSteps;
      if (ladder.empty()) continue;
      for (std::size_t i = 0; ladder.size() < static_cast<std::size_t>(steps); ++i) ladder.push_back(ladder[i]);
      ladder.resize(static_cast<std::size_t>(steps));
      for (int i = 0; i < steps; ++i) ladder[static_cast<std::size_t>(i)].targetScore = 10 * (i + 1);
    }
  }
  auto& mission = map.root.Container().Resolve<NewMissionManager>();
  mission.CheckEventActivation();
  return mission.IsEventActive() ? &mission : nullptr;
}

// The activation popup (0) and the rewards popup over 10 steps, 6 of them seen (1), to their first frame.
void BM_NewMissionPopupToItsFirstFrame(benchmark::State& state) {
  MapScene map;
  NewMissionManager* mission = StageNewMission(map, 10);
  if (!mission) {
    state.SkipWithError("the new mission's block does not run");
    return;
  }
  auto& data = *map.root.Container().Resolve<storage::PlayerPrefsManager>().NewMissionData;
  data.SetScore(65);
  data.SetLastSeenScore(65);
  if (state.range(0) == 1) {
    map.OpenToFirstFrame<NewMissionRewardsPopupController>(state);
    state.SetLabel("rewards, " + std::to_string(mission->GetMissionSet().rewardSteps.size()) + " cards");
  } else {
    map.OpenToFirstFrame<NewMissionActivationPopupController>(state);
    state.SetLabel("activation");
  }
}
BENCHMARK(BM_NewMissionPopupToItsFirstFrame)->Arg(0)->Arg(1)->ArgNames({"rewards"})->Unit(benchmark::kMillisecond);

// One frame of the map while its new mission bar fills a step (a fill slowed so that it never ends).
void BM_NewMissionBarStepLoopFrame(benchmark::State& state) {
  MapScene map;
  NewMissionManager* mission = StageNewMission(map, 5);
  NewMissionProgressBarController* bar = nullptr;
  for (auto* found : map.harness.Engine().FindObjectsOfType<NewMissionProgressBarController>())
    if (found->gameObject().ActiveInHierarchy()) bar = found;
  if (!mission || !bar) {
    state.SkipWithError("the new mission's bar is not on the map");
    return;
  }
  auto& data = *map.root.Container().Resolve<storage::PlayerPrefsManager>().NewMissionData;
  map.harness.RunFrames(400);
  data.SetScore(9);
  data.SetLastSeenScore(0);
  bar->scoreProgressionAnimation.Duration = 1e6f;
  bar->SetUi();
  map.harness.RunFrames(120);
  if (bar->CurrentStep() != NewMissionProgressBarController::Step::Filling) {
    state.SkipWithError("the bar does not fill");
    return;
  }
  for (auto _ : state) map.harness.Frame();
  state.SetLabel(NewMissionProgressBarController::StepName(bar->CurrentStep()));
}
BENCHMARK(BM_NewMissionBarStepLoopFrame)->Unit(benchmark::kMicrosecond);

// The parrot's popup over a cohort stretched to 20 jars, 7 of them full, to its first frame.
void BM_ParrotPopupToItsFirstFrame(benchmark::State& state) {
  MapScene map;
  auto& config = map.root.Container().Resolve<app::ParrotConfig>();
  for (auto& cohort : config.cohorts) {
    auto& steps = cohort.steps;
    for (std::size_t i = 0; !steps.empty() && steps.size() < 20; ++i) steps.push_back(steps[i]);
  }
  auto& prefs = map.root.Container().Resolve<storage::PlayerPrefsManager>();
  prefs.ProgressionEventsData->SetParrotStep(7);
  prefs.ProgressionEventsData->SetIsParrotTutorialDone(true);
  map.root.Container().Resolve<ParrotEventManager>().liveEventClientData.isActive = true;
  map.OpenToFirstFrame<ui::ParrotPopupController>(state);
  state.SetLabel(std::to_string(map.root.Container().Resolve<ParrotEventManager>().TotalSteps()) + " jars");
}
BENCHMARK(BM_ParrotPopupToItsFirstFrame)->Unit(benchmark::kMillisecond);

// ---- the super ball, the rocket cannon and the rope

// The super ball's popup at two of three wins, opened as the map's event popup opens it.
void BM_SuperBallPopupToItsFirstFrame(benchmark::State& state) {
  MapScene map;
  auto& manager = map.root.Container().Resolve<SuperBallManager>();
  manager.SetEventState(true, {app::CoreLevelContext::Main}, 3, 2);
  auto& popups = map.root.Container().Resolve<LiveEventPopupsManager>();
  auto& factory = map.scene->Container().ResolveId<LiveEventPopupController::Factory>(SuperBallPopupController::FactoryId);
  for (auto _ : state) {
    popups.RegisterPopup(manager, {}, 5);
    LiveEventPopupController* popup = factory.Create();
    map.harness.Frame();
    state.PauseTiming();
    map.harness.Engine().DestroyImmediate(popup->gameObject());
    map.harness.Frame();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_SuperBallPopupToItsFirstFrame)->Unit(benchmark::kMillisecond);

// The rocket cannon's information popup, as the rope's icon opens it.
void BM_RocketCannonPopupToItsFirstFrame(benchmark::State& state) {
  MapScene map;
  auto& factory = map.scene->Container().Resolve<ui::RocketCannonPopupController::Factory>();
  for (auto _ : state) {
    ui::RocketCannonPopupController* popup = factory.Create(std::function<void()>{});
    map.harness.Frame();
    state.PauseTiming();
    map.harness.Engine().DestroyImmediate(popup->gameObject());
    map.harness.Frame();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_RocketCannonPopupToItsFirstFrame)->Unit(benchmark::kMillisecond);

// The pre-level popup of a main level with all four rope items hanging: the treasure chest, the parrot, the
// rocket cannon and the missions icon.
void BM_PreLevelRopeOfFourToItsFirstFrame(benchmark::State& state) {
  MapScene map;
  auto& c = map.root.Container();
  // The schedules of the frames run between the popups would stop the unscheduled runs.
  auto stage = [&c] {
    c.Resolve<IslandTreasureManager>().IsActiveAtMap = true;
    c.Resolve<ParrotEventManager>().liveEventClientData.isActive = true;
    c.Resolve<RocketCannonManager>().liveEventClientData.isActive = true;
    c.Resolve<MissionsManager>().liveEventClientData.isActive = true;
  };
  auto& factory = map.scene->Container().ResolveId<level::PreLevelPopupFactory>(level::PreLevelPopupFactory::NormalId);
  std::string names;
  for (auto _ : state) {
    state.PauseTiming();
    names.clear();
    stage();
    state.ResumeTiming();
    auto* popup = factory.Create(app::CoreLevelContext::Main, [] {});
    map.harness.Frame();
    state.PauseTiming();
    if (auto* preLevel = dynamic_cast<level::PreLevelPopupController*>(popup); preLevel && preLevel->rope)
      for (auto* item : preLevel->rope->ObjectsToSetPosition()) names += item->gameObject().Name() + " ";
    if (popup) map.harness.Engine().DestroyImmediate(popup->gameObject());
    map.harness.Frame();
    state.ResumeTiming();
  }
  state.SetLabel(names);
}
BENCHMARK(BM_PreLevelRopeOfFourToItsFirstFrame)->Unit(benchmark::kMillisecond);

// One explosive reaching the level's cannon while its bar charges; the counter is the allocations per hit.
void BM_RocketCannonIncreaseChargeBar(benchmark::State& state) {
  testing::Harness harness;
  RocketCannonManager manager;
  manager.SetEventState(true, 2, {{3, 0.01f}});
  manager.IncreaseWinStreak(app::CoreLevelContext::Main);
  auto& cannon = engine::GameObject::Create("RocketCannon");
  auto& hud = cannon.AddComponent<board_view::RocketCannonCoreHUDController>();
  hud.rocketCannonIcon = &engine::GameObject::Create("Icon", &cannon.transform()).AddComponent<anim::SkeletonAnimation>();
  hud.rocketCannonIcon->skeletonDataName = "rocket_cannon_hud";
  hud.Setup(&manager);
  harness.Frame();
  hud.OnExplosiveItemHit(3);  // the charge's animation starts; the hits below join it
  const std::size_t before = testing::AllocationCounter::Count();
  for (auto _ : state) {
    hud.OnExplosiveItemHit(3);
    if (hud.Charge() > 0.9f) hud.SetCharge(0.0f);
  }
  state.counters["allocations"] = benchmark::Counter(
      static_cast<double>(testing::AllocationCounter::Count() - before), benchmark::Counter::kAvgIterations);
  harness.Engine().DestroyImmediate(cannon);
}
BENCHMARK(BM_RocketCannonIncreaseChargeBar)->Unit(benchmark::kNanosecond);
// Every event manager of the composed game in one project frame: the seeded schedules run, so the events
// the markets ship are live, and the map scene stands beside them.
// The step is one frame, or a whole second so that every event's timer moves each frame; the events are as
// the seeded schedules leave them, or six of them staged running; the counter is the allocations per frame.
void BM_ProjectFrameWithEveryShippedEvent(benchmark::State& state) {
  MapScene map;
  int running = 0;
  auto& c = map.root.Container();
  const std::vector<BaseLiveEventManager*> managers{
      &c.Resolve<RocketCannonManager>(), &c.Resolve<CatEventManager>(), &c.Resolve<PrizeInBoxManager>(),
      &c.Resolve<FashionGameManager>(), &c.Resolve<MissionsManager>(), &c.Resolve<MedalRaceManager>()};
  for (auto* manager : managers) {
    if (state.range(1) == 1) driver::StagePhase(*manager, "active");
    running += manager->IsEventActive();
  }
  state.SetLabel(std::to_string(running) + " of " + std::to_string(managers.size()) + " first-generation events running");
  const std::size_t before = testing::AllocationCounter::Count();
  for (auto _ : state) {
    map.harness.Clock().Advance(std::chrono::milliseconds(state.range(0)));
    map.root.RootContext().Tick();
  }
  state.counters["allocations"] = benchmark::Counter(
      static_cast<double>(testing::AllocationCounter::Count() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ProjectFrameWithEveryShippedEvent)->ArgsProduct({{16, 1000}, {0, 1}})->ArgNames({"stepMs", "staged"})->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tilvane::live_events
