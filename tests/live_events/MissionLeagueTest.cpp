// Both mission leagues: the progression hooks, the offered missions and their points, the weekly and daily
// events with their leagues, and the tournaments with their kept points on the embedded backend.
#include <gtest/gtest.h>

#include "app/config/ConfigAssets.h"
#include "app/config/ReferralConfig.h"

#include <chrono>

#include "PlayerPrefsFixture.h"
#include "app/config/NewSquidGameConfig.h"
#include "app/config/SquidGameConfig.h"
#include "app/config/BuildConfigs.h"
#include "app/services/IShareSheet.h"
#include "app/services/TilvaneEventSystemManager.h"
#include "platform/device/Application.h"
#include "social/ReferralManager.h"
#include "live_events/IMissionLeagueScreens.h"
#include "live_events/NewSquidGameManager.h"
#include "live_events/NewSquidGameMissionsManager.h"
#include "live_events/NewSquidGameTournamentManager.h"
#include "live_events/SquidGameManager.h"
#include "live_events/SquidGameMissionsManager.h"
#include "live_events/SquidGameTournamentManager.h"
#include "live_events/super_ball/SuperBallManager.h"
#include "live_events/parrot/ParrotEventManager.h"
#include "app/config/ParrotConfig.h"
#include "live_events/framework/LiveEventTime.h"
#include "live_events/framework/TournamentHandler.h"
#include "live_events/framework/TournamentsData.h"
#include "platform/async/Scheduler.h"
#include "platform/backend/EmbeddedBackend.h"
#include "platform/backend/EmbeddedClient.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/di/DiContainer.h"
#include "server/LiveEventConfigReceivers.h"
#include "server/ServerData.h"
#include "server/functions/GameServerFunctions.h"
#include "storage/CoreGameData.h"
#include "storage/NewSquidGameData.h"
#include "storage/SquidGameData.h"
#include "storage/SettingsData.h"
#include "storage/UserData.h"
#include "platform/json/Json.h"

namespace tilvane::live_events {
namespace {

using app::SquidGameMissionType;
using Type = app::SquidGameMissionType;
using namespace std::chrono_literals;

// The callbacks run inside the call, so a claim passes through all its screens and finishes before
// ClaimRewards returns. Tests can then compare the whole log at once.
struct Screens final : IMissionLeagueScreens {
  void LiftActionSessionLimit(MissionLeagueGeneration generation) override { lifts.push_back(generation); }
  void ShowShareInvitationMessageFailed() override { log.push_back("shareFailed"); }
  void ShowReferralCodeShareFailureMessage() override { log.push_back("referralFailed"); }
  void ShowAllMissionsComplete(int, std::function<void()> onClose) override {
    log.push_back("allDone");
    onClose();
  }
  void ShowFinalRewardHelp(MissionLeagueGeneration, bool lottery, std::function<void()> onClose) override {
    // The log tells the two kinds of help apart by the flag, "lottery" when it is set and
    // "definite" when it is not.
    log.push_back(lottery ? "lottery" : "definite");
    onClose();
  }
  void ShowRewards(const std::vector<app::ShopItem>&, std::function<void()> onClose) override {
    log.push_back("canvas");
    onClose();
  }
  // Kept apart from the log, so that exact comparisons of the screens shown are not disturbed by
  // session lifts.
  std::vector<MissionLeagueGeneration> lifts;
  std::vector<std::string> log;
};

// Defaults describe a mission done after one step and worth 10 points. Flags such as isStatic or
// isInfinite are set by the tests afterwards.
app::SquidGameMission MissionOf(Type type, int target = 1, int points = 10) {
  app::SquidGameMission m;
  m.type = type;
  m.targetAmount = target;
  m.rewardPoints = points;
  return m;
}

// Holds both leagues over one set of stored data, one server and one clock that moves only when
// told to. The managers live in a container that Bind can build again, which is how a restart of
// the game is played through.
class MissionLeagueTest : public testing::PlayerPrefsFixture {
 protected:
  MissionLeagueTest() {
    // The manual clock is installed before the backend is created, so the backend, the sessions
    // and the events all see the same time from the start.
    core::Clock::Install(&clock);
    backend::EmbeddedBackend::Options options;
    options.databaseFile = harness.DataDir() / "backend.db";
    embedded = std::make_unique<backend::EmbeddedBackend>(options);
    server::GameServerFunctions::Install(*embedded, harness.DataDir());
    serverData.Client = std::make_shared<backend::EmbeddedClient>(*embedded);
    serverData.Session = embedded->AuthenticateCustom("Guest-me-0000000000000", "", true);

    first.numberOfSimultaneousMissions = 2;
    // The 3 here is the category that tests pass to MakeTournament for the first league, and the
    // second league's 7 works the same way. If the two differ, the tournament is not of the
    // league's category.
    first.tournamentSpecs = {static_cast<int>(TournamentType::SquidGame), 3, 50, 10, 2};
    second.numberOfSimultaneousMissions = 2;
    second.tournamentSpecs = {static_cast<int>(TournamentType::NewSquidGame), 7, 50, 10, 2};
    // The ranges include both ends and follow each other without gaps: 49 is still the first
    // league and 50 is Bronze. Nothing covers a score of 1000 or more, which the league test uses.
    second.leagues = {{0, 49, "", {}, {}, app::SquidLeagueType::None},
                      {50, 199, "", {}, {}, app::SquidLeagueType::Bronze},
                      {200, 499, "", {}, {}, app::SquidLeagueType::Silver},
                      {500, 999, "", {}, {}, app::SquidLeagueType::Golden}};
    // In the day test, seeing a daily score of 3 on the bar pays 15 gems.
    second.dailyProgressBar = {15, 3};
    prefs->CoreGameData->SetCurrentLevel(30);
    Bind();
  }
  ~MissionLeagueTest() override {
    // Pending work is dropped first, while the managers still exist. The clock is a member of this
    // fixture, so the global pointer to it must be cleared before it is destroyed.
    async::Scheduler::Main().Reset();
    core::Clock::Install(nullptr);
  }

