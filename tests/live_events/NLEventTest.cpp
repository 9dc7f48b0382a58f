// The ticket leaderboard event (NL): the tickets and their recharge, the unlock rule, the level pool, the
// gift-code medals, and a whole run on a real embedded backend from the remote run to the end reward.
#include "live_events/ticket_leaderboard/NLManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "analytics/INLEventEmitter.h"
#include "app/config/BuildConfigs.h"
#include "app/config/LiveEventsConfig.h"
#include "economy/shop/ResourceManager.h"
#include "economy/shop/RewardManager.h"
#include "economy/shop/ShopStateManager.h"
#include "live_events/PlayerPrefsFixture.h"
#include "live_events/framework/ILiveEventPopups.h"
#include "live_events/framework/LiveEventLeaderboardModule.h"
#include "live_events/framework/LiveEventModuleFactory.h"
#include "live_events/framework/LiveEventPopupModule.h"
#include "live_events/framework/LiveEventTime.h"
#include "live_events/framework/TournamentHandler.h"
#include "live_events/framework/TournamentsData.h"
#include "live_events/ticket_leaderboard/INLLevelSource.h"
#include "live_events/ticket_leaderboard/INLMapScreens.h"
#include "live_events/ticket_leaderboard/INLScreens.h"
#include "live_events/ticket_leaderboard/NLLevelSelectionManager.h"
#include "live_events/ticket_leaderboard/NLMetaManager.h"
#include "live_events/ticket_leaderboard/NLTicketManager.h"
#include "platform/backend/EmbeddedBackend.h"
#include "platform/backend/EmbeddedClient.h"
#include "platform/di/DiContainer.h"
#include "server/DDADataManager.h"
#include "server/ServerData.h"
#include "server/functions/GameServerFunctions.h"
#include "storage/CoreGameData.h"
#include "storage/NLData.h"
#include "storage/ResourcesData.h"
#include "storage/SettingsData.h"

namespace tilvane::live_events {
namespace {

using namespace std::chrono_literals;

// Lies on a UTC midnight, a whole number of days after the epoch. The schedules and ticket times
// below are offsets from it, so the results don't depend on the real date.
constexpr std::int64_t kNow = 1767225600 + 300 * 86400;

// Drives the ticket manager alone, over saved data and a clock that moves only when a test
// advances it. With a maximum of 4 and a 20-minute cooldown, an empty stock takes 80 minutes to
// fill.
class NLTicketTest : public testing::PlayerPrefsFixture {
 protected:
  NLTicketTest() {
    harness.Clock().SetUnixSeconds(kNow);
    configs.maxNLTicket = 4;
    configs.nLTicketChargeCooldownTime.Minute = 20;
    tickets.Set(prefs.get(), &configs);
  }
  storage::NLData& data() { return *prefs->NLData; }
  core::TimePoint Now() { return harness.Clock().UtcNow(); }
  // The charge time is saved as a binary date; turning it back into a time point lets the tests
  // subtract and compare it.
  core::TimePoint ChargeTime() { return FromBinaryDate(data().TicketsLastChargeTime()); }

