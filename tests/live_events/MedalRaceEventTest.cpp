// The medal race over its saved data and a real embedded backend: the ticket rules, the chain, the contest
// day and booster, the league price, the tournament (join by the server function, the ticket cache and its
// writes, the restart), the leaderboard with bans, and the prizes of the contest's end.
#include "live_events/medal_race/MedalRaceManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "analytics/IMedalRaceEventEmitter.h"
#include "app/services/CoreMetaData.h"
#include "economy/shop/ResourceManager.h"
#include "economy/shop/RewardManager.h"
#include "economy/shop/ShopStateManager.h"
#include "live_events/PlayerPrefsFixture.h"
#include "live_events/framework/LiveEventTime.h"
#include "live_events/framework/TournamentsData.h"
#include "live_events/medal_race/IMedalRaceScreens.h"
#include "live_events/medal_race/MedalRaceTournamentHandler.h"
#include "platform/backend/EmbeddedBackend.h"
#include "platform/backend/EmbeddedClient.h"
#include "platform/di/DiContainer.h"
#include "platform/json/Json.h"
#include "platform/json/JsonUtility.h"
#include "server/DDADataManager.h"
#include "server/ServerData.h"
#include "server/functions/GameServerFunctions.h"
#include "storage/CoreGameData.h"
#include "storage/DDAData.h"
#include "storage/MedalRaceData.h"
#include "storage/ResourcesData.h"

namespace tilvane::live_events {
namespace {

using app::CoreLevelContext;
using app::LevelDifficulty;
using namespace std::chrono_literals;

// Both terms are multiples of 86400, so kNow falls on midnight UTC and offsets counted in kDay
// stay on day boundaries.
constexpr std::int64_t kNow = 1767225600 + 200 * 86400;
constexpr std::int64_t kDay = 86400;

// Each hook appends one text to a single list, so a test can check the order of events, or only
// the last one, across all five kinds.
struct RecordingEmitter final : analytics::IMedalRaceEventEmitter {
  void OnStart() override { calls.push_back("start"); }
  void OnReward(int index) override { calls.push_back("reward " + std::to_string(index)); }
  void OnReset() override { calls.push_back("reset"); }
  void OnFinish() override { calls.push_back("finish"); }
  void OnComplete() override { calls.push_back("complete"); }
  std::vector<std::string> calls;
};

// Records what the race shows; the lottery message and the rewards display are closed by the test.
struct RecordingScreens final : IMedalRaceScreens {
  // The title and the place are joined into one entry, so an expectation such as "first three
  // Spring 2" checks both arguments at once.
  void ShowMedalRaceWinFirstThreeMessage(const std::string& title, const std::string& place) override {
    shown.push_back("first three " + title + " " + place);
  }
  void ShowMedalRaceLotteryDateMessage(const std::string& date, const std::string& tickets,
                                       std::function<void()> onClose) override {
    shown.push_back("lottery " + date + " " + tickets);
    // The callback is kept and not run, which leaves the claim open at this point. A test can then
    // look at the state before the player closes the message and again after it.
    closeLottery = std::move(onClose);
  }
  void ShowRewards(const std::vector<app::ShopItem>& items, std::function<void()> onClose) override {
    // The entry holds the number of items and not their amounts. Two coin items of 100 and 5 give
    // "rewards 2", so the amounts have to be checked through the coin balance.
    shown.push_back("rewards " + std::to_string(items.size()));
    closeRewards = std::move(onClose);
  }
  void ShowLoading() override { shown.push_back("loading"); }
  void HideLoading() override { shown.push_back("loading done"); }
  std::vector<std::string> shown;
  std::function<void()> closeLottery;
  std::function<void()> closeRewards;
};

// The first four arguments are ticket counts picked by the lose count, and the last is the number
// of first-try medals. With Set(30, 20, 12, 5, 3) a lose count of 0 gives 30, 1 gives 20 and 4
// still gives the fourth value, 5.
app::MedalRaceRewardWinLevel Set(int first, int second, int third, int forth, int medals) {
  return {first, second, third, forth, medals};
}

// Objects that tests edit are fixture members bound into the container by instance, while the
// services under test are built by the container. A change to config after the manager is resolved
// is therefore seen by its next call, and several tests depend on that.
class MedalRaceEventTest : public testing::PlayerPrefsFixture {
 protected:
  MedalRaceEventTest() {
    harness.Clock().SetUnixSeconds(kNow);
    config.activationMinLevel = 30;
    config.preActivationMinLevel = 28;
    // With four levels, level 4 is the last of the chain, and a current level number of 5 means
    // that the chain is complete.
    config.medalRaceTotalLevels = 4;
    config.restartPrice = 500;
    config.normalLevelReward = Set(3, 2, 1, 1, 1);
    config.hardLevelReward = Set(30, 20, 12, 5, 3);
    config.superHardLevelReward = Set(7, 6, 5, 4, 1);
    config.medalRaceSliderPrizes.totalFirstTryMedals = 10;
    // One half as the coefficient makes odd inputs land exactly between two integers, 9 giving 4.5
    // and 11 giving 5.5, which is what the rounding checks need. The limit of 100 on the next line
    // stays out of the way until a test lowers it.
    config.extraMoveMedalCoefficient = 0.5f;
    config.extraMoveMedalLimit = 100;
    config.tournamentSpecs = {4, 4, 1000, 30, 6};
    config.definitePrizeGettingPeopleCount = 3;
    // One entry for each contest day, day 1 at index 0. Day 2 therefore uses the second entry, 2.
    config.boosterCoefficients = {{1}, {2}, {2}, {3}, {3}};
    config.secondBooster = {3, 400};
    // All three rows cover places 1 to 3, so a search by position alone would stop at "first" for
    // each of those places. That lets the prize test tell a lookup by prize id from a lookup by
    // band.
    for (const char* id : {"first", "second", "third"}) {
      app::MedalRaceLeaderboardReward prize;
      prize.rewardId = id;
      prize.minPosition = 1;
      prize.maxPosition = 3;  // a band that also covers the first three
      prize.rewardItems = {{app::ResourceType::Coin, 9}};
      config.medalRaceLeaderboardPrizes.push_back(prize);
    }
    app::MedalRaceLeaderboardReward band;
    band.rewardId = "band";
    band.minPosition = 4;
    band.maxPosition = 20;
    // Two items of the same resource show that every item of the row is granted: the sum is 105,
    // not 100 or 5.
    band.rewardItems = {{app::ResourceType::Coin, 100}, {app::ResourceType::Coin, 5}};
    config.medalRaceLeaderboardPrizes.push_back(band);
    // This row has a range and no items, which is a different case from place 31, where no row
    // exists at all.
    app::MedalRaceLeaderboardReward empty;
    empty.rewardId = "empty";
    empty.minPosition = 21;
    empty.maxPosition = 30;
    config.medalRaceLeaderboardPrizes.push_back(empty);

    backend::EmbeddedBackend::Options options;
    // The database lives in the harness's data folder together with the test's other files.
    options.databaseFile = harness.DataDir() / "backend.db";
    embedded = std::make_unique<backend::EmbeddedBackend>(options);
    server::GameServerFunctions::Install(*embedded, harness.DataDir() / "no-assets");
    // The single band takes levels 0 to 1000 with wide limits on the other figures. The fixture's
    // level 40 fits it, while level 5000 fits no band and makes the join fail.
    embedded->SeedServerObject("medalrace", "tournaments", R"({"category": 4, "durationDays": 7, "tournamentConfigs": [
      {"minLevel": 0, "maxLevel": 1000, "minRevenue": 0, "maxRevenue": 1000000, "minSquidRank": -1, "maxSquidRank": 1000,
       "minNLRank": -1, "maxNLRank": 1000, "minMedalRaceRank": -1, "maxMedalRaceRank": 1000, "id": "MR_all"}]})", 2);
    client = std::make_shared<backend::EmbeddedClient>(*embedded);
    serverData.Client = client;
    // The user id and token of this session identify the player in direct backend reads as well as
    // in the manager's own requests.
    serverData.Session = embedded->AuthenticateCustom("Guest-me-0000000000000", "", true);