  // Runs in the constructor and again on a restart. A new container means new managers, so all the
  // raw pointers are fetched again, and pointers taken from the earlier container are no longer
  // valid.
  void Bind() {
    c = std::make_unique<di::DiContainer>();
    c->Bind<storage::PlayerPrefsManager>().FromInstance(*prefs);
    c->Bind<app::SquidGameConfig>().FromInstance(first);
    c->Bind<app::NewSquidGameConfig>().FromInstance(second);
    c->Bind<IMissionLeagueScreens>().FromInstance(screens);
    // Takes the bus held at this moment, so after a restart the new managers listen on the new
    // one.
    c->Bind<app::TilvaneEventSystemManager>().FromInstance(*busHolder);
    c->Bind<server::ServerData>().FromInstance(serverData);
    c->Bind<SuperBallManager>().FromInstance(superBall);
    c->Bind<app::ParrotConfig>().FromInstance(parrotConfig);
    c->Bind<ParrotEventManager>().AsSingle();
    c->Bind<app::BuildConfigs>().FromInstance(build);
    c->Bind<app::IShareSheet>().FromInstance(shareSheet);
    c->Bind<app::ReferralConfig>().FromInstance(referral);
    c->Bind<social::ReferralManager>().AsSingle();
    c->Bind<TournamentsData>().AsSingle();
    c->Bind<TournamentHandler>().AsSingle();
    c->Bind<SquidGameMissionsManager>().AsSingle();
    c->Bind<SquidGameTournamentManager>().AsSingle();
    c->Bind<SquidGameManager>().AsSingle();
    c->Bind<NewSquidGameMissionsManager>().AsSingle();
    c->Bind<NewSquidGameTournamentManager>().AsSingle();
    c->Bind<NewSquidGameManager>().AsSingle();
    // All managers are resolved before the first Initialize, so each of them exists when
    // initialisation begins to set up their connections.
    missions = &c->Resolve<SquidGameMissionsManager>();
    tournament = &c->Resolve<SquidGameTournamentManager>();
    event = &c->Resolve<SquidGameManager>();
    newMissions = &c->Resolve<NewSquidGameMissionsManager>();
    newTournament = &c->Resolve<NewSquidGameTournamentManager>();
    newEvent = &c->Resolve<NewSquidGameManager>();
    tournaments = &c->Resolve<TournamentsData>();
    missions->Initialize();
    newMissions->Initialize();
    event->Initialize();
    newEvent->Initialize();
  }

  void MakeTournament(const std::string& id, int category) {
    backend::Tournament t;
    t.Id = id;
    t.Category = category;
    // Increment makes each write add to the score, which lets tests spot points that are sent
    // twice. JoinRequired makes the server refuse a player who has not joined, and several tests
    // use that to get points kept locally.
    t.Operator = backend::TournamentOperator::Increment;
    t.JoinRequired = true;
    // The start lies ten seconds back, so the tournament is open as soon as it is made. Forty days
    // leave room for all the clock steps that the tests take afterwards.
    t.StartTime = core::Clock::Current().UnixSeconds() - 10;
    t.EndTime = t.StartTime + 40 * 86400;
    embedded->CreateTournamentAsServer(t);
  }

  // A week of the first league: starts an hour from now and runs two days.
  server::SquidGameLiveEventServerData Week(int number, int week, std::vector<int> missionIndices) {
    server::SquidGameLiveEventServerData block;
    const std::int64_t now = clock.UnixSeconds();
    block.number = number;
    // The preparation window opened an hour ago and the start is an hour ahead, so the week is
    // first seen as pre-active. The duration is in hours and is counted separately from the end
    // time three days ahead.
    block.preStartTime = now - 3600;
    block.startTime = now + 3600;
    block.endTime = now + 3 * 86400;
    block.duration = 48;
    block.deadline = now + 3 * 86400;
    block.postActiveDuration = 6;
    block.tournamentId = "SquidGame_" + std::to_string(number);
    block.missions = std::move(missionIndices);
    block.weekNumber = week;
    block.totalWeeks = 3;
    return block;
  }
  void ActivateFirst(const server::SquidGameLiveEventServerData& block) {
    event->SaveLiveEventData(block);
    // The first check returns false although it moves the event to pre-active, because true is
    // kept for the activation itself. Two hours later the start has passed by an hour and the
    // second check activates it.
    EXPECT_FALSE(event->CheckEventActivation());
    EXPECT_TRUE(event->IsEventPreActive());
    clock.Advance(2h);
    EXPECT_TRUE(event->CheckEventActivation());
    ASSERT_TRUE(event->IsEventActive());
    SignIn();
  }
  // A run of the second league: starts an hour from now, `hours` long, its deadline at the end.
  server::NewSquidGameLiveEventServerData Run(int number, int hours, std::vector<int> days) {
    // The end is the start plus the length, and the deadline equals the end. This matters for the
    // contest day, which is counted back from the deadline.
    server::NewSquidGameLiveEventServerData block;
    const std::int64_t now = clock.UnixSeconds();
    block.number = number;
    block.preStartTime = now - 3600;
    block.startTime = now + 3600;
    block.endTime = now + 3600 + std::int64_t{hours} * 3600;
    block.duration = hours;
    block.deadline = block.endTime;
    block.postActiveDuration = 6;
    block.tournamentId = "NewSquidGame_" + std::to_string(number);
    block.dailyMissionSets = std::move(days);
    return block;
  }
  void ActivateSecond(const server::NewSquidGameLiveEventServerData& block) {
    newEvent->SaveLiveEventData(block);
    EXPECT_FALSE(newEvent->CheckEventActivation());
    EXPECT_TRUE(newEvent->IsEventPreActive());
    // One second past the start, so slightly less than the full length remains. For a run of 120
    // hours that leaves 4 whole days, and 5 - 4 = 1 gives day 1.
    clock.Advance(1h + 1s);
    EXPECT_TRUE(newEvent->CheckEventActivation());
    ASSERT_TRUE(newEvent->IsEventActive());
    SignIn();
  }
  // The game closes and starts again on the same data folder.
  void Restart() {
    // The order follows the dependencies: pending work goes first, then the managers, then the
    // data they refer to. The old preferences are released before the new ones open the same data.
    // The backend is left alone, so the server remembers what happened before the restart.
    async::Scheduler::Main().Reset();
    c.reset();
    prefs.reset();
    busHolder = std::make_unique<app::TilvaneEventSystemManager>();
    prefs = std::make_unique<storage::PlayerPrefsManager>(security, nullptr);
    Bind();
  }

  // Sessions last a while only: sign in again after the clock has moved.
  void SignIn() { serverData.Session = embedded->AuthenticateCustom("Guest-me-0000000000000", "", true); }
  // Waits until neither league has an update running, then gives 20 more frames for callbacks that
  // follow the end of an update.
  void RunUntilIdle() {
    harness.RunUntil([&] { return !tournament->IsUpdateInProgress() && !newTournament->IsUpdateInProgress(); }, 2000);
    harness.RunFrames(20);
  }
  // Reads the backend directly with the current session, so SignIn must come first after a large
  // step of the clock. A player without a record gives -1, which a real score of 0 cannot be
  // mistaken for.
  std::int64_t ServerScore(const std::string& id) {
    auto list = embedded->ListTournamentRecordsAroundOwner(serverData.Session->AuthToken, id, 5, serverData.Session->UserId, "");
    for (const auto& r : list.Records)
      if (r.OwnerId == serverData.Session->UserId) return r.Score;
    return -1;
  }