  app::NLConfigs configs;
  NLTicketManager tickets;
};

// 47 minutes hold two whole cooldowns, so 1 becomes 3 and the charge time moves 40 minutes,
// keeping the other 7 towards the next ticket. 130 minutes hold six, but only four tickets fit, so
// it moves 80 minutes and not 120. 19 minutes earn nothing. Saved counts out of range are clamped,
// 9 to 4 and -3 to 0, without moving the charge time.
TEST_F(NLTicketTest, TheBackgroundChargeAddsWholeCooldownsAndMovesTheChargeTimeByTheTicketsItGave) {
  struct Case {
    int before;
    std::chrono::minutes since;
    int after;
    std::chrono::minutes moved;
  };
  for (const Case c : {Case{1, 47min, 3, 40min}, Case{0, 130min, 4, 80min}, Case{2, 19min, 2, 0min},
                       Case{9, 0min, 4, 0min}, Case{-3, 0min, 0, 0min}}) {
    data().SetTickets(c.before);
    const core::TimePoint last = Now() - c.since;
    data().SetTicketsLastChargeTime(ToBinaryDate(last));
    tickets.Initialize();
    EXPECT_EQ(tickets.GetNumberOfCurrentTickets(), c.after) << c.before << " after " << c.since.count();
    EXPECT_EQ(ChargeTime() - last, c.moved) << c.before << " after " << c.since.count();
  }
}

TEST_F(NLTicketTest, AtTheMaximumTimeEarnsNothingUntilASpentTicketRestartsTheCooldown) {
  data().SetTickets(4);
  const core::TimePoint last = Now() - 24h;
  data().SetTicketsLastChargeTime(ToBinaryDate(last));
  tickets.Initialize();
  tickets.Tick();
  EXPECT_EQ(tickets.GetNumberOfCurrentTickets(), 4);
  EXPECT_EQ(ChargeTime(), last) << "the charge time does not move at the maximum";

  // Spending from a full stock must restart the cooldown at the present. The old charge time is 24
  // hours back, worth 72 cooldowns, and would refill the ticket at the next tick.
  tickets.ConsumeNLTicket(false);
  EXPECT_EQ(tickets.GetNumberOfCurrentTickets(), 3);
  EXPECT_EQ(ChargeTime(), Now());
  harness.Clock().Advance(19min);
  tickets.Tick();
  EXPECT_EQ(tickets.GetNumberOfCurrentTickets(), 3);
  EXPECT_EQ(tickets.ChargeRemainingTime.Value(), 60s);
  tickets.ConsumeNLTicket(false);  // below the maximum the schedule stays
  // This completes the 20 minutes counted from the first spend. The second spend left 2 tickets,
  // the cooldown gives one back, and the charge time moves by 20 minutes, which lands exactly on
  // the present.
  harness.Clock().Advance(1min);
  tickets.Tick();
  EXPECT_EQ(tickets.GetNumberOfCurrentTickets(), 3);
  EXPECT_EQ(ChargeTime(), Now());

  // The method takes a difference, not a new total: here 4 - 3 = 1.
  tickets.ChangeNumberOfNLTickets(configs.maxNLTicket - tickets.GetNumberOfCurrentTickets());
  EXPECT_EQ(tickets.GetNumberOfCurrentTickets(), 4) << "a refill fills to the maximum";
  EXPECT_EQ(ChargeTime(), Now()) << "and leaves the charge time";
}

// The main levels as the level index lists them.
struct Levels final : INLLevelSource {
  // Ignores its argument and returns a copy of the current list, so a test can change the levels
  // between two picks.
  std::vector<NLLevelCandidate> GetLevels(int) override { return levels; }
  // The same number goes into the candidate and into its model, so a picked level can be compared
  // with either one.
  void Add(int number, bool tutorial = false, int minimumLevel = 0) {
    board::LevelModelData model;
    model.number = number;
    model.hasTutorial = tutorial;
    model.minimumRequiredLevelForEvents = minimumLevel;
    levels.push_back({number, model});
  }
  std::vector<NLLevelCandidate> levels;
};

// Holds the last registered popup so that a test can press its button by calling buttonAction.
// Removing the popup empties the field, so a test has to check it before use.
struct RecordingPopups final : ILiveEventPopups {
  void RegisterPopup(LiveEvent&, LiveEventPopupData popup, int) override { registered = std::move(popup); }
  void RemovePopup(LiveEvent&) override { registered.reset(); }
  std::optional<LiveEventPopupData> registered;
};

// Keeps only the number of items shown, and holds the close callback until the test runs it. The
// test thus decides when the player leaves the reward screen.
struct RecordingScreens final : INLScreens {
  void ShowRewards(const std::vector<app::ShopItem>& items, std::function<void()> onClose) override {
    shown.push_back(items.size());
    close = std::move(onClose);
  }
  std::vector<std::size_t> shown;
  std::function<void()> close;
};

// Writes each call into one list in order, so the first and last entries show which event opened
// and which closed the run. The fixture owns it, so the list carries on across MakeManager.
struct RecordingEmitter final : analytics::INLEventEmitter {
  void OnNLStart() override { calls.push_back("start"); }
  void OnNLFinish(int rank) override { calls.push_back("finish " + std::to_string(rank)); }
  void OnNLReward() override { calls.push_back("reward"); }
  void OnNLChangeLevel(int count) override { calls.push_back("change " + std::to_string(count)); }
  std::vector<std::string> calls;
};

// Journals the screens in the order they are asked for and parks the retry and name callbacks for
// the test to run. Camera moves leave no entry, and popupShown is an input that the test sets.
struct RecordingMap final : INLMapScreens {
  void ShowNLPreActive() override { shown.push_back("pre-active"); }
  void ShowNLError(std::function<void()> onRetry) override {
    shown.push_back("error");
    retry = std::move(onRetry);
  }
  void ShowNameInput(std::function<void()> onClose) override {
    shown.push_back("name");
    closeName = std::move(onClose);
  }
  bool IsLiveEventPopupOnScreen() const override { return false; }
  void ShowNLMainPopup() override { shown.push_back("main"); }
  bool IsNLPopupShown() const override { return popupShown; }
  void ShowLoading() override { shown.push_back("loading"); }
  void HideLoading() override { shown.push_back("loading done"); }
  void MoveCamera(engine::Vector2, float, float) override {}
  std::vector<std::string> shown;
  std::function<void()> retry;
  std::function<void()> closeName;
  bool popupShown = false;
};

// Builds the event over a real embedded backend. The saved data, the backend and the recorders
// belong to the fixture, while the managers belong to the container, so MakeManager can replace
// the managers and leave the rest as a restart would find it.
class NLEventTest : public testing::PlayerPrefsFixture {
 protected:
  NLEventTest() {
    harness.Clock().SetUnixSeconds(kNow);
    build.lastLevelLimit = 600;
    configs.levelsRemainingCount = 15;
    configs.maxNLTicket = 4;
    configs.nLTicketChargeCooldownTime.Minute = 20;
    configs.tournamentSpecs = {1, 2, 50, 10, 5};
    // Both packs hold ranks 1 to 3, on purpose: a payout of 100 rather than 999 proves that the
    // first match in list order wins, not the narrowest range.
    configs.rewards = {{"", 1, 10, {{app::ResourceType::Coin, 100}}}, {"", 1, 3, {{app::ResourceType::Coin, 999}}}};
    liveEvents.nL.isOnlineOnly = true;
    liveEvents.nL.modules.popup = app::LiveEventModuleConfig{true, ""};
    liveEvents.nL.modules.leaderboard = app::LiveEventModuleConfig{true, ""};
    // With this popup set, an unlocked run waits in ReadyToActivate until the popup's button is
    // pressed.
    popupConfig.readyToActivatePopup = LiveEventPopupData{};

    backend::EmbeddedBackend::Options options;
    options.databaseFile = harness.DataDir() / "backend.db";
    embedded = std::make_unique<backend::EmbeddedBackend>(options);
    server::GameServerFunctions::Install(*embedded, harness.DataDir() / "no-assets");
    client = std::make_shared<backend::EmbeddedClient>(*embedded);
    serverData.Client = client;
    // Signs in on the backend directly and not through the client, so the session is there before
    // any manager is built.
    serverData.Session = embedded->AuthenticateCustom("Guest-me-0000000000000", "", true);
    bans.Set(&serverData, &tournaments);
    bans.SetBannedUsers({});
    // The factories capture the fixture and hand out pointers to its members, so the same
    // registrations serve each container that MakeManager builds.
    factory.Register("popup", [this] { return std::make_unique<LiveEventPopupModule>(&popups, popupConfig); });
    factory.Register("leaderboard", [this] {
      return std::make_unique<LiveEventLeaderboardModule>(&serverData, &bans, LiveEventLeaderboardModuleConfig{});
    });
    for (int level = 1; level <= 5; ++level) levels.Add(level);
    // 586 is the lowest unlocked level under the limits above, and it is higher than the numbers
    // of the five levels just added.
    prefs->CoreGameData->SetCurrentLevel(586);
    MakeManager();
  }
  // The manager is disposed and the scheduler reset while the backend, the client and the
  // recorders still exist. The base destructor resets the scheduler again, but by then these
  // members are gone.
  ~NLEventTest() override {
    if (nl) nl->Dispose();
    async::Scheduler::Main().Reset();
  }