    c.Bind<storage::PlayerPrefsManager>().FromInstance(*prefs);
    c.Bind<app::MedalRaceConfig>().FromInstance(config);
    c.Bind<TournamentsData>().FromInstance(tournaments);
    c.Bind<server::ServerData>().FromInstance(serverData);
    c.Bind<app::CoreMetaData>().FromInstance(meta);
    c.Bind<analytics::IMedalRaceEventEmitter>().FromInstance(emitter);
    c.Bind<IMedalRaceScreens>().FromInstance(screens);
    // These are singletons, so resolving MedalRaceTournamentHandler inside a test yields the same
    // object the manager uses. The ban tests rely on it when they set the banned users.
    c.Bind<server::DDADataManager>().AsSingle();
    c.Bind<economy::ShopStateManager>().AsSingle();
    c.Bind<economy::ResourceManager>().AsSingle();
    c.Bind<economy::RewardManager>().AsSingle();
    c.Bind<MedalRaceTournamentHandler>().AsSingle();
    c.Bind<MedalRaceManager>().AsSingle();
    // Level 40 is above the activation minimum of 30, so CheckEventActivation is not held back by
    // the level. It is set before the manager is first resolved.
    prefs->CoreGameData->SetCurrentLevel(40);
    race = &c.Resolve<MedalRaceManager>();
  }
  // The destructor body runs before any member is destroyed. Resetting the scheduler here drops
  // pending work while the manager, client and backend that it may refer to still exist.
  ~MedalRaceEventTest() override { async::Scheduler::Main().Reset(); }