  // Declared first and so destroyed after the other members of this class, since the backend and
  // the managers read the time through it.
  core::ManualClock clock;
  // Listeners stay on the bus for good: a restart gets a new bus with the new managers.
  std::unique_ptr<app::TilvaneEventSystemManager> busHolder = std::make_unique<app::TilvaneEventSystemManager>();
  std::unique_ptr<backend::EmbeddedBackend> embedded;
  server::ServerData serverData;
  app::SquidGameConfig first;
  app::NewSquidGameConfig second;
  Screens screens;
  app::TilvaneEventSystemManager& bus = *busHolder;
  SuperBallManager superBall;
  app::ParrotConfig parrotConfig;
  app::BuildConfigs build;
  app::RecordedShareSheet shareSheet;
  // The referral texts come from the config that ships with the game, so the invitation test
  // checks the real text and not one written for the test.
  app::ReferralConfig referral = app::ConfigAssets::Load<app::ReferralConfig>();
  // Declared after the objects bound into it, so it and the managers inside it are destroyed
  // before them. The raw pointers below belong to this container and are not deleted here.
  std::unique_ptr<di::DiContainer> c;
  SquidGameMissionsManager* missions = nullptr;
  SquidGameTournamentManager* tournament = nullptr;
  SquidGameManager* event = nullptr;
  NewSquidGameMissionsManager* newMissions = nullptr;
  NewSquidGameTournamentManager* newTournament = nullptr;
  NewSquidGameManager* newEvent = nullptr;
  TournamentsData* tournaments = nullptr;
};

TEST_F(MissionLeagueTest, ProgressionHooksOfBothGenerations) {
  first.missions = {MissionOf(Type::Wins), MissionOf(Type::WinsInARow), MissionOf(Type::CatEvent)};
  first.numberOfSimultaneousMissions = 3;
  second.missions = first.missions;
  // The second league refers to missions by id, counted from 1 here, while the first refers to
  // them by their index in the catalogue. That is why one is given {0, 1, 2} and the other {1, 2,
  // 3}.
  for (int i = 0; i < 3; ++i) second.missions[static_cast<std::size_t>(i)].missionId = i + 1;
  second.missionSets = {{{0, 1, 2}}};
  second.numberOfSimultaneousMissions = 3;
  auto& one = *prefs->SquidGameData;
  auto& two = *prefs->NewSquidGameData;
  one.SetMissions({0, 1, 2});
  auto client = one.LiveEventClientData();
  // Setting the stored flag switches the event on without a schedule, which is enough for the
  // progression hooks.
  client.isActive = true;
  one.SetLiveEventClientData(client);
  two.SetLiveEventClientData(client);
  two.SetDailyMissionSetsIndices({0});
  two.SetDurationDays(1);
  two.SetActiveMissionsIds({1, 2, 3});
  event->RebuildMissionStates();
  newEvent->SetupMissionsState();
  // The run of wins and the cat event start at 4 in both leagues, so a reset to 0 can be told from
  // a value left alone.
  for (auto* state : {&one.MissionsState()[1], &one.MissionsState()[2], &two.DailyMissionsStates()[0].dayMissionStates[1],
                      &two.DailyMissionsStates()[0].dayMissionStates[2]})
    state->value = 4;

  struct Case {
    const char* name;
    Type type;
    int amount;
    int value;   // of the mission's state afterwards
    bool signal;  // badge, progress event and lift
  };
  // The cases run in order on the same states. Wins goes 0, 0, 1 over its three cases, the run of
  // wins drops from 4 to 0 in the second case, and the cat event keeps its 4.
  const Case cases[] = {
      {"a negative amount changes nothing", Type::Wins, -1, 0, false},
      {"WinsInARow 0 breaks the run quietly", Type::WinsInARow, 0, 0, false},
      {"Wins 0 adds nothing but signals", Type::Wins, 0, 0, true},
      {"the cat event's reset (-1) changes nothing", Type::CatEvent, -1, 4, false},
      {"Wins 1 counts", Type::Wins, 1, 1, true},
  };
  for (const Case& test : cases) {
    for (int generation = 1; generation <= 2; ++generation) {
      SCOPED_TRACE(std::string(test.name) + ", generation " + std::to_string(generation));
      missions->HasNotifBadgeForButton = newMissions->HasNotifBadgeForButton = false;
      screens.lifts.clear();
      int progressed = 0;
      auto& progressEvent = generation == 1 ? missions->OnMissionsProgress : newMissions->OnMissionsProgress;
      // The listener refers to a local counter, so it is removed again right after the call,
      // before the counter goes out of scope.
      const auto id = progressEvent.Add([&] { ++progressed; });
      // The whole stored model is kept as text, so the check for negative amounts covers every
      // field and not just the mission's value.
      const std::string before = generation == 1 ? one.ModelText() : two.ModelText();
      if (generation == 1)
        missions->HandleMissionProgression(test.type, test.amount);
      else
        newMissions->HandleMissionProgression(test.type, test.amount);
      progressEvent.Remove(id);
      const auto& states = generation == 1 ? one.MissionsState() : two.DailyMissionsStates()[0].dayMissionStates;
      const std::size_t index = test.type == Type::Wins ? 0 : test.type == Type::WinsInARow ? 1 : 2;
      EXPECT_EQ(states[index].value, test.value);
      EXPECT_EQ(progressed, test.signal ? 1 : 0);
      EXPECT_EQ(generation == 1 ? missions->HasNotifBadgeForButton : newMissions->HasNotifBadgeForButton, test.signal);
      // This is an assertion and not an expectation because the next check reads the first
      // element.
      ASSERT_EQ(screens.lifts.size(), test.signal ? 1u : 0u);
      if (test.signal) {
        EXPECT_EQ(screens.lifts[0], generation == 1 ? MissionLeagueGeneration::First : MissionLeagueGeneration::Second);
      }
      if (test.amount < 0) {
        EXPECT_EQ(generation == 1 ? one.ModelText() : two.ModelText(), before) << "nothing saved";
      }
    }
  }

  client.isActive = false;
  one.SetLiveEventClientData(client);
  two.SetLiveEventClientData(client);
  // Both values stood at 1 after the last case. An amount of 5 would be plain to see if the
  // inactive event still counted.
  missions->HandleMissionProgression(Type::Wins, 5);
  newMissions->HandleMissionProgression(Type::Wins, 5);
  EXPECT_EQ(one.MissionsState()[0].value, 1) << "an inactive event moves nothing";
  EXPECT_EQ(two.DailyMissionsStates()[0].dayMissionStates[0].value, 1);

  client.isActive = true;
  one.SetLiveEventClientData(client);
  // The listener runs even if the week has no mission for referral codes, and must then leave the
  // other missions alone.
  bus.FireEvent(app::ReferralCodeUsedByAnotherUserEvent{});  // no InvitationCode mission: ignored, never throws
  EXPECT_EQ(one.MissionsState()[0].value, 1);
}

TEST_F(MissionLeagueTest, FirstGenerationOffersScoresAndCompletes) {
  // Four missions with two offered at a time: wins and coins are open, the run of wins waits third
  // and the purchase fourth. A waiting mission gets no progress until one before it leaves the
  // list.
  first.missions = {MissionOf(Type::Wins, 1, 7), MissionOf(Type::CollectCoins, 5, 7), MissionOf(Type::WinsInARow, 1, 7),
                    MissionOf(Type::Purchase, 1, 0)};
  first.missions[0].disappearWhenDone = true;
  first.missions[3].isInfinite = true;
  first.missions[3].infiniteMissionStepSize = 100;
  first.coefficients = {2, 5};
  auto& data = *prefs->SquidGameData;
  auto client = data.LiveEventClientData();
  client.isActive = true;
  data.SetLiveEventClientData(client);
  // The catalogue has four entries, so 99 and -1 name nothing. They are dropped without shifting
  // the others.
  data.SetMissions({0, 1, 2, 3, 99, -1});
  event->RebuildMissionStates();
  ASSERT_EQ(data.MissionsState().size(), 4u) << "indices outside the catalogue are skipped";

  missions->HandleMissionProgression(Type::WinsInARow, 1);
  EXPECT_EQ(data.MissionsState()[2].value, 0) << "C waits behind the two offered missions";
  missions->HandleMissionProgression(Type::Wins, 1);
  // The first mission is submitted and disappears when done, which lets the third one move into
  // the two open places. The same win that counted nothing before now counts 1.
  missions->SubmitMissionProgress(first.missions[0], {});
  missions->HandleMissionProgression(Type::WinsInARow, 1);
  EXPECT_EQ(data.MissionsState()[2].value, 1) << "A is gone, so C is offered";

  // The coefficients {2, 5} go by week. Joined in week 2 and playing week 2 gives 7 x 5 = 35. When
  // the joined week is not the current one, the points are not multiplied.
  data.SetJoinedWeek(2);
  data.SetWeekNumber(2);
  EXPECT_EQ(missions->GetMissionScore(first.missions[2]), 35);
  data.SetWeekNumber(3);
  EXPECT_EQ(missions->GetMissionScore(first.missions[2]), 7) << "no join this week: coefficient 1";

  // A normal mission pays once however far it went past its target: 3 of 1 still gives 7 points,
  // and then both counters start again from 0.
  data.MissionsState()[2].value = 3;  // three times the target
  const int before = data.Score();
  int completed = 0;
  missions->SubmitMissionProgress(first.missions[2], [&] { ++completed; });
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(data.Score(), before + 7);
  EXPECT_EQ(data.MissionsState()[2].value, 0);
  EXPECT_EQ(data.MissionsState()[2].submitted, 0);

  // Free the offered window for the infinite mission (both earlier ones gone).
  first.missions[1].disappearWhenDone = first.missions[2].disappearWhenDone = true;
  data.MissionsState()[1].isDone = true;
  missions->HandleInfiniteMissionProgression(Type::Purchase, 250);
  // Only full steps count: 250 holds two steps of 100, and the remaining 50 adds nothing.
  EXPECT_EQ(data.MissionsState()[3].value, 2) << "250 in steps of 100";
  // A step size of 0 would mean a division by zero, so the hook must leave the value at 2.
  first.missions[3].infiniteMissionStepSize = 0;
  missions->HandleInfiniteMissionProgression(Type::Purchase, 250);
  EXPECT_EQ(data.MissionsState()[3].value, 2) << "a step size of 0 counts nothing";

  first.missions[3].rewardPoints = 0;
  // An infinite mission pays for the steps not yet submitted. 9 reached and 4 submitted leave 5,
  // times week 2's coefficient of 5, which makes 25. Submitted then moves up to 9, so the same
  // steps are not paid again.
  data.MissionsState()[3].value = 9;
  data.MissionsState()[3].submitted = 4;
  data.SetWeekNumber(2);
  const int start = data.Score();
  missions->SubmitMissionProgress(first.missions[3], {});
  EXPECT_EQ(data.Score(), start + 25) << "(9 - 4) x 5";
  EXPECT_EQ(data.MissionsState()[3].submitted, 9);
}

TEST_F(MissionLeagueTest, FirstGenerationTournamentJoinsAfterThePopupAndSendsKeptPointsOnce) {
  first.missions = {MissionOf(Type::Wins)};
  auto& data = *prefs->SquidGameData;
  // These points stand for earlier weeks. Week 3 has to carry them on, while week 1 of the next
  // season has to clear both the score and the points kept for sending.
  data.SetScore(40);
  data.SetCachedScore(3);
  data.SetWeekNumber(3);
  ActivateFirst(Week(5, 3, {0}));
  EXPECT_EQ(data.Score(), 40) << "week 3 keeps the season's points";
  event->FinishEvent();
  ActivateFirst(Week(6, 1, {0}));
  EXPECT_EQ(data.Score(), 0) << "week 1 starts the season";
  EXPECT_EQ(data.CachedScore(), 0);

  MakeTournament("SquidGame_6", 3);
  bool called = false;
  tournament->InitializeData([&] { called = true; });
  EXPECT_TRUE(called) << "before the activation popup: at once";
  // The player has not joined yet, so the server refuses the write and the 12 points go into the
  // cache instead of being lost.
  missions->IncreaseScore(12);
  RunUntilIdle();
  EXPECT_EQ(data.CachedScore(), 12) << "the tournament refuses a player who has not joined";
  EXPECT_TRUE(data.JoinedTournamentId().empty());

  // A banned player above: their line goes and the player's place moves up.
  const auto other = embedded->AuthenticateCustom("Guest-other-000000000", "", true);
  embedded->JoinTournament(other.AuthToken, "SquidGame_6");
  // A score of 100 puts the other player clearly above, so place 1 can come only from leaving the
  // banned line out.
  embedded->WriteTournamentRecord(other.AuthToken, "SquidGame_6", 100, 0, "");
  embedded->SeedServerObject("bans", "leaderboard", R"({"bannedUsersIds":[")" + other.UserId + R"("]})");

  data.SetIsActivationPopupShown(true);
  bool updated = false;
  tournament->InitializeData([&] { updated = true; });
  bool queued = false;
  // The first update is still running here. The second request starts no update of its own but
  // waits for the first to end.
  tournament->InitializeData([&] { queued = true; });
  RunUntilIdle();
  EXPECT_TRUE(updated);
  EXPECT_TRUE(queued) << "a callback given while an update runs is called when it ends";
  EXPECT_EQ(data.JoinedTournamentId(), "SquidGame_6");
  EXPECT_EQ(data.JoinedWeek(), 1);
  EXPECT_TRUE(tournament->IsLeaderboardDataFetched);
  ASSERT_TRUE(tournaments->SquidGame.UserRecord);
  EXPECT_EQ(tournaments->SquidGame.UserRecord->Ranking, 1) << "second behind a banned player";
  EXPECT_FALSE(prefs->UserData->IsBannedFromLeaderBoard());

  // Two writes in flight with 12 kept: the 12 goes once.
  missions->IncreaseScore(5);
  missions->IncreaseScore(4);
  RunUntilIdle();
  // 12 + 5 + 4 = 21. If each of the two increases sent the kept points along, the server would
  // show 33.
  EXPECT_EQ(ServerScore("SquidGame_6"), 21);
  EXPECT_EQ(data.CachedScore(), 0);
  EXPECT_EQ(data.Score(), 21) << "the local score is the tournament's total";

  // An update with nothing kept does not hang.
  bool again = false;
  // With an empty cache there is no write to wait for, and the callback must still arrive.
  tournament->InitializeData([&] { again = true; });
  RunUntilIdle();
  EXPECT_TRUE(again);

  // Record metadata stays valid JSON whatever the name holds.
  prefs->SettingsData->SetPlayerName("a \"quoted\" \\ name");
  const auto parsed = json::Json::parse(tournament->GetUserRecordMetadata("", "x"));
  EXPECT_EQ(parsed["nickname"], "a \"quoted\" \\ name");
  EXPECT_EQ(parsed["avatarUrl"], "x");
}

TEST_F(MissionLeagueTest, PointsRefusedWhileKeptPointsAreBeingWrittenStayKeptAndGoOnceLater) {
  first.missions = {MissionOf(Type::Wins)};
  auto& data = *prefs->SquidGameData;
  ActivateFirst(Week(7, 1, {0}));
  MakeTournament("SquidGame_7", 3);
  data.SetIsActivationPopupShown(true);
  data.SetCachedScore(12);
  // The game believes it joined; the server has no such entry, so it refuses every write.
  data.SetJoinedTournamentId("SquidGame_7");
  missions->IncreaseScore(5);  // writes the kept 12 first
  missions->IncreaseScore(4);  // waits for that write
  RunUntilIdle();
  EXPECT_EQ(ServerScore("SquidGame_7"), -1);
  // 12 kept before, plus the refused 5 and 4, make 21. The increase that waited for the failing
  // write has to end in the cache too.
  EXPECT_EQ(data.CachedScore(), 21) << "a failed write of the kept points keeps them, and the refused 5 and 4 join them";

  // Clearing the id makes the next update join properly. The kept points do not get lost on the
  // way and go out with the following increase: 21 + 1 = 22.
  data.SetJoinedTournamentId("");
  bool updated = false;
  tournament->InitializeData([&] { updated = true; });
  RunUntilIdle();
  EXPECT_TRUE(updated);
  EXPECT_EQ(data.JoinedTournamentId(), "SquidGame_7");
  missions->IncreaseScore(1);  // the next write sends what was kept first
  RunUntilIdle();
  EXPECT_EQ(ServerScore("SquidGame_7"), 22) << "the kept 21 went once, then the 1";
  EXPECT_EQ(data.CachedScore(), 0);
  EXPECT_EQ(data.Score(), 22);
}

TEST_F(MissionLeagueTest, RankPrizesAndTheClaim) {
  app::SquidGameLeaderboardReward third;
  third.rewardId = "third";
  third.minPosition = 1;
  third.maxPosition = 5;
  app::SquidGameLeaderboardReward band = third;
  band.rewardId = "band";
  band.minPosition = 4;
  band.maxPosition = 10;
  band.rewardItems = {{app::ResourceType::Coin, 100}};
  band.hasDefinitePrize = true;
  // The wide band comes first and, after the next line, also covers rank 3. A search by range
  // alone would return it, so the expected "third" has to come from the prize id stored for third
  // place.
  first.rewards = {band, third};
  first.rewards[0].minPosition = 1;  // [1-10] would also hold rank 3
  second.rewards = {third, band};
  auto& data = *prefs->SquidGameData;
  data.SetThirdReward({"third", "", {}});
  prefs->NewSquidGameData->SetThirdReward({"third", "", {}});
  struct Case {
    int rank;
    const char* first;
    const char* second;
  };
  // Rank 7 is outside the first three and is found by its range. Rank -1 belongs to no row, so
  // both leagues return a null pointer.
  for (const Case& test : {Case{3, "third", "third"}, Case{7, "band", "band"}, Case{-1, nullptr, nullptr}}) {
    SCOPED_TRACE(test.rank);
    const auto* one = event->GetRankingRewards(test.rank);
    const auto* two = newEvent->GetRankingRewards(test.rank);
    EXPECT_EQ(one ? one->rewardId : std::string("none"), test.first ? test.first : "none");
    EXPECT_EQ(two ? two->rewardId : std::string("none"), test.second ? test.second : "none");
  }

  // The last week's claim of a prize with items and a definite prize.
  data.SetWeekNumber(3);
  data.SetTotalWeeks(3);
  data.SetTournamentId("SquidGame_9");
  LeaderboardUserData own;
  own.IsOwnerRecord = true;
  own.Ranking = 7;
  tournaments->SquidGame.UserRecord = own;
  event->liveEventClientData.isPostActive = true;
  ASSERT_TRUE(event->CanClaimRewards());
  bool called = false;
  event->ClaimRewards([&] { called = true; });
  // The items are shown first and the help for the definite prize follows. Both screens close
  // themselves in this fixture, so the callback has run by the time ClaimRewards returns.
  EXPECT_EQ(screens.log, (std::vector<std::string>{"canvas", "definite"}));
  EXPECT_TRUE(called);
  EXPECT_TRUE(event->IsEventPostActive()) << "a definite prize waits for the end of the phase";
  // The claim has cleared the week's data although the phase is still open, so a later step cannot
  // read the tournament or the week from it.
  EXPECT_TRUE(data.TournamentId().empty());
  EXPECT_EQ(data.WeekNumber(), 0);

  // A lottery-only prize is no reward: the post-active phase ends at once, as in any week but the last.
  first.rewards = {third};
  first.rewards[0].hasLotteryPrize = true;
  own.Ranking = 2;
  tournaments->SquidGame.UserRecord = own;
  EXPECT_FALSE(event->HasAnyReward());
}


TEST_F(MissionLeagueTest, SecondGenerationDaysLeaguesAndTheDailyBar) {
  second.missions = {MissionOf(Type::Wins), MissionOf(Type::CollectExplosives), MissionOf(Type::LevelPlay, 1, 0),
                     MissionOf(Type::CatEvent)};
  second.missions[1].explosionType = board::ExplosionType::Rainbow;
  // The third mission is both infinite and static infinite. It belongs to no day's set and is
  // named in the run's own list of static missions.
  second.missions[2].isInfinite = second.missions[2].isStaticInfiniteMission = true;
  second.missions[2].infiniteMissionStepSize = 1;
  for (int i = 0; i < 4; ++i) second.missions[static_cast<std::size_t>(i)].missionId = i + 1;
  second.missionSets = {{{0, 1}}, {{3, 0}}, {{0, 1}}, {{0, 1}}};
  auto& data = *prefs->NewSquidGameData;

  // Five copies of the last index are added behind the given days, so {3} becomes six entries and
  // the two days given below become seven. The run then has missions even past its listed days.
  newEvent->InitializeDailyMissionsSetsIndicesData({3});
  EXPECT_EQ(data.DailyMissionSetsIndices(), (std::vector<int>{3, 3, 3, 3, 3, 3}));
  newEvent->InitializeDailyMissionsSetsIndicesData({});
  EXPECT_TRUE(data.DailyMissionSetsIndices().empty()) << "no days, no padding";

  // There are four mission sets, so index 9 names none of them. That day must stay empty without
  // spoiling day 1.
  auto run = Run(4, 120, {0, 9});
  run.staticInfiniteMissions = {2};
  // The capture has to exist before the activation, since that is when the day lists are built and
  // the message is logged.
  core::LogCapture captured;
  ActivateSecond(run);
  EXPECT_TRUE(captured.Contains("dailyMissionSets")) << "a day naming a set that does not exist is logged";
  ASSERT_EQ(data.DailyMissionsStates().size(), 7u);
  EXPECT_TRUE(data.DailyMissionsStates()[1].dayMissionStates.empty()) << "that day is empty";
  EXPECT_EQ(data.DurationDays(), 5);
  EXPECT_EQ(newEvent->GetCurrentDayInContest(), 1) << "an hour in";
  // Less than one day is left now, so 5 - 0 = 5. Another 48 hours go past the deadline and the day
  // stays 5 instead of growing.
  clock.Advance(96h);
  EXPECT_EQ(newEvent->GetCurrentDayInContest(), 5) << "97 hours in";
  clock.Advance(48h);
  EXPECT_EQ(newEvent->GetCurrentDayInContest(), 5) << "after the deadline";
  // Takes back the 96 and 48 hours, so the rest of the test plays on day 1 again.
  clock.Advance(-144h);

  // Only the cards the popup built progress; the static infinite mission always does.
  newMissions->HandleMissionProgression(Type::Wins, 1);
  newMissions->HandleInfiniteMissionProgression(Type::LevelPlay, 1);
  EXPECT_EQ(data.DailyMissionsStates()[0].dayMissionStates[0].value, 0);
  EXPECT_EQ(data.StaticInfiniteMissionStates()[0].value, 1);
  data.SetActiveMissionsIds({1, 2});
  newMissions->HandleMissionProgression(Type::Wins, 1);
  EXPECT_EQ(data.DailyMissionsStates()[0].dayMissionStates[0].value, 1);

  // A super rainbow ball counts as a rainbow only while the super ball runs in the level's context.
  newMissions->HandleCollectedExplosivesProgression({{18, 2}}, app::CoreLevelContext::Main);
  EXPECT_EQ(data.DailyMissionsStates()[0].dayMissionStates[1].value, 0);
  superBall.SetEventState(true, {app::CoreLevelContext::Main}, 0, 0);
  newMissions->HandleCollectedExplosivesProgression({{18, 2}}, app::CoreLevelContext::Main);
  EXPECT_EQ(data.DailyMissionsStates()[0].dayMissionStates[1].value, 2);

  // Leagues by gems; a score outside every range takes the first.
  struct LeagueCase {
    int score;
    app::SquidLeagueType league;
  };
  // 250 falls into 200 to 499 and 50 is the lower edge of Bronze. 5000 is above the last range and
  // falls back to the first league. The case with 50 comes last because the checks after the loop
  // use the score it leaves.
  for (const auto& test : {LeagueCase{250, app::SquidLeagueType::Silver}, LeagueCase{5000, app::SquidLeagueType::None},
                           LeagueCase{50, app::SquidLeagueType::Bronze}}) {
    data.SetScore(test.score);
    ASSERT_NE(newEvent->GetCurrentLeague(), nullptr);
    EXPECT_EQ(newEvent->GetCurrentLeague()->leagueType, test.league) << test.score;
  }
  EXPECT_TRUE(newEvent->IsLeagueUnlocked(app::SquidLeagueType::Bronze));
  EXPECT_FALSE(newEvent->IsLeagueUnlocked(app::SquidLeagueType::Silver));

  // Past local midnight the first increase starts the day's count again; the bar's gems come once a day.
  data.SetDailyScore(7);
  data.SetHasReceivedDailyReward(true);
  clock.Advance(24h);
  const int gems = data.Score();
  newMissions->IncreaseScore(1);
  EXPECT_EQ(data.DailyScore(), 1);
  EXPECT_FALSE(data.HasReceivedDailyReward());
  newEvent->SetLastSeenScoreInDailySlider(3);
  newEvent->SetLastSeenScoreInDailySlider(3);
  // The score was 50 from the league cases, so it becomes 50 + 1 + 15 = 66. Reporting the same
  // seen score again must not pay the bar's gems a second time.
  EXPECT_EQ(data.Score(), gems + 1 + 15) << "15 gems once";
  EXPECT_EQ(data.DailyScore(), 2) << "the bar's gems count once towards the day";
  EXPECT_EQ(data.LastSeenDailySliderScore(), 3);
}

TEST_F(MissionLeagueTest, SecondGenerationRunFromPreActiveToFinishedAcrossARestart) {
  second.missions = {MissionOf(Type::Wins, 1, 12)};
  second.missions[0].missionId = 1;
  second.missionSets = {{{0}}};
  app::SquidGameLeaderboardReward prize;
  prize.rewardId = "first";
  prize.minPosition = 1;
  prize.maxPosition = 1;
  prize.rewardItems = {{app::ResourceType::Coin, 100}};
  second.rewards = {prize};
  MakeTournament("NewSquidGame_8", 7);
  auto& data = *prefs->NewSquidGameData;
  // A leftover score from an earlier run, which has to be gone at the pre-active stage and not
  // only at the start.
  data.SetScore(99);
  auto run = Run(8, 48, {0});
  // Links first place to the row with the same reward id. Without a match, place 1 would have to
  // be found through its range.
  run.firstPrize.id = "first";
  newEvent->SaveLiveEventData(run);
  EXPECT_FALSE(newEvent->CheckEventActivation());
  EXPECT_EQ(data.Score(), 0) << "pre-activation resets the run";
  ASSERT_EQ(data.DailyMissionsStates().size(), 6u) << "states rebuilt";
  // The steps of ActivateSecond are written out here because the state between the two checks is
  // tested as well.
  clock.Advance(1h + 1s);
  ASSERT_TRUE(newEvent->CheckEventActivation());
  SignIn();

  data.SetActiveMissionsIds({1});
  newMissions->HandleMissionProgression(Type::Wins, 1);
  // Submitting the mission earns 12 points and tries to send them. The tournament refuses, so the
  // points are kept and the failure flag is set.
  newMissions->SubmitMissionProgress(second.missions[0], {});
  RunUntilIdle();
  EXPECT_EQ(data.CachedScore(), 12) << "not joined yet: the tournament refuses";
  EXPECT_TRUE(newTournament->IsScoreSubmissionFailed);
  data.SetIsActivationPopupShown(true);
  // The first update joins the tournament and leaves the kept points where they are. The second
  // one, as a member, sends them.
  newTournament->InitializeData();
  RunUntilIdle();
  EXPECT_EQ(data.JoinedTournamentId(), "NewSquidGame_8");
  EXPECT_EQ(data.CachedScore(), 12) << "kept until the next write or update";
  newTournament->InitializeData();
  RunUntilIdle();
  EXPECT_EQ(data.CachedScore(), 0);

  Restart();
  // The earlier reference points into preferences that the restart has destroyed, so the data has
  // to be fetched again under a new name.
  auto& again = *prefs->NewSquidGameData;
  EXPECT_TRUE(newEvent->IsEventActive());
  EXPECT_EQ(again.JoinedTournamentId(), "NewSquidGame_8");
  EXPECT_EQ(again.DailyMissionsStates().size(), 6u);
  RunUntilIdle();
  EXPECT_TRUE(newTournament->IsLeaderboardDataFetched) << "fetched again after the restart";
  EXPECT_EQ(again.Score(), 12) << "the tournament's total";

  // The run ends; with a prize the post-active phase waits for the claim.
  clock.Advance(48h);
  SignIn();
  newEvent->Tick();
  ASSERT_TRUE(newEvent->IsEventPostActive());
  // Puts the league in the state of not knowing its result. The check may not finish the run then,
  // because a prize could still turn up once the leaderboard is there.
  tournaments->NewSquidGame.UserRecord.reset();
  newTournament->IsLeaderboardDataFetched = false;
  newEvent->CheckToFinishEvent();
  EXPECT_TRUE(newEvent->IsEventPostActive()) << "waits for the leaderboard";
  newTournament->InitializeData();
  RunUntilIdle();
  ASSERT_TRUE(newEvent->IsEventPostActive()) << "rank 1 has a prize to claim";
  ASSERT_TRUE(newEvent->CanClaimRewards());
  bool claimed = false;
  // In contrast to the definite prize of the first league, this prize has items only, so the claim
  // ends the phase in the same call and saves the rank before the reset.
  newEvent->ClaimRewards([&] { claimed = true; });
  EXPECT_TRUE(claimed);
  EXPECT_FALSE(newEvent->IsEventPostActive());
  EXPECT_EQ(again.LastTournamentRanking(), 1);
  EXPECT_EQ(again.Score(), 0) << "the finish resets the run";
  EXPECT_TRUE(again.TournamentId().empty());
}

TEST_F(MissionLeagueTest, ASecondGenerationRunShorterThanADayIsDayOneThroughout) {
  second.missions = {MissionOf(Type::Wins)};
  second.missions[0].missionId = 1;
  second.missionSets = {{{0}}};
  auto& data = *prefs->NewSquidGameData;
  // 12 hours hold no whole day, so the stored duration is 0. The contest day must not fall to 0
  // with it, because day 1 is the entry whose missions are looked up.
  ActivateSecond(Run(5, 12, {0}));
  EXPECT_EQ(data.DurationDays(), 0);
  // The steps add up: the second look comes 11 hours after the first and is still within the run
  // of 12 hours.
  for (const auto later : {0h, 11h}) {
    clock.Advance(later);
    EXPECT_EQ(newEvent->GetCurrentDayInContest(), 1) << later.count() << " hours on";
  }
  data.SetActiveMissionsIds({1});
  newMissions->HandleMissionProgression(Type::Wins, 1);
  ASSERT_FALSE(data.DailyMissionsStates().empty());
  ASSERT_FALSE(data.DailyMissionsStates()[0].dayMissionStates.empty());
  EXPECT_EQ(data.DailyMissionsStates()[0].dayMissionStates[0].value, 1) << "day 1's mission moves";
}

// An own line that is missing is not the same as a score of 0. The update succeeds and must not
// overwrite the 30 points the player has locally.
TEST_F(MissionLeagueTest, ASecondGenerationFetchWithoutTheOwnLineKeepsTheLocalScore) {
  auto& data = *prefs->NewSquidGameData;
  MakeTournament("NewSquidGame_9", 7);
  ActivateSecond(Run(9, 48, {}));
  data.SetIsActivationPopupShown(true);
  data.SetScore(30);
  bool done = false;
  newTournament->InitializeData([&] { done = true; });
  RunUntilIdle();
  EXPECT_TRUE(done);
  EXPECT_TRUE(newTournament->IsLeaderboardDataFetched);
  EXPECT_FALSE(tournaments->NewSquidGame.UserRecord) << "joined, but nothing written yet";
  EXPECT_EQ(data.Score(), 30);
  EXPECT_TRUE(newEvent->IsEventActive()) << "the static missions run without any day";

  // Nothing to claim: the post-active run ends on the first tick after the leaderboard is known.
  clock.Advance(48h);
  SignIn();
  newTournament->IsLeaderboardDataFetched = false;  // as after a restart
  // This tick moves the run to post-active, but with the leaderboard unknown neither this nor the
  // next tick may end it. After the fetch shows that there is no prize, one more tick finishes the
  // run.
  newEvent->Tick();
  ASSERT_TRUE(newEvent->IsEventPostActive()) << "the leaderboard is not known yet";
  newEvent->Tick();
  EXPECT_TRUE(newEvent->IsEventPostActive());
  newTournament->InitializeData();
  RunUntilIdle();
  newEvent->Tick();
  EXPECT_FALSE(newEvent->IsEventPostActive());
  EXPECT_FALSE(newEvent->IsEventActive());
}

TEST_F(MissionLeagueTest, StaticMissionsAreThePlayersActions) {
  first.missions = {MissionOf(Type::Instagram, 1, 10), MissionOf(Type::InvitationMessage, 1, 10),
                    MissionOf(Type::InvitationCode, 1, 10), MissionOf(Type::Wins)};
  // Only the first two missions are marked static. The referral code mission has a handler of its
  // own, and the last one is there to be refused.
  for (int i = 0; i < 2; ++i) first.missions[static_cast<std::size_t>(i)].isStatic = true;
  first.numberOfSimultaneousMissions = 4;
  first.invitationMessageTitle = "Join";
  auto& data = *prefs->SquidGameData;
  auto client = data.LiveEventClientData();
  client.isActive = true;
  data.SetLiveEventClientData(client);
  data.SetMissions({0, 1, 2, 3});
  event->RebuildMissionStates();
  device::Application::Reset();

  struct Case {
    const char* name;
    std::string link;
    app::ShareResult share;
    bool completed;
    std::vector<std::string> opened;
    std::vector<std::string> shown;
  };
  // In the Instagram cases the mission is completed whether or not a link was opened, since only
  // web links are passed on. For an invitation, an unknown result counts as shared, and only a
  // clear refusal shows a message and gives no points.
  const Case cases[] = {
      {"Instagram opens the build's web link", "https://social.example/tilvane", app::ShareResult::Shared, true,
       {"https://social.example/tilvane"}, {}},
      {"Instagram never opens another kind of link", "file:///etc/passwd", app::ShareResult::Shared, true, {}, {}},
      {"an invitation shared", "", app::ShareResult::Shared, true, {}, {}},
      {"an invitation the platform cannot tell about", "", app::ShareResult::Unknown, true, {}, {}},
      {"an invitation not shared", "", app::ShareResult::NotShared, false, {}, {"shareFailed"}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    // The list of opened links is cleared for each case, so the comparison below sees only what
    // this case opened.
    device::Application::Reset();
    screens.log.clear();
    build.instagramLink = test.link;
    shareSheet.result = test.share;
    // The case's link also picks the mission: with a link it is Instagram at index 0, without one
    // the invitation at index 1.
    const auto& mission = first.missions[test.link.empty() ? 1 : 0];
    const int before = data.Score();
    bool completed = false;
    missions->HandleStaticMission(mission, [&] { completed = true; });
    EXPECT_EQ(completed, test.completed);
    EXPECT_EQ(data.Score(), before + (test.completed ? 10 : 0));
    EXPECT_EQ(device::Application::OpenedURLs(), test.opened);
    EXPECT_EQ(screens.log, test.shown);
  }
  EXPECT_EQ(shareSheet.Requests().back().subject, "Join");
  // Wins is not something the player does from the card, so the handler throws instead of
  // completing it.
  EXPECT_THROW(missions->HandleStaticMission(first.missions[3], {}), std::out_of_range);

  // The referral code: a successful share raises the target; each use of the code counts once.
  shareSheet.result = app::ShareResult::Shared;
  bool shared = false;
  // The target of this mission grows with the invitations sent. A share raises customTotal to 1,
  // and the later use of the code raises the value to 1.
  missions->HandleInvitationCodeMission([&] { shared = true; });
  EXPECT_TRUE(shared);
  // This reference points into the sheet's list of requests, so it is read before the next share
  // adds another entry.
  const auto& invitation = shareSheet.Requests().back();
  EXPECT_NE(invitation.text.find(serverData.Session->Username), std::string::npos)
      << "the shipped invitation carries the player's code: " << invitation.text;
  EXPECT_FALSE(invitation.subject.empty());
  EXPECT_FALSE(invitation.url.empty());
  EXPECT_EQ(data.MissionsState()[2].customTotal, 1);
  bus.FireEvent(app::ReferralCodeUsedByAnotherUserEvent{});
  EXPECT_EQ(data.MissionsState()[2].value, 1);
  shareSheet.result = app::ShareResult::NotShared;
  screens.log.clear();
  // The callback must not run when nothing was shared, and customTotal stays at 1 because only a
  // successful share raises it.
  missions->HandleInvitationCodeMission([&] { FAIL() << "not shared"; });
  EXPECT_EQ(screens.log, std::vector<std::string>{"referralFailed"});
  EXPECT_EQ(data.MissionsState()[2].customTotal, 1);
}

TEST_F(MissionLeagueTest, FirstGenerationWeekRunsToItsFinish) {
  first.missions = {MissionOf(Type::Wins, 1, 4)};
  auto& data = *prefs->SquidGameData;
  MakeTournament("SquidGame_11", 3);
  ActivateFirst(Week(11, 2, {0}));
  EXPECT_EQ(data.MissionsState().size(), 1u) << "the week's states are built at activation";
  data.SetIsActivationPopupShown(true);
  missions->HandleMissionProgression(Type::Wins, 1);
  // The 4 points are earned before the tournament is joined, so they are kept. The next increase
  // sends them first, and the server ends at 4 + 1 = 5.
  missions->SubmitMissionProgress(first.missions[0], {});
  tournament->InitializeData();
  RunUntilIdle();
  missions->IncreaseScore(1);  // sends the kept 4 first
  RunUntilIdle();
  EXPECT_EQ(ServerScore("SquidGame_11"), 5);
  EXPECT_EQ(data.Score(), 5);

  // Week 2 of 3 is not the last: the post-active phase finishes at once, saving the rank and resetting the week.
  clock.Advance(48h);
  SignIn();
  event->Tick();
  EXPECT_FALSE(event->IsEventPostActive());
  EXPECT_FALSE(event->IsEventActive());
  EXPECT_EQ(data.LastTournamentRanking(), 1);
  EXPECT_FALSE(data.IsActivationPopupShown());
  EXPECT_EQ(data.Score(), 5) << "the season's points stay after week 2";
  // The same block is still saved and its end time has not passed, so it is the finished number
  // that keeps the week from starting again.
  EXPECT_FALSE(event->CheckEventActivation()) << "a finished number never runs again";
}


TEST_F(MissionLeagueTest, EachParrotJarCountsOnceInBothLeaguesAndAFullShelfNoMore) {
  parrotConfig.cohorts.resize(1);
  parrotConfig.cohorts[0].useInDefaultCohort = true;
  // Two steps make a shelf for two jars. The mission's target of 5 is higher, so the count stops
  // at 2 because of the shelf and not because the mission is full.
  parrotConfig.cohorts[0].steps.resize(2);
  first.missions = {MissionOf(Type::ParrotEventStep, 5)};
  first.numberOfSimultaneousMissions = 1;
  second.missions = first.missions;
  second.missions[0].missionId = 1;
  second.missionSets = {{{0}}};
  second.numberOfSimultaneousMissions = 1;
  auto& one = *prefs->SquidGameData;
  auto& two = *prefs->NewSquidGameData;
  one.SetMissions({0});
  auto client = one.LiveEventClientData();
  // Both leagues and the parrot event are switched on through their flags. The two leagues listen
  // at the same time, and one jar has to count once in each of them.
  client.isActive = true;
  one.SetLiveEventClientData(client);
  two.SetLiveEventClientData(client);
  two.SetDailyMissionSetsIndices({0});
  two.SetDurationDays(1);
  two.SetActiveMissionsIds({1});
  event->RebuildMissionStates();
  newEvent->SetupMissionsState();
  auto& parrot = c->Resolve<ParrotEventManager>();
  parrot.liveEventClientData.isActive = true;
  for (int win = 0; win < 3; ++win) parrot.IncrementStep();
  EXPECT_EQ(parrot.CurrentStep(), 2);
  EXPECT_EQ(one.MissionsState()[0].value, 2) << "the third win finds the shelf full and reports nothing";
  EXPECT_EQ(two.DailyMissionsStates()[0].dayMissionStates[0].value, 2);
}

}  // namespace
}  // namespace tilvane::live_events