  // A new process: a new container over the same saved data and backend.
  void MakeManager() {
    // Dispose comes first, while the old container still owns the manager. The pointer is then
    // cleared because replacing the container destroys what it points to.
    if (nl) nl->Dispose();
    nl = nullptr;
    c = std::make_unique<di::DiContainer>();
    c->Bind<storage::PlayerPrefsManager>().FromInstance(*prefs);
    c->Bind<app::NLConfigs>().FromInstance(configs);
    c->Bind<app::LiveEventsConfig>().FromInstance(liveEvents);
    c->Bind<app::BuildConfigs>().FromInstance(build);
    c->Bind<server::ServerData>().FromInstance(serverData);
    c->Bind<TournamentsData>().FromInstance(tournaments);
    c->Bind<LiveEventModuleFactory>().FromInstance(factory);
    c->Bind<INLLevelSource>().FromInstance(levels);
    c->Bind<INLScreens>().FromInstance(screens);
    c->Bind<analytics::INLEventEmitter>().FromInstance(emitter);
    c->Bind<server::DDADataManager>().AsSingle();
    c->Bind<economy::ShopStateManager>().AsSingle();
    c->Bind<economy::ResourceManager>().AsSingle();
    c->Bind<economy::RewardManager>().AsSingle();
    c->Bind<NLLevelSelectionManager>().AsSingle();
    c->Bind<NLMetaManager>().AsSingle();
    c->Bind<NLManager>().AsSingle();
    // Resolved only after the bindings are in place, since creating the manager pulls in what it
    // depends on.
    nl = &c->Resolve<NLManager>();
    c->Resolve<NLMetaManager>().AttachMap(&map);  // as the map scene does
  }