  storage::MedalRaceData& data() { return *prefs->MedalRaceData; }
  // Returns a reference into the stored data, so a test can assign the lose count through it and
  // later read what the manager left there.
  int& LoseCount() { return prefs->DDAData->GetDDaContextData(CoreLevelContext::MedalRace).loseCountInCurrentLevel; }

  // The contest began a day before kNow and its deadline is five days ahead, so saving it and
  // checking activation starts it at once. The duration is given in hours: 120 is stored as 5
  // days, 60 as 2 and 24 as 1.
  server::MedalRaceLiveEventServerData Contest(int durationHours = 5 * 24) {
    server::MedalRaceLiveEventServerData record;
    record.number = 3;
    record.preStartTime = kNow - 2 * kDay;
    record.startTime = kNow - kDay;
    record.endTime = kNow + 5 * kDay;
    record.deadline = kNow + 5 * kDay;
    record.duration = durationHours;
    record.postActiveDuration = 24;
    record.title = "Spring";
    record.lotteryDate = "June 1";
    // The three ids equal rewardId values in the fixture's config. They are the link between the
    // contest record and the rows that describe the prizes.
    record.firstPrize.id = "first";
    record.secondPrize.id = "second";
    record.thirdPrize.id = "third";
    return record;
  }

  // The contest runs and the player has joined its tournament.
  void ActivateAndJoin() {
    race->SaveLiveEventData(Contest());
    ASSERT_TRUE(race->CheckEventActivation());
    bool joined = false;
    // The join goes through the backend, so its callback may come several frames later. The frames
    // are run until it arrives, before the helper goes on to mark the entry as paid.
    race->OnPaidCompetitionPrice([&] { joined = true; }, {});
    ASSERT_TRUE(harness.RunUntil([&] { return joined; }, 3000));
    data().SetPaidCompetitionCoin(true);
  }

  // Once the fetch flag has dropped, 30 more frames let any remaining continuations and callbacks
  // finish before the test reads the results.
  void Settle() { ASSERT_TRUE(harness.RunUntil([&] { return !race->IsFetchOperationInProgress(); }, 3000)); harness.RunFrames(30); }

  std::int64_t ServerScore() {
    // Reads the backend directly and not through the client, so refusals, latency and call counts
    // set on the client do not affect it. A player without a record yields 0, the same as a record
    // whose score is 0.
    const auto list = embedded->ListTournamentRecords(serverData.Session->AuthToken, "MR_all", {}, 100, "");
    for (const auto& record : list.Records)
      if (record.OwnerId == serverData.Session->UserId) return record.Score;
    return 0;
  }

  // Adds another player with a score, directly on the backend. Each index gives its own account
  // name, and the join comes before the write because the peer has to be in the tournament for its
  // score to be recorded. These calls do not pass through the client's counters.
  backend::Session Peer(int i, std::int64_t score) {
    char name[32];
    std::snprintf(name, sizeof name, "Guest-peer-%011d", i);
    backend::Session peer = embedded->AuthenticateCustom(name, "", true);
    embedded->JoinTournament(peer.AuthToken, "MR_all");
    embedded->WriteTournamentRecord(peer.AuthToken, "MR_all", score, 0, "");
    return peer;
  }

  app::MedalRaceConfig config;
  std::unique_ptr<backend::EmbeddedBackend> embedded;
  std::shared_ptr<backend::EmbeddedClient> client;
  server::ServerData serverData;
  TournamentsData tournaments;
  app::CoreMetaData meta;
  RecordingEmitter emitter;
  RecordingScreens screens;
  di::DiContainer c;
  MedalRaceManager* race = nullptr;
};

