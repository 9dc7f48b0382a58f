/*
 * Runs the developer commands against a whole game and checks what they leave in the stored data,
 * the event records and the game state. GameWithPanel starts such a game and undoes it again; it
 * resets the clock, the scheduler, the player prefs and an environment variable that the whole
 * process shares, so games must follow one another and not overlap. Commands are reached through
 * DebuggerManager::GetInstance, which is set by the start of a developer build. Tests that need
 * the map open a MapVisit on top of the running game, while the socket and instance tests do
 * without a game.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/composition/GameRoot.h"
#include "app/composition/GameRootFixture.h"
#include "app/splash/ShellTemplates.h"
#include "app/config/BuildConfigs.h"
#include "app/config/ShopPackages.h"
#include "app/services/CoreMetaData.h"
#include "app/services/DateTime.h"
#include "app/services/IsolateModeManager.h"
#include "app/services/LogHelper.h"
#include "app/services/ProjectData.h"
#include "app/services/TilvaneEventSystemManager.h"
#include "app/states/GameStateManager.h"
#include "debug_panel/DebuggerManager.h"
#include "economy/shop/ShopData.h"
#include "live_events/CatEventManager.h"
#include "live_events/FashionGameManager.h"
#include "live_events/ticket_leaderboard/NLManager.h"
#include "meta/flow/MetaSceneInstaller.h"
#include "meta/map/tasks/TaskContainer.h"
#include "meta/map/tasks/TaskModel.h"
#include "platform/async/Scheduler.h"
#include "platform/core/Time.h"
#include "platform/device/PlayerPrefs.h"
#include "platform/di/Context.h"
#include "platform/di/DiContainer.h"
#include "platform/backend/ISocket.h"
#include "server/ServerData.h"
#include "storage/AdNetworkData.h"
#include "storage/CoreGameData.h"
#include "storage/FashionData.h"
#include "storage/MetaGameData.h"
#include "storage/MonetizationEventsData.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/ProgressionEventsData.h"
#include "storage/RewardPassData.h"
#include "storage/SeasonPassData.h"
#include "storage/TasksData.h"
#include "support/Harness.h"
#include "support/WinCounter.h"
#include "teams/TeamsTournamentManager.h"

namespace tilvane::debug_panel {
namespace {

using namespace std::chrono;
using tilvane::testing::WinCounter;

// A game started as a shipped build or a developer build.
class GameWithPanel {
 public:
  // Clock, scheduler and prefs are made fresh before the game starts, and the variable is set
  // before Start, which decides from it whether the commands are bound.
  explicit GameWithPanel(bool developerBuild) {
    core::Time::Reset();
    async::Scheduler::Main().Reset();
    device::PlayerPrefs::Open(harness.DataDir());
    if (developerBuild) ::setenv("TILVANE_DEVELOPER_BUILD", "1", 1);
    root.Start();
  }
  // Shutdown comes first, while the prefs are still open for whatever it stores. The variable is
  // cleared so that a shipped build started later in the same process does not become a developer
  // build.
  ~GameWithPanel() {
    root.Shutdown();
    ::unsetenv("TILVANE_DEVELOPER_BUILD");
    device::PlayerPrefs::Close();
    async::Scheduler::Main().Reset();
    core::Time::Reset();
  }

  template <class T>
  T& Get() {
    return root.Container().Resolve<T>();
  }
  storage::PlayerPrefsManager& Prefs() { return Get<storage::PlayerPrefsManager>(); }

  testing::Harness harness;
  app::GameRoot root{harness.Engine()};
};

TEST(DebuggerManagerFrameTest, TheInstanceIsPublishedByInitializeAndGoesWithTheObject) {
  {
    // The inner block ends the manager's life before the last check; an instance pointer left
    // standing would dangle in the tests that follow.
    DebuggerManager manager;
    EXPECT_EQ(DebuggerManager::GetInstance(), nullptr) << "constructed, not yet initialised";
    manager.Initialize();
    EXPECT_EQ(DebuggerManager::GetInstance(), &manager);
  }
  EXPECT_EQ(DebuggerManager::GetInstance(), nullptr);
}

class DebuggerBuildTest : public ::testing::TestWithParam<bool> {};

TEST_P(DebuggerBuildTest, OnlyADeveloperBuildHoldsTheCommandObject) {
  const bool developerBuild = GetParam();
  GameWithPanel game(developerBuild);
  // Null when nothing is bound, so in a shipped build both this and the instance are null and the
  // last check compares null with null.
  DebuggerManager* bound = game.root.Container().TryResolve<DebuggerManager>();
  EXPECT_EQ(bound != nullptr, developerBuild);
  EXPECT_EQ(DebuggerManager::GetInstance(), bound) << "published by the container's start, and only when bound";
}

INSTANTIATE_TEST_SUITE_P(Builds, DebuggerBuildTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "DeveloperBuild" : "ShippedBuild"; });

TEST(DebuggerLiveEventTest, APreActiveRunStartsAfterItsMinutesUnlessItsStartPassesItsEnd) {
  struct Case {
    // Given with the flag true, the number is a delay in minutes. A start 30 minutes ahead comes
    // before the end of the run; one 60 or 90 minutes ahead does not, and the event stays
    // inactive.
    int duration;
    bool activeAfterTheDelay;
  } cases[] = {{30, true}, {60, false}, {90, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE("duration " + std::to_string(c.duration));
    GameWithPanel fresh(true);
    fresh.Prefs().CoreGameData->SetCurrentLevel(200);
    fresh.Prefs().TasksData->SetLastDoneTaskNumber(200);
    auto& fashion = fresh.Get<live_events::FashionGameManager>();
    DebuggerManager::GetInstance()->SetFashionGameData(true, c.duration);
    EXPECT_TRUE(fashion.IsEventPreActive());
    EXPECT_FALSE(fashion.IsEventActive());
    // Five seconds more than the delay, so the outcome does not hang on the exact second of the
    // start.
    fresh.harness.Clock().Advance(minutes(c.duration) + seconds(5));
    fresh.harness.RunFrames(3);
    EXPECT_EQ(fashion.CheckEventActivation(), c.activeAfterTheDelay);
  }
}

// A socket whose connection the test sets; it counts the closes asked of it.
class CountingSocket final : public backend::ISocket {
 public:
  explicit CountingSocket(bool connected) : connected(connected) {}
  bool IsConnected() const override { return connected; }
  async::Task<> ConnectAsync(backend::Session, bool, int) override { co_return; }
  // Leaves connected as it is: a command that went on looking after its close would find the
  // socket connected and raise the count to 2.
  async::Task<> CloseAsync() override {
    ++closes;
    co_return;
  }
  async::Task<backend::Channel> JoinChatAsync(std::string, backend::ChannelType, bool, bool) override {
    co_return backend::Channel{};
  }
  async::Task<> LeaveChatAsync(std::string) override { co_return; }
  async::Task<backend::ChannelMessageAck> WriteChatMessageAsync(std::string, std::string) override {
    co_return backend::ChannelMessageAck{};
  }
  async::Task<backend::ChannelMessageAck> RemoveChatMessageAsync(std::string, std::string) override {
    co_return backend::ChannelMessageAck{};
  }
  bool connected;
  int closes = 0;
};

TEST(DebuggerSocketTest, ClosingAClosedSocketWaitsForTheNextConnectedOneAndClosesThat) {
  testing::Harness harness;
  di::DiContainer container;
  container.Bind<server::ServerData>().AsSingle();
  container.Bind<DebuggerManager>().AsSingle();
  auto& serverData = container.Resolve<server::ServerData>();
  auto dropped = std::make_unique<CountingSocket>(false);
  // Taken before the move, to read the count later; it is valid until the socket is replaced below
  // and must not be used after that.
  CountingSocket& first = *dropped;
  serverData.socket = std::move(dropped);

  container.Resolve<DebuggerManager>().CloseSocket();
  harness.RunFor(3.0);
  EXPECT_EQ(first.closes, 0) << "no connected socket yet: it waits, however long";

  auto reconnected = std::make_unique<CountingSocket>(true);
  CountingSocket& second = *reconnected;
  serverData.socket = std::move(reconnected);  // the connection layer's new socket
  // The wait has to notice the new socket within 0.6 s, so a check made less often than that could
  // fail here.
  harness.RunFor(0.6);
  EXPECT_EQ(second.closes, 1);
  harness.RunFor(2.0);
  EXPECT_EQ(second.closes, 1) << "closed once";
}

TEST(DebuggerLevelJumpTest, OnlyTheMedalRaceJumpsInItsOwnContextAndNoLevelPastTheLastIsEntered) {
  // asked is what the command is given and entered what the game then holds. Cat event and
  // team-mate requests for level 12 fall back to Main, the medal race keeps its context, and 101
  // lies past the last level, so the game stays on the map.
  struct Case {
    int level;
    app::CoreLevelContext asked;
    app::GameState state;
    app::CoreLevelContext entered;
  } cases[] = {
      {12, app::CoreLevelContext::CatEvent, app::GameState::CoreGame, app::CoreLevelContext::Main},
      {12, app::CoreLevelContext::HelpTeamMate, app::GameState::CoreGame, app::CoreLevelContext::Main},
      {1, app::CoreLevelContext::MedalRace, app::GameState::CoreGame, app::CoreLevelContext::MedalRace},
      {101, app::CoreLevelContext::Main, app::GameState::Map, app::CoreLevelContext::Main},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level) + " asked in context " + std::to_string(static_cast<int>(c.asked)));
    GameWithPanel game(true);
    DebuggerManager::GetInstance()->LoadLevel(c.level, c.asked);
    EXPECT_EQ(game.root.CurrentState(), c.state);
    EXPECT_EQ(game.Get<app::CoreMetaData>().CoreLevelContext, c.entered);
  }
}

class DebuggerManagerTest : public ::testing::Test {
 protected:
  DebuggerManagerTest() {
    // Past the unlock levels and tasks of the events the tests force.
    game.Prefs().CoreGameData->SetCurrentLevel(200);
    game.Prefs().TasksData->SetLastDoneTaskNumber(200);
  }
  // The sink writes to log, which is declared last and so destroyed before the game; taking the
  // sink off here keeps lines from the game's shutdown out of a dead vector.
  ~DebuggerManagerTest() override { app::LogHelper::SetSink(nullptr); }

  DebuggerManager& Debugger() { return *DebuggerManager::GetInstance(); }
  std::vector<std::string>& CaptureLog() {
    // Collects from this call on, so a test calls it after steps whose own lines it does not want.
    app::LogHelper::SetSink([this](core::LogLevel, std::string_view line) { log.emplace_back(line); });
    return log;
  }
  // Local noon on a device at UTC+03:30.
  void SetNoonAtTehran() {
    game.harness.Clock().SetLocalOffset(hours(3) + minutes(30), "Asia/Tehran");
    // 08:30 UTC plus 3:30 makes 12:00 local. The gap lets a test notice a local time stored where
    // UTC belongs.
    game.harness.Clock().Set(sys_days{2027y / January / 1} + hours(8) + minutes(30));
  }
  static std::int64_t Unix(sys_days day, hours h, minutes m = minutes(0)) {
    return duration_cast<seconds>((day + h + m).time_since_epoch()).count();
  }

  // Before the game, so that they outlive its event system.
  WinCounter listeners[2];
  GameWithPanel game{true};
  std::vector<std::string> log;
};

TEST_F(DebuggerManagerTest, ATaskJumpRewindsTheStoryAndReturnsToTheMap) {
  storage::TasksData& tasks = *game.Prefs().TasksData;
  // Tasks 7, 8 and 9 lie ahead of the jump's goal; left in the lists they would count as progress
  // after the rewind.
  tasks.SetOutOfOrderDoneTasks({7, 9});
  tasks.SetIncompleteDoublePartTasks({8});
  Debugger().LoadTask(1);
  EXPECT_EQ(tasks.LastDoneTaskNumber(), 0);
  EXPECT_EQ(tasks.LastOpenedRewardBoxTaskNumber(), 0);
  EXPECT_TRUE(tasks.OutOfOrderDoneTasks().empty());
  EXPECT_TRUE(tasks.IncompleteDoublePartTasks().empty());
  EXPECT_EQ(game.root.CurrentState(), app::GameState::Map);
}

// A map visit; its objects go before its services.
class MapVisit {
 public:
  explicit MapVisit(GameWithPanel& game) : _game(game), _map(&game.root.RootContext()) {
    app::RegisterShellTemplates();
    _map.AddInstaller<meta::MetaSceneInstaller>();
    _map.Start();
  }
  // A destructor's body runs before its members are destroyed, so _map and its services are still
  // there while the scene's objects go.
  ~MapVisit() { app::DestroySceneObjects(_game.harness.Engine(), _game.root); }
  di::DiContainer& Container() { return _map.Container(); }

 private:
  GameWithPanel& _game;
  di::Context _map;
};

// Leaves only the story's tasks in the map's task list.
void DropFashionTasks(meta::TaskContainer& container) {
  // One fashion version is enough to drop a task with all its versions.
  std::erase_if(container.taskModelVersions, [](const meta::TaskModelVersions& task) {
    return std::any_of(task.taskModelVersions.begin(), task.taskModelVersions.end(), [](const meta::TaskModelData& version) {
      return version.taskModel.context == meta::TaskContext::FashionGame;
    });
  });
}

TEST_F(DebuggerManagerTest, AFashionTaskJumpCountsTheBarFromTheFirstFashionTaskAndNeedsFashionTasks) {
  storage::FashionData& fashion = *game.Prefs().FashionData;
  fashion.SetLastDoneTaskNumber(3);
  fashion.SetLastDoneTaskNumberInProgressBar(4);
  Debugger().LoadFashionTask(5);
  EXPECT_EQ(fashion.LastDoneTaskNumberInProgressBar(), 4) << "no map: nothing changes";
  {
    MapVisit map(game);
    DropFashionTasks(map.Container().Resolve<meta::TaskContainer>());
    Debugger().LoadFashionTask(5);
    EXPECT_EQ(fashion.LastDoneTaskNumber(), 3) << "a map without fashion tasks: nothing changes";
    EXPECT_EQ(fashion.LastDoneTaskNumberInProgressBar(), 4);
  }

  // Two fashion tasks, numbered after the story's.
  MapVisit map(game);
  auto& container = map.Container().Resolve<meta::TaskContainer>();
  DropFashionTasks(container);
  // Added with the higher number first, so the first fashion task has to be found by its number:
  // counting from the front of the list would start the bar at 121.
  for (int number : {121, 120}) {
    meta::TaskModelData version;
    version.taskModel.number = number;
    version.taskModel.context = meta::TaskContext::FashionGame;
    container.taskModelVersions.push_back({number, {version}});
  }
  // The goal's number less one is the last done task: 120 - 1 = 119. The bar subtracts the first
  // fashion number, 119 - 120 = -1, and the last seen value is one lower still. For 121 below, the
  // bar is 120 - 120 = 0.
  Debugger().LoadFashionTask(120);
  EXPECT_EQ(fashion.LastDoneTaskNumber(), 119) << "counted in the global numbering";
  EXPECT_EQ(fashion.LastOpenedRewardBoxTaskNumber(), -1);
  EXPECT_EQ(fashion.LastDoneTaskNumberInProgressBar(), -1);
  EXPECT_EQ(fashion.LastSeenTaskNumberInProgressBar(), -2);
  EXPECT_TRUE(fashion.IsFashionGameActivationScenarioShown());
  Debugger().LoadFashionTask(121);
  EXPECT_EQ(fashion.LastDoneTaskNumberInProgressBar(), 0) << "the bar counts from the first fashion task";
}

TEST_F(DebuggerManagerTest, ACatEventIsPlacedAroundTheDevicesClockAndGetsItsSteps) {
  SetNoonAtTehran();
  auto& cat = game.Get<live_events::CatEventManager>();
  const int last = cat.liveEventClientData.lastEventNumber;
  game.Prefs().ProgressionEventsData->SetCatEventStep(5);

  Debugger().SetCatEventActivationData(false, 24, 0);

  const live_events::LiveEventServerData& record = cat.liveEventServerData;
  const sys_days today{2027y / January / 1};
  // All four times hang on 08:30 UTC: the start is one hour before it, the pre-start one more, the
  // end one hour after it, and the deadline 24 hours after the start. Local time would have put
  // the start at 11:00.
  EXPECT_EQ(record.startTime, Unix(today, hours(7), minutes(30))) << "an hour before 08:30 UTC";
  EXPECT_EQ(record.preStartTime, Unix(today, hours(6), minutes(30)));
  EXPECT_EQ(record.endTime, Unix(today, hours(9), minutes(30)));
  EXPECT_EQ(record.deadline, Unix(today + days(1), hours(7), minutes(30)));
  EXPECT_EQ(record.number, last + 1);
  EXPECT_EQ(record.minVersion, game.Get<app::BuildConfigs>().versionCode);
  EXPECT_TRUE(record.isLive);
  ASSERT_TRUE(cat.IsEventActive());
  const storage::ProgressionEventsData& progress = *game.Prefs().ProgressionEventsData;
  EXPECT_EQ(progress.CatEventStep(), 0);
  EXPECT_EQ(progress.CatEventLastSubmittedStep(), -1);
  EXPECT_EQ(progress.CatEventLastRewardedStep(), -1);
}

TEST_F(DebuggerManagerTest, ForcingARunningEventAgainNumbersItOneHigherWithoutStartingItAfresh) {
  auto& fashion = game.Get<live_events::FashionGameManager>();
  Debugger().SetFashionGameData(false, 24);
  ASSERT_TRUE(fashion.IsEventActive());
  const int number = fashion.liveEventServerData.number;
  const std::int64_t started = fashion.liveEventClientData.startTime;
  // Ten minutes make a fresh start visible: its start time would be 600 seconds later.
  game.harness.Clock().Advance(minutes(10));
  Debugger().SetFashionGameData(false, 24);
  EXPECT_EQ(fashion.liveEventServerData.number, number + 1);
  EXPECT_TRUE(fashion.IsEventActive());
  EXPECT_EQ(fashion.liveEventClientData.startTime, started) << "the running activation stays";
}

TEST_F(DebuggerManagerTest, ATeamsTournamentRunIsForTournamentsOf2500Teams) {
  auto& tournament = game.Get<teams::TeamsTournamentManager>();
  Debugger().SetTeamsTournamentData(false, 24, 12);
  EXPECT_TRUE(tournament.IsTeamsTournamentActive());
  EXPECT_EQ(tournament.GetFetchPayload().size, 2500);
  EXPECT_EQ(tournament.liveEventClientData.postActiveDuration, 12);
}

TEST_F(DebuggerManagerTest, AnNLRunKeepsTheEventsNumberInTheDefaultCohort) {
  SetNoonAtTehran();
  auto& nl = game.Get<live_events::NLManager>();
  Debugger().SetNLActivationData(false, 24);
  ASSERT_TRUE(nl.RemoteConfig().has_value());
  const auto& remote = *nl.RemoteConfig();
  EXPECT_EQ(remote.forceDeactivateMaxNumber, 0);
  ASSERT_EQ(remote.cohorts.size(), 1u);
  EXPECT_EQ(remote.cohorts[0].cohort, "DEF");
  EXPECT_TRUE(remote.cohorts[0].useInDefaultCohort);
  ASSERT_EQ(remote.cohorts[0].events.size(), 1u);
  const auto& run = remote.cohorts[0].events[0];
  EXPECT_EQ(run.number, nl.GetEventNumber()) << "not one above";
  const sys_days today{2027y / January / 1};
  // 07:30 less ten hours falls on the evening before, at 21:30, while the deadline is 24 hours
  // after 07:30 and thus 34 hours after this start.
  EXPECT_EQ(run.eventTiming.start, Unix(today - days(1), hours(21), minutes(30))) << "ten hours before 07:30";
  EXPECT_EQ(run.eventTiming.deadline, Unix(today + days(1), hours(7), minutes(30)));
  EXPECT_EQ(run.eventTiming.durationHours, 24);
  EXPECT_EQ(run.minVersion, game.Get<app::BuildConfigs>().versionCode);
}

TEST_F(DebuggerManagerTest, DurationsThatLeaveTheCalendarAreRefusedAndStoreNothing) {
  auto& cat = game.Get<live_events::CatEventManager>();
  const live_events::LiveEventServerData before = cat.liveEventServerData;
  // 2,000,000,000 still fits an int, but as hours it is about 228,000 years, and even as minutes
  // about 3,800, so the refusal has to come from the date arithmetic.
  EXPECT_THROW(Debugger().SetCatEventActivationData(false, 2'000'000'000, 1), std::out_of_range);
  EXPECT_THROW(Debugger().SetCatEventActivationData(true, -2'000'000'000, 1), std::out_of_range);
  EXPECT_EQ(cat.liveEventServerData, before);

  auto& server = game.Get<server::ServerData>();
  const auto clock = server.MedalRaceServerTime;
  EXPECT_THROW(Debugger().IncreaseMedalRaceCurrentTime(2'000'000'000), std::out_of_range);
  EXPECT_EQ(server.MedalRaceServerTime, clock);
  Debugger().IncreaseMedalRaceCurrentTime(3);
  EXPECT_EQ(server.MedalRaceServerTime, clock + hours(3));
}

TEST_F(DebuggerManagerTest, CoolingTheVideoAdMovesOnlyTheFreeGemZoneBackAndStopsAtTheFirstDay) {
  storage::AdNetworkData& ads = *game.Prefs().AdNetworkData;
  const std::int64_t freeLife = ads.FreeLife().lastUsedTime;
  const app::DateTime before = app::DateTime::FromBinary(ads.FreeGem().lastUsedTime);
  Debugger().CoolDownVideoAd();
  Debugger().CoolDownVideoAd();
  const app::DateTime after = app::DateTime::FromBinary(ads.FreeGem().lastUsedTime);
  // Two calls of five hours each. The stored values are binary date-times, decoded above so that
  // ticks are compared with ticks.
  EXPECT_EQ(before.Ticks - after.Ticks, 10 * 3600 * app::DateTime::TicksPerSecond);
  EXPECT_EQ(ads.FreeLife().lastUsedTime, freeLife);

  // From zero ticks there is nothing to take five hours from, so the result is held at zero
  // instead of going negative.
  ads.SetLastUsedTime(ads.FreeGem(), 0);
  EXPECT_NO_THROW(Debugger().CoolDownVideoAd());
  EXPECT_EQ(app::DateTime::FromBinary(ads.FreeGem().lastUsedTime).Ticks, 0) << "the earliest date-time";
}

TEST_F(DebuggerManagerTest, ThePiggyBankKeepsNegativeCoinsAndNoPurchasesButAnnouncesTheIntroFlag) {
  storage::MonetizationEventsData& data = *game.Prefs().MonetizationEventsData;
  data.SetPiggyBankCoin(120);
  data.SetPiggyBankTotalPurchasedCount(2);
  data.SetIsPiggyBankIntroShown(true);
  int announced = 0;
  auto subscription = data.IsPiggyBankIntroShownRx.Subscribe([&](bool) { ++announced; });
  // Cleared because subscribing may itself deliver the current value; what the command announces
  // is all that is to count.
  announced = 0;
  // A negative coin count and a purchase count of zero leave 120 and 2 as they are, while true is
  // written over an equal true and still announced.
  Debugger().SetPiggyBankActivationData(-5, 0, true);
  EXPECT_EQ(data.PiggyBankCoin(), 120);
  EXPECT_EQ(data.PiggyBankTotalPurchasedCount(), 2);
  EXPECT_TRUE(data.IsPiggyBankIntroShown());
  EXPECT_EQ(announced, 1) << "announced although unchanged";
}

TEST_F(DebuggerManagerTest, LettersAreClearedOnlyOnTheMap) {
  // The game starts on the map, so it has to leave it first. The log is captured after the change,
  // because the comparison below takes exactly two lines in the order of the calls.
  game.Get<app::GameStateManager>().ChangeState(app::GameState::CoreGame, app::CoreLevelContext::Main);
  auto& lines = CaptureLog();
  Debugger().ClearLetterClaims();
  Debugger().CheckForLetterUpdates();
  EXPECT_EQ(lines, (std::vector<std::string>{"[DebuggerManager]: Have to be in map to clear letter claims.",
                                             "[DebuggerManager]: Have to be in map to update letters."}));
}

TEST_F(DebuggerManagerTest, IsolateModeTwiceIsIsolateModeOnce) {
  auto& isolate = game.Get<app::IsolateModeManager>();
  Debugger().ActiveIsolateMode();
  // The states after one call are the yardstick; a command that toggled would differ after the
  // second.
  const bool once = isolate.IsIsolateModeActive;
  const bool generalOnce = isolate.IsGeneralIsolateModeActive;
  Debugger().ActiveIsolateMode();
  EXPECT_EQ(isolate.IsIsolateModeActive, once);
  EXPECT_EQ(isolate.IsGeneralIsolateModeActive, generalOnce);
}

TEST_F(DebuggerManagerTest, TheTestPurchaseBuysTheCataloguesTestPackageAndReturnsToTheShopsPage) {
  auto& shop = game.Get<economy::ShopData>();
  Debugger().TestPurchase();
  ASSERT_TRUE(shop.PackageToBuy.has_value());
  EXPECT_EQ(shop.PackageToBuy->UniqueId, game.Get<app::ShopPackages>().testPackageId);
  EXPECT_EQ(shop.BeforePurchaseState, economy::ShopStateEntity::Default);
}

TEST_F(DebuggerManagerTest, AWinSubmittedByHandReachesEveryListenerOnce) {
  auto& events = game.Get<app::TilvaneEventSystemManager>();
  // Two listeners, so that a delivery that stops at the first one, or reaches one twice, would
  // show.
  events.RegisterListener(&listeners[0]);
  events.RegisterListener(&listeners[1]);
  Debugger().SubmitScoreForWinLevel();
  EXPECT_EQ(listeners[0].wins, 1);
  EXPECT_EQ(listeners[1].wins, 1);
}

TEST_F(DebuggerManagerTest, LevelCommandsDoNothingWithoutALevel) {
  // -1 stands for no level; 0 would read as a level with no moves left.
  EXPECT_EQ(Debugger().GetRemainingMoves(), -1);
  Debugger().WinLevel();
  Debugger().SetRemainingMoves(0);
  game.harness.RunFrames(5);
  EXPECT_EQ(game.root.CurrentState(), app::GameState::Map);
}


TEST_F(DebuggerManagerTest, AWelcomeBackSetWithinAWeekOfTheServersTimeEndsWithoutAReward) {
  auto& project = game.Get<app::ProjectData>();
  const app::DateTime yesterday = app::DateTime::FromUnixSeconds(
      static_cast<double>(game.harness.Clock().UnixSeconds() - 86'400), app::DateTimeKind::Utc);
  Debugger().SetWelcomeBackData(yesterday.ToBinary());
  EXPECT_TRUE(project.CanReceiveWelcomeBackReward) << "until the check has run";
  // The command sets the flag at once and the check withdraws it later; the limit of 600 makes a
  // check that does not come fail the test instead of hanging it.
  EXPECT_TRUE(game.harness.RunUntil([&] { return !project.CanReceiveWelcomeBackReward; }, 600));
}


TEST_F(DebuggerManagerTest, BothPassesTakeTheirStepItemsAndGoldenTicketWhenForced) {
  struct Case {
    const char* pass;
    // A member-function pointer: both commands take the same arguments, and both stores share a
    // base type, so one set of checks serves them.
    void (DebuggerManager::*command)(bool, int, int, int, bool);
    storage::SeasonPassBaseData* data;
  } cases[] = {
      {"season pass", &DebuggerManager::SetSeasonPassActivationData, game.Prefs().SeasonPassData},
      {"reward pass", &DebuggerManager::SetRewardPassActivationData, game.Prefs().RewardPassData},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pass);
    (Debugger().*c.command)(false, 24, 3, 40, true);
    EXPECT_EQ(c.data->SeasonPassStep(), 3);
    EXPECT_EQ(c.data->SeasonPassCollectedItems(), 40);
    EXPECT_EQ(c.data->SeasonPassLastSubmittedCollectedItems(), 40);
    EXPECT_TRUE(c.data->IsSeasonPassGoldenTicketPurchased()) << "\"True\" reads as purchased";
  }
}


TEST_F(DebuggerManagerTest, AnExtraVariationIsUnlockedOnTheMapOnly) {
  auto& unlocked = game.Prefs().MetaGameData->UnlockedExtraVariations();
  const std::size_t before = unlocked.size();
  Debugger().UnlockExtraVariation("Bench", "Golden");
  EXPECT_EQ(unlocked.size(), before) << "no map";
  MapVisit map(game);
  Debugger().UnlockExtraVariation("Bench", "Golden");
  // The same id again must not add a second entry or repeat the id in the first.
  Debugger().UnlockExtraVariation("Bench", "Golden");
  ASSERT_EQ(unlocked.size(), before + 1);
  EXPECT_EQ(unlocked.back().unlockedIds, std::vector<std::string>{"Golden"}) << "once";
}

}  // namespace
}  // namespace tilvane::debug_panel