  // Gives the manager its saved state, then the schedule, then the server time. The schedule is
  // built from kNow and not from the clock, so a second call after a restart describes the same
  // run.
  void Start() {
    nl->Initialize();
    remote.cohorts = {{"A", true, {Run()}}};
    nl->UpdateRemoteConfig(&remote, "A");
    nl->SetServerTime(harness.Clock().UtcNow());
  }

  // At kNow the run has been open for an hour. It is active for 24 hours and post-active for 2,
  // and both end well before the deadline two days ahead.
  NLLiveEventServerData Run() {
    NLLiveEventServerData run;
    run.number = 5;
    run.eventTiming.preStart = kNow - 7200;
    run.eventTiming.start = kNow - 3600;
    run.eventTiming.end = kNow + 2 * 86400;
    run.eventTiming.deadline = kNow + 2 * 86400;
    run.eventTiming.durationHours = 24;
    run.eventTiming.postActiveDurationHours = 2;
    run.title = "League";
    return run;
  }

  // Waits for the callback and also for the fetch flag to drop, so that the next step doesn't meet
  // a fetch still in progress. A failed ASSERT leaves only this helper; the calling test goes on.
  void Refresh() {
    bool done = false;
    nl->InitializeData([&] { done = true; });
    ASSERT_TRUE(harness.RunUntil([&] { return done && !nl->IsFetchOperationInProgress(); }, 3000));
  }

  // Asks the backend itself, so faults set on the client don't affect the answer. A player without
  // a record among those returned reads as 0, the same as a real score of 0.
  std::int64_t ServerScore(const std::string& id) {
    for (const auto& record : embedded->ListTournamentRecords(serverData.Session->AuthToken, id, {}, 100, "").Records)
      if (record.OwnerId == serverData.Session->UserId) return record.Score;
    return 0;
  }