// The cases share stored medals, so their order matters. Starting at 9 with a total of 10, the
// first case adds the hard set's 3 medals and reaches 12. The second starts above the total and
// adds none, and the cases without medals leave 12 alone.
TEST_F(MedalRaceEventTest, AWinsTicketsFollowTheLoseCountTheBoosterAndTheFirstTryMedals) {
  struct Case {
    int loseCount;
    bool medals;
    bool booster;
    int tickets;
    int firstTryMedalsAfter;
  };
  data().SetFirstTryMedals(9);
  // The coefficient is set for the whole loop, yet only the case that asks for the booster is
  // multiplied: 30 x 4 = 120. The first two cases still give 30.
  meta.SelectedBoosterCoefficient = 4;
  for (const Case c : {Case{0, true, false, 30, 12},   // one below the total: the whole set's medals
                       Case{0, true, false, 30, 12},   // the total is passed: no more
                       Case{1, false, false, 20, 12}, Case{4, false, false, 5, 12},
                       Case{0, false, true, 120, 12}}) {  // the promise shown includes the booster
    LoseCount() = c.loseCount;
    EXPECT_EQ(race->CalculateMedalRaceTickets(LevelDifficulty::Hard, c.medals, c.booster), c.tickets) << c.loseCount;
    EXPECT_EQ(data().FirstTryMedals(), c.firstTryMedalsAfter) << c.loseCount;
  }
  // A difficulty value of 3 has no reward set. The call must throw with the argument's name as its
  // text, and a normal return is reported as a failure.
  try {
    (void)race->CalculateMedalRaceTickets(static_cast<LevelDifficulty>(3), true, false);
    ADD_FAILURE() << "no error";
  } catch (const std::out_of_range& error) {
    EXPECT_STREQ(error.what(), "levelDifficulty");
  }

  // Halves go to the even integer: 9 x 0.5 = 4.5 becomes 4 and 11 x 0.5 = 5.5 becomes 6. Rounding
  // halves up would give 5 for the first.
  EXPECT_EQ(race->GetMedalRaceExtraMoveMedalsReward(9), 4) << "4.5 goes to the even neighbour";
  EXPECT_EQ(race->GetMedalRaceExtraMoveMedalsReward(11), 6) << "5.5 goes to the even neighbour";
  // The limit applies to the rounded result, so the 6 from the line above is now cut to 5.
  config.extraMoveMedalLimit = 5;
  EXPECT_EQ(race->GetMedalRaceExtraMoveMedalsReward(11), 5);
  struct Final {
    int coefficient;
    int total;
  };
  // The coefficient multiplies the level's tickets but not the extra-move medals: 30 x 3 + 4 = 94.
  // A coefficient of 0 counts as 1, so having no booster chosen does not wipe out the reward.
  for (const Final f : {Final{0, 30 + 4}, Final{1, 30 + 4}, Final{3, 90 + 4}})
    EXPECT_EQ(MedalRaceManager::GetMedalRaceFinalReward(30, 4, f.coefficient), f.total) << f.coefficient;
}

TEST_F(MedalRaceEventTest, TheChainMovesOnlyFromItsCurrentLevelExceptAtItsLast) {
  data().SetCurrentLevelNumber(3);
  LoseCount() = 2;
  // A win of level 2 while the chain stands at 3 moves nothing and keeps the lose count, but its
  // 10 tickets still count. That is why three wins end at 30 tickets below.
  race->OnMedalRaceWin(10, 2, {});
  EXPECT_EQ(data().CurrentLevelNumber(), 3) << "an earlier level again changes nothing";
  EXPECT_EQ(LoseCount(), 2);
  race->OnMedalRaceWin(10, 3, {});
  EXPECT_EQ(data().CurrentLevelNumber(), 4);
  EXPECT_EQ(LoseCount(), 0);
  LoseCount() = 1;
  // The chain now stands at its last level, 4, and here the number of the level won no longer
  // matters: winning level 1 takes it to 5 and reports "complete".
  race->OnMedalRaceWin(10, 1, {});
  EXPECT_EQ(data().CurrentLevelNumber(), 5) << "at the last level any win completes the chain";
  EXPECT_EQ(LoseCount(), 0);
  EXPECT_EQ(emitter.calls, std::vector<std::string>{"complete"});
  // No tournament has been joined in this test, so nothing can be sent and all 30 tickets are
  // still in the cache.
  EXPECT_EQ(data().CachedTickets(), 30);
  EXPECT_EQ(data().TotalTickets(), 30);

  // A reward box of the first-try bar: reported, then granted.
  const int coins = prefs->ResourcesData->Coins();
  race->GrantProgressBarRewards({{app::ResourceType::Coin, 40}}, 2);
  EXPECT_EQ(prefs->ResourcesData->Coins(), coins + 40);
  EXPECT_EQ(emitter.calls.back(), "reward 2");
}

TEST_F(MedalRaceEventTest, TheContestDayCountsFromTheDeadlineAndSetsTheBoosterCoefficient) {
  server::MedalRaceLiveEventServerData record = Contest();
  race->Setup(record, {});
  const core::TimePoint deadline = FromUnixSeconds(record.deadline);
  struct Case {
    int durationDays;
    std::chrono::seconds beforeDeadline;
    int day;
  };
  // The day is the duration minus the whole days left, held between 1 and the duration. With 4.2
  // days left it is 5 - 4 = 1, with half a day 5 - 0 = 5, and with 3 days and a minute 5 - 3 = 2.
  // After the deadline it stays 5, and a duration of 0 gives 1.
  for (const Case c : {Case{5, std::chrono::seconds(static_cast<std::int64_t>(4.2 * kDay)), 1},
                       Case{5, std::chrono::seconds(kDay / 2), 5}, Case{5, -std::chrono::seconds(kDay), 5},
                       Case{5, std::chrono::seconds(3 * kDay + 60), 2}, Case{0, std::chrono::seconds(kDay), 1}}) {
    data().SetDurationDays(c.durationDays);
    // The contest day follows this server time and not the harness clock, so the cases move it
    // without touching the clock.
    serverData.MedalRaceServerTime = deadline - c.beforeDeadline;
    EXPECT_EQ(race->GetCurrentDayInContest(), c.day) << c.beforeDeadline.count();
  }
  data().SetDurationDays(5);
  serverData.MedalRaceServerTime = deadline - std::chrono::seconds(3 * kDay + 60);
  race->SelectBooster(config.secondBooster);
  EXPECT_EQ(meta.SelectedBoosterCoefficient, 6) << "day 2's coefficient 2 times the booster's 3";
  EXPECT_EQ(meta.SelectedBoosterCoinPrice, 400);

  // With one entry left, day 2 points past the end of the list, and the last entry, 1, is used in
  // its place.
  config.boosterCoefficients.resize(1);
  EXPECT_EQ(race->GetCurrentDayBoosterCoefficient(), 1) << "past the authored days: the last entry";
}