  storage::NLData& data() { return *prefs->NLData; }

  app::NLConfigs configs;
  app::LiveEventsConfig liveEvents;
  app::BuildConfigs build;
  LiveEventPopupModuleConfig popupConfig;
  server::GeneralLiveEventsRemoteData<NLLiveEventServerData> remote;
  // Declared before the client and the server data, which refer to it, so it is destroyed after
  // them.
  std::unique_ptr<backend::EmbeddedBackend> embedded;
  std::shared_ptr<backend::EmbeddedClient> client;
  server::ServerData serverData;
  TournamentsData tournaments;
  TournamentHandler bans;
  LiveEventModuleFactory factory;
  RecordingPopups popups;
  RecordingScreens screens;
  RecordingEmitter emitter;
  Levels levels;
  RecordingMap map;
  // Declared after the objects it binds by reference, so it is destroyed before them.
  std::unique_ptr<di::DiContainer> c;
  // Not owned: the container holds the manager, and MakeManager renews this pointer.
  NLManager* nl = nullptr;
};

// At level 586, 600 - 586 = 14 levels remain, fewer than 15, so the event is open. At 585 exactly
// 15 remain and it stays locked: the comparison is strict.
TEST_F(NLEventTest, ThePlayerIsUnlockedCloserToTheLastLevelThanTheRemainingCount) {
  struct Case {
    int level;
    bool unlocked;
  };
  for (const Case c : {Case{586, true}, Case{585, false}, Case{600, true}}) {
    prefs->CoreGameData->SetCurrentLevel(c.level);
    EXPECT_EQ(nl->IsUnlocked(), c.unlocked) << c.level;
  }
}

// The player is at 586. Level 10 falls out as a tutorial, 11 because it asks for level 900, and 13
// because it is already among the picks, which leaves 12.
TEST_F(NLEventTest, ThePoolDropsTutorialsLevelsAboveThePlayerAndPickedOnesAndStartsAfreshWhenEmpty) {
  levels.levels.clear();
  levels.Add(10, true);
  levels.Add(11, false, 900);
  levels.Add(12);
  levels.Add(13);
  data().AddLevelsIndexPlayedByUser(13);
  auto& selection = c->Resolve<NLLevelSelectionManager>();
  std::vector<int> pool;
  for (const auto& model : selection.GetLevelsList()) pool.push_back(model.number);
  EXPECT_EQ(pool, std::vector<int>{12});

  // Only 12 can be chosen. The played count becomes 1 even though 13 was marked as picked
  // beforehand, so the count and the list of picks are separate records.
  selection.ChangeCurrentLevelAfterWining();
  EXPECT_EQ(data().CurrentLevelNumber(), 12);
  EXPECT_EQ(data().LevelsPlayedByUserCount(), 1);
  selection.ChangeCurrentLevel();  // every level was picked: the picks start again
  // After the fresh start either level may come up, so the list is compared with whichever one was
  // chosen. It must hold that one pick and nothing from the round before.
  EXPECT_EQ(data().LevelsIndexPlayedByUser(), std::vector<int>{data().CurrentLevelNumber()});
  EXPECT_EQ(data().NumberOfUsedShuffles(), 1);

  const int current = data().CurrentLevelNumber();
  levels.levels.clear();
  selection.ChangeCurrentLevelAfterWining();
  EXPECT_EQ(data().CurrentLevelNumber(), current) << "nothing to pick: the level stays";
}

// The value passed is a total, not an increase. Against a score of 200, 350 leaves 150 pending;
// against 400 it changes nothing, so the earlier 150 is neither lowered nor cleared.
TEST_F(NLEventTest, GiftCodeMedalsRaiseTheScoreOnlyAboveTheSelfScore) {
  // Initialize is enough to create the modules; no schedule or server time is needed to reach the
  // leaderboard.
  nl->Initialize();
  LiveEventLeaderboardModule* leaderboard = nl->GetModule<LiveEventLeaderboardModule>();
  ASSERT_NE(leaderboard, nullptr);
  tournaments.SelfNLScore = 200;
  nl->SetMedals(350);
  EXPECT_EQ(leaderboard->PendingScores(), 150);
  tournaments.SelfNLScore = 400;
  nl->SetMedals(350);
  EXPECT_EQ(leaderboard->PendingScores(), 150);
}

TEST_F(NLEventTest, ARunFromActivationThroughRefusedWritesAndARestartToItsEndReward) {
  Start();
  EXPECT_EQ(nl->GetEventState(), EventState::ReadyToActivate) << "unlocked: ready, held by its popup";
  ASSERT_TRUE(popups.registered && popups.registered->buttonAction);
  popups.registered->buttonAction();
  EXPECT_EQ(nl->GetEventState(), EventState::Active);
  ASSERT_TRUE(harness.RunUntil([&] { return nl->IsLeaderboardDataFetched; }, 3000));
  const std::string id = nl->GetTournamentId();
  // rfind from position 0 tests only the start of the id. The 5 is the run's number, and what
  // follows the prefix is left open.
  EXPECT_EQ(id.rfind("NL_5_0_", 0), 0u) << id;
  EXPECT_EQ(emitter.calls.front(), "start");

  // Two differs from the maximum of 4, so the later checks can tell a kept count from a refilled
  // one.
  data().SetTickets(2);
  nl->OnNLWin(12, {});
  ASSERT_TRUE(harness.RunUntil([&] { return ServerScore(id) == 12; }, 3000));
  Refresh();
  EXPECT_EQ(tournaments.SelfNLScore, 12);
  EXPECT_EQ(data().LastRanking(), 1);
  EXPECT_EQ(data().LevelsPlayedByUserCount(), 1);

  // With writes refused, the 5 new medals must stay pending and the failure must be flagged, while
  // the 12 already on the server stand.
  client->Faults().Refuse("tournament/write");
  nl->OnNLWin(5, {});
  ASSERT_TRUE(harness.RunUntil([&] { return nl->IsScoreSubmissionFailed; }, 3000));
  EXPECT_EQ(nl->GetModule<LiveEventLeaderboardModule>()->PendingScores(), 5);

  // A restart keeps the tickets, the pending medals and the last ranking.
  MakeManager();
  // The saved state takes the run straight back to Active, with no second press of the popup's
  // button.
  Start();
  EXPECT_EQ(nl->GetEventState(), EventState::Active);
  EXPECT_EQ(nl->GetModule<LiveEventLeaderboardModule>()->PendingScores(), 5);
  EXPECT_EQ(data().Tickets(), 2);
  EXPECT_EQ(data().LastRanking(), 1);
  // The fetch begun at the start ends while writes are still refused. Only then is the fault
  // lifted, so it is the next refresh that delivers the pending medals: 12 + 5 = 17.
  ASSERT_TRUE(harness.RunUntil([&] { return !nl->IsFetchOperationInProgress(); }, 3000));
  client->Faults().Clear("tournament/write");
  Refresh();
  EXPECT_EQ(ServerScore(id), 17);

  // The end: post-active, the next match button grants the rank's first pack.
  data().SetIsTutorialDone(true);
  // 25 hours lie past the 24 active hours but within the 2 post-active ones, so a single tick
  // lands in PostActive and not in Finished.
  harness.Clock().Advance(std::chrono::hours(25));
  nl->Tick();
  EXPECT_EQ(nl->GetEventState(), EventState::PostActive);
  const int coins = prefs->ResourcesData->Coins();
  bool closed = false;
  // The callback given here has to wait for the reward screen: it is checked only after the test
  // closes that screen.
  nl->GrantNLRewards(1, [&] { closed = true; });
  ASSERT_EQ(screens.shown, std::vector<std::size_t>{1});
  screens.close();
  EXPECT_TRUE(closed);
  EXPECT_EQ(prefs->ResourcesData->Coins(), coins + 100) << "the first pack in order";
  EXPECT_EQ(nl->GetEventState(), EventState::Finished);
  EXPECT_EQ(emitter.calls.back(), "finish 1");
  // Finishing clears the tournament and the picked levels, which belong to one run, but keeps the
  // tickets, the tutorial flag and the last ranking.
  EXPECT_FALSE(nl->IsJoinedToATournament()) << "the run's data is reset";
  EXPECT_TRUE(data().LevelsIndexPlayedByUser().empty());
  EXPECT_EQ(data().Tickets(), 2);
  EXPECT_TRUE(data().IsTutorialDone());
  EXPECT_EQ(data().LastRanking(), 1);
}

TEST_F(NLEventTest, OpeningTheEventGoesThroughItsScenarioTheNamePromptAndTheLeaderboard) {
  auto& meta = c->Resolve<NLMetaManager>();
  // Changes only the state in a copy of the saved record and writes it back. The test can thus
  // visit each state without a schedule or a server time.
  auto setState = [&](EventState state) {
    auto local = data().LiveEventData();
    local.eventState = state;
    data().SetLiveEventData(local);
  };
  setState(EventState::PreActive);
  meta.OpenNL();
  EXPECT_EQ(map.shown, std::vector<std::string>{"pre-active"});

  map.shown.clear();
  setState(EventState::Active);
  meta.OpenNL();
  EXPECT_TRUE(map.shown.empty()) << "not before its activation scenario has played";

  // Writes the scenario module's saved record directly, as if the activation scenario had already
  // played, which lets OpenNL go on to the name prompt.
  nl->SetModuleData("LiveEventScenarioModule", R"({"lastShownScenarioTaskNumbers": [1000]})");
  meta.OpenNL();
  ASSERT_EQ(map.shown, std::vector<std::string>{"name"});
  EXPECT_TRUE(data().IsNameInputShown());
  prefs->SettingsData->SetPlayerName("Dara");
  // Closing the prompt carries on with the opening by itself; the test doesn't call OpenNL again.
  map.closeName();
  ASSERT_EQ(map.shown, (std::vector<std::string>{"name", "error"})) << "the leaderboard was not read";
  map.retry();
  EXPECT_EQ(map.shown, (std::vector<std::string>{"name", "error", "loading", "loading done", "error"}))
      << "the retry refreshes behind the overlay and opens again";

  map.shown.clear();
  // Set by hand in place of a successful read. The name prompt isn't repeated, since it was
  // recorded as shown, so the main popup comes up directly.
  nl->IsLeaderboardDataFetched = true;
  meta.OpenNL();
  EXPECT_EQ(map.shown, std::vector<std::string>{"main"});

  setState(EventState::PostActive);
  EXPECT_TRUE(meta.ShouldOpenNL());
  map.popupShown = true;
  EXPECT_FALSE(meta.ShouldOpenNL());
}

// A rank of -1 means the player has no place. The callback then runs at once with no reward screen
// to wait for, and the event still has to reach Finished.
TEST_F(NLEventTest, NoRankFinishesTheRunWithoutAReward) {
  auto local = data().LiveEventData();
  local.eventState = EventState::PostActive;
  data().SetLiveEventData(local);
  const int coins = prefs->ResourcesData->Coins();
  bool closed = false;
  nl->GrantNLRewards(-1, [&] { closed = true; });
  EXPECT_TRUE(closed);
  EXPECT_TRUE(screens.shown.empty());
  EXPECT_EQ(prefs->ResourcesData->Coins(), coins);
  EXPECT_EQ(nl->GetEventState(), EventState::Finished);
  EXPECT_EQ(nl->GetSelectedNLPresentPack(-1), nullptr);
  EXPECT_EQ(nl->GetSelectedNLPresentPack(2)->RewardItems.front().Count, 100) << "the first pack that holds it";
}

}  // namespace
}  // namespace tilvane::live_events