TEST_F(MedalRaceEventTest, ALeagueEndsBeforeItsMaxLevelWhileACoinEntryIncludesIt) {
  prefs->CoreGameData->SetCurrentLevel(50);
  // Level 50 sits on the upper edge of both the second league and the second coin entry. The
  // league range excludes its maximum, so league one is chosen. The coin range includes it, so
  // {20, 50, 300} gives the price of 300.
  config.medalRaceLeagues = {{0, 1000, 100, -1, {{0, 10, 100}, {20, 50, 300}}}, {10, 50, 100, -1, {{0, 100, 999}}}};
  const app::MedalRaceLeague* league = race->GetMedalRaceLeague();
  ASSERT_NE(league, nullptr);
  // The result is a pointer into the bound config's own vector, so it is valid only until
  // medalRaceLeagues is changed.
  EXPECT_EQ(league, &config.medalRaceLeagues[0]) << "the second league's maxLevel 50 does not hold level 50";
  EXPECT_EQ(race->GetMedalRaceLeagueRequiredCoinNumber(), 300) << "the coin entry's maxLevel 50 holds it";
}

TEST_F(MedalRaceEventTest, JoiningAsksTheServerFunctionWithThePlayersFiguresAndJoinsTheBestMatch) {
  const auto payload = json::Parse(race->GetMedalRaceTournamentRequestPayload());
  ASSERT_TRUE(payload);
  // All six figures must be present as integers, since a missing key or a number sent as text
  // would fail this check.
  for (const char* key : {"level", "medalRaceRank", "nLRank", "squidRank", "newSquidRank", "purchaseAmount"})
    EXPECT_TRUE(json::Find(*payload, key) && json::Find(*payload, key)->is_number_integer()) << key;
  EXPECT_EQ(json::GetInt(*payload, "level"), 40);

  ActivateAndJoin();
  EXPECT_EQ(data().TournamentId(), "MR_all");
  EXPECT_TRUE(race->IsLeaderboardDataFetched);

  // A player no band takes: the reply is unsuccessful and nothing is joined.
  data().SetTournamentId("");
  // Level 5000 is above the single band's maximum of 1000, so the request finds no tournament. The
  // wait below ends on either callback, so a wrong success is seen at once and does not run into
  // the time limit.
  prefs->CoreGameData->SetCurrentLevel(5000);
  bool failed = false;
  bool succeeded = false;
  race->OnPaidCompetitionPrice([&] { succeeded = true; }, [&] { failed = true; });
  ASSERT_TRUE(harness.RunUntil([&] { return failed || succeeded; }, 3000));
  EXPECT_TRUE(failed);
  EXPECT_FALSE(succeeded);
  EXPECT_TRUE(data().TournamentId().empty());
}

TEST_F(MedalRaceEventTest, ABannedPlayerLeavesBothListsAndThePlacesBelowMoveUp) {
  ActivateAndJoin();
  Peer(0, 1000);
  const backend::Session banned = Peer(1, 900);
  Peer(2, 800);
  // With 1000, 900 and 800 above it, 700 is place 4. Taking out the banned 900 must give place 3
  // in the own line, the top list and the list around the owner alike.
  race->CacheUserTicketsCount(700);  // the player: place 4
  embedded->SeedServerObject("bans", "leaderboard", R"({"bannedUsersIds":[")" + banned.UserId + R"("]})", 2);
  c.Resolve<MedalRaceTournamentHandler>().SetBannedUsers(
      BannedUsers::Parse(R"({"bannedUsersIds":[")" + banned.UserId + R"("]})"));
  bool done = false;
  race->InitializeData([&] { done = true; });
  ASSERT_TRUE(harness.RunUntil([&] { return done; }, 3000));
  ASSERT_TRUE(tournaments.MedalRaceLeaderboardUserRecord);
  EXPECT_EQ(tournaments.MedalRaceLeaderboardUserRecord->Ranking, 3);
  for (const auto* list : {&*tournaments.MedalRaceLeaderboardTopPlayerRecords, &*tournaments.MedalRaceLeaderboardRecordsAroundOwner}) {
    for (const auto& line : *list) EXPECT_NE(line.Id, banned.UserId);
    const LeaderboardUserData* own = MedalRaceManager::FindOwnUserData(*list);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->Ranking, 3);
  }
  EXPECT_FALSE(data().IsBanned());
  EXPECT_EQ(data().LastRanking(), 3);
  EXPECT_EQ(tournaments.SelfMedalRaceTickets, 700);

  // Now the player's own id is the banned one. The stored flag changes only after the next
  // InitializeData, which is why the data is loaded again before the check.
  c.Resolve<MedalRaceTournamentHandler>().SetBannedUsers(
      BannedUsers::Parse(R"({"bannedUsersIds":[")" + serverData.Session->UserId + R"("]})"));
  done = false;
  race->InitializeData([&] { done = true; });
  ASSERT_TRUE(harness.RunUntil([&] { return done; }, 3000));
  EXPECT_TRUE(data().IsBanned());
}

TEST_F(MedalRaceEventTest, SixTimesTheShownTopLinesAreFetchedInPagesOfAHundred) {
  ActivateAndJoin();
  for (int i = 0; i < 200; ++i) Peer(i, 1000 + i);
  struct Case {
    int shown;
    int requests;
  };
  // Six times 30 is 180 lines, which takes two pages of at most 100, while six times 12 is 72 and
  // fits in one. The list around the owner costs one request in both cases.
  for (const Case k : {Case{30, 2}, Case{12, 1}}) {
    config.tournamentSpecs.topRecords = k.shown;
    // The counters run on from earlier calls, so the counts are taken as differences from these
    // two values.
    const int top = client->Faults().Calls("tournament/records");
    const int around = client->Faults().Calls("tournament/records/owner");
    bool done = false;
    race->InitializeData([&] { done = true; });
    ASSERT_TRUE(harness.RunUntil([&] { return done; }, 3000));
    EXPECT_EQ(client->Faults().Calls("tournament/records") - top, k.requests) << k.shown;
    EXPECT_EQ(client->Faults().Calls("tournament/records/owner") - around, 1) << k.shown;
    EXPECT_EQ(tournaments.MedalRaceLeaderboardTopPlayerRecords->size(), static_cast<std::size_t>(k.shown));
  }
}

TEST_F(MedalRaceEventTest, TheTopFetchOf180IsAHundredThenEightyFromTheCursor) {
  ActivateAndJoin();
  // 200 peers above the player; the best 160 are banned, so only the fetch's places 161 to 180 can be shown.
  std::string banned;
  // Scores fall as the index rises, so peer i holds place i + 1 and the peers with an index below
  // 160 are exactly places 1 to 160.
  for (int i = 0; i < 200; ++i) {
    const backend::Session peer = Peer(i, 10000 - i);
    if (i < 160) banned += (banned.empty() ? "\"" : ",\"") + peer.UserId + "\"";
  }
  c.Resolve<MedalRaceTournamentHandler>().SetBannedUsers(BannedUsers::Parse(R"({"bannedUsersIds":[)" + banned + "]}"));
  config.tournamentSpecs.topRecords = 30;  // 6 x 30 = 180 fetched for 30 shown
  bool done = false;
  race->InitializeData([&] { done = true; });
  ASSERT_TRUE(harness.RunUntil([&] { return done; }, 3000));
  ASSERT_TRUE(tournaments.MedalRaceLeaderboardTopPlayerRecords.has_value());
  // A second page read from the start would bring back only banned players; one of a hundred would reach
  // past 180 and fill all 30 lines.
  const std::vector<LeaderboardUserData>& top = *tournaments.MedalRaceLeaderboardTopPlayerRecords;
  std::vector<int> places;
  for (const LeaderboardUserData& line : top) places.push_back(line.Ranking);
  std::vector<int> expected(20);
  for (int i = 0; i < 20; ++i) expected[static_cast<std::size_t>(i)] = i + 1;
  EXPECT_EQ(places, expected) << "places 161 to 180, moved up past the banned";
}

TEST_F(MedalRaceEventTest, TicketsWonOfflineAreWrittenOnceAndTicketsWonDuringAWriteStayCached) {
  ActivateAndJoin();
  // The refusal stays in force until it is cleared, so the win below is counted locally while its
  // write fails.
  client->Faults().Refuse("tournament/write");
  race->OnMedalRaceWin(40, 1, {});
  Settle();
  EXPECT_EQ(data().CachedTickets(), 40) << "the refused write keeps them";
  EXPECT_EQ(data().TotalTickets(), 40);
  EXPECT_EQ(ServerScore(), 0);

  client->Faults().Clear("tournament/write");
  client->Faults().SetLatency(0.5);
  int callbacks = 0;
  race->InitializeData([&] { ++callbacks; });
  race->InitializeData([&] { ++callbacks; });  // asked while the first runs: waits for it
  // Running 0.2 seconds against a latency of 0.5 leaves the first write unanswered, so the next
  // win falls between sending and confirmation.
  harness.RunFor(0.2);
  race->OnMedalRaceWin(15, 2, [&] { ++callbacks; });  // won while the write is in flight
  Settle();
  ASSERT_TRUE(harness.RunUntil([&] { return callbacks == 3; }, 3000));
  // Scores add up on the server, so a second write of the same tickets would show as 80.
  EXPECT_EQ(ServerScore(), 40) << "written once";
  EXPECT_EQ(data().CachedTickets(), 15);
  // The shown total joins both parts, 40 confirmed by the server and 15 still in the cache.
  EXPECT_EQ(tournaments.SelfMedalRaceTickets, 55);

  client->Faults().SetLatency(0);
  bool done = false;
  race->InitializeData([&] { done = true; });
  ASSERT_TRUE(harness.RunUntil([&] { return done; }, 3000));
  EXPECT_EQ(ServerScore(), 55);
  EXPECT_EQ(data().CachedTickets(), 0);
  EXPECT_EQ(data().TotalTickets(), 55);
}

TEST_F(MedalRaceEventTest, ARestartBringsTheServerScoreToZeroBeforeTheCoinsAreTaken) {
  ActivateAndJoin();
  race->OnMedalRaceWin(100, 1, {});
  Settle();
  ASSERT_EQ(ServerScore(), 100);
  // The refusal covers just this one call, which puts 20 tickets in the cache and leaves the
  // server at 100. The shown total of 120 then differs from the server's score, and the restart
  // has to use the right one.
  client->Faults().Refuse("tournament/write");
  race->CacheUserTicketsCount(20);  // cached, not written
  client->Faults().Clear("tournament/write");
  ASSERT_EQ(tournaments.SelfMedalRaceTickets, 120);
  data().SetCurrentLevelNumber(3);

  prefs->ResourcesData->SetCoins(100);
  bool restarted = false;
  // The price is 500 and the player has 100. The restart opens the shop instead, with its own
  // source, and neither the chain nor the callback is touched.
  race->RestartMedalRace([&] { restarted = true; });
  EXPECT_FALSE(restarted);
  EXPECT_EQ(c.Resolve<economy::ShopStateManager>().OpenedSources(),
            std::vector<economy::ShopOpenSource>{economy::ShopOpenSource::MedalRaceRestart});
  EXPECT_EQ(data().CurrentLevelNumber(), 3) << "too few coins change nothing";

  prefs->ResourcesData->SetCoins(600);
  client->Faults().SetLatency(0.5);
  race->RestartMedalRace([&] { restarted = true; });
  // The server's answer is still on its way after 0.2 seconds, so the balance must be unchanged. A
  // request that fails must not cost the player any coins.
  harness.RunFor(0.2);
  EXPECT_EQ(prefs->ResourcesData->Coins(), 600) << "not before the server confirms";
  ASSERT_TRUE(harness.RunUntil([&] { return restarted; }, 3000));
  Settle();
  // The restart writes the negative of the server's score: 100 - 100 = 0. Subtracting the shown
  // 120 would have left -20.
  EXPECT_EQ(ServerScore(), 0) << "minus the server's own 100, not the shown 120";
  EXPECT_EQ(prefs->ResourcesData->Coins(), 100);
  EXPECT_EQ(data().CurrentLevelNumber(), 1);
  EXPECT_EQ(data().CachedTickets(), 0);
  EXPECT_EQ(data().ResetFrequency(), 1);
  EXPECT_EQ(emitter.calls.back(), "reset");
}

// Sets the player's own leaderboard line by hand, so a claim can be tested for any place without
// filling a tournament with peers.
class MedalRacePrizeTest : public MedalRaceEventTest {
 protected:
  // Replaces the whole own line. The tickets are a text, and it is this text that the lottery
  // message shows as "77".
  void Place(int ranking, std::string tickets = "77") {
    LeaderboardUserData own;
    own.IsOwnerRecord = true;
    own.Ranking = ranking;
    own.MedalAmount = std::move(tickets);
    tournaments.MedalRaceLeaderboardUserRecord = own;
  }
};

TEST_F(MedalRacePrizeTest, ThePlacesOfTheFirstThreeTakeTheirPrizeIdsAndTheRestTheirBand) {
  race->SaveLiveEventData(Contest());
  // Gives second place a prize id that differs from its usual one. Place 2 must now return
  // "third", which shows that the id from the contest data decides and not the order of the rows.
  data().SetSecondPrize({"third", "", {}});
  struct Case {
    int place;
    const char* rewardId;
  };
  for (const Case c : {Case{2, "third"}, Case{12, "band"}, Case{25, "empty"}, Case{31, ""}}) {
    const auto* reward = race->GetRankingRewards(c.place);
    EXPECT_EQ(reward ? reward->rewardId : std::string(), c.rewardId) << c.place;
  }
  EXPECT_FALSE(race->IsUserFirstThree()) << "no own line yet";
  EXPECT_FALSE(race->DoesUserHaveReward());
}

TEST_F(MedalRacePrizeTest, TheClaimShowsTheFirstThreeMessageGrantsABandOnceAndEndsWithTheLottery) {
  ActivateAndJoin();
  race->PostActiveEvent();
  ASSERT_TRUE(race->IsEventPostActive());

  // The first three places get a message and no items. The callback is not run and the phase stays
  // open, so the same test can go on to claim for another place.
  Place(2);
  int completed = 0;
  race->GrantMedalRaceRewards([&] { ++completed; });
  EXPECT_EQ(screens.shown.back(), "first three Spring 2");
  EXPECT_TRUE(race->IsEventPostActive()) << "the real-world prize is not granted here";
  EXPECT_EQ(completed, 0);

  Place(12);
  const int coins = prefs->ResourcesData->Coins();
  race->GrantMedalRaceRewards([&] { ++completed; });
  EXPECT_EQ(screens.shown.back(), "rewards 2");
  ASSERT_TRUE(screens.closeRewards);
  // Closing the rewards display is what continues the claim. The coins, the received flag and the
  // lottery message are checked after this call: 100 + 5 coins are added.
  screens.closeRewards();
  EXPECT_EQ(prefs->ResourcesData->Coins(), coins + 105);
  EXPECT_TRUE(data().HasReceivedReward());
  EXPECT_EQ(screens.shown.back(), "lottery June 1 77");
  EXPECT_TRUE(race->IsEventPostActive()) << "until the lottery message closes";
  screens.closeLottery();
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(race->IsEventPostActive());

  // Claimed again: only the message.
  screens.shown.clear();
  // The received flag is set by now, so no items are shown or granted. This lottery message is
  // left open, so the callback does not run and the count stays at 1.
  race->GrantMedalRaceRewards([&] { ++completed; });
  EXPECT_EQ(screens.shown, std::vector<std::string>{"lottery June 1 77"});
  EXPECT_EQ(prefs->ResourcesData->Coins(), coins + 105);

  // A row without items finishes with a log.
  Place(25);
  // With no items to show, the claim completes within the call and takes the count from 1 to 2.
  race->GrantMedalRaceRewards([&] { ++completed; });
  EXPECT_EQ(completed, 2);
}

TEST_F(MedalRaceEventTest, OneWhoNeverJoinsSkipsThePostActivePhase) {
  race->SaveLiveEventData(Contest(24));
  ASSERT_TRUE(race->CheckEventActivation());
  EXPECT_EQ(race->GetCurrentPopupKind(), MedalRacePopupKind::Activation);
  EXPECT_EQ(data().DurationDays(), 1);
  // The run lasts 24 hours from its activation at kNow, and this is ten seconds past that. The
  // record's end time is still days away, so it is the duration that ends the run.
  harness.Clock().SetUnixSeconds(kNow + kDay + 10);
  race->Tick();
  EXPECT_FALSE(race->IsEventActive());
  EXPECT_FALSE(race->IsEventPostActive()) << "finished at once";
  EXPECT_EQ(race->GetCurrentPopupKind(), MedalRacePopupKind::None);
  EXPECT_EQ(emitter.calls, (std::vector<std::string>{"start", "finish"}));
}

TEST_F(MedalRaceEventTest, ActivationResetsTheContestsPlayerState) {
  data().SetTournamentId("MR_old");
  data().SetCachedTickets(9);
  data().SetCurrentLevelNumber(4);
  data().SetIsTutorialDone(true);
  LoseCount() = 3;
  tournaments.SelfMedalRaceTickets = 50;
  // Every value set above belongs to an older contest and must be cleared by the activation. 60
  // hours divide into 2.5 days, of which the whole 2 are stored.
  race->SaveLiveEventData(Contest(60));
  ASSERT_TRUE(race->CheckEventActivation());
  EXPECT_TRUE(data().TournamentId().empty());
  EXPECT_EQ(data().CachedTickets(), 0);
  EXPECT_EQ(data().CurrentLevelNumber(), 1);
  EXPECT_FALSE(data().IsTutorialDone());
  EXPECT_EQ(LoseCount(), 0);
  EXPECT_EQ(data().DurationDays(), 2) << "60 hours: whole days";
  // The list must be present and empty, which differs from an optional without a value.
  EXPECT_TRUE(tournaments.MedalRaceLeaderboardTopPlayerRecords && tournaments.MedalRaceLeaderboardTopPlayerRecords->empty());
  EXPECT_EQ(data().Title(), "Spring");
}

}  // namespace
}  // namespace tilvane::live_events
