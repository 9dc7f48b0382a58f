// The teams tournament's manager over the embedded backend: accepting schedules, activation, the refresh
// chain with crown caching and submission, leaving the team, the claim of the rewards, the payload's times
// and the mapping of the join call's refusals.
#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>

#include "TeamsTournamentFixture.h"

namespace tilvane::teams {
namespace {

using testing::TeamsTournamentTest;
using Record = live_events::LeaderboardUserData;

// Each rejected schedule carries the fixture's number 7 and size 50, so a stored number and size
// of 0 prove that nothing of it was kept. The same manager then takes a valid schedule, which
// shows that earlier rejections leave no lasting effect.
TEST_F(TeamsTournamentTest, ASchedulesWithoutItsTimesIsIgnoredAndAValidOneIsStoredAndSetUp) {
  Manager().Initialize();
  struct Case {
    const char* what;
    std::int64_t startTime;
    std::int64_t endTime;
  };
  // Each case breaks one time and keeps the other at 5000, so neither check can hide behind the
  // other. Zero and a negative number both count as missing.
  for (const Case& c : {Case{"no start", 0, 5000}, Case{"no end", 5000, 0}, Case{"negative start", -4, 5000}}) {
    TeamsTournamentLiveEventServerData schedule = Schedule();
    schedule.startTime = c.startTime;
    schedule.endTime = c.endTime;
    Manager().SaveLiveEventData(schedule);
    EXPECT_EQ(Stored().TeamsTournamentLiveEventServerData().number, 0) << c.what;
    EXPECT_EQ(Stored().TournamentSize(), 0) << c.what;
  }
  const TeamsTournamentLiveEventServerData schedule = Schedule();
  Manager().SaveLiveEventData(schedule);
  EXPECT_EQ(Stored().TeamsTournamentLiveEventServerData().number, kEventNumber);
  EXPECT_EQ(Stored().TournamentSize(), 50);
  // StartTime is read without another call to Initialize, so saving a schedule must also set up
  // the manager's own times.
  EXPECT_EQ(Manager().StartTime(), core::TimePoint{std::chrono::seconds{schedule.startTime}})
      << "Initialize ran again with the stored schedule";
  EXPECT_EQ(Manager().GetFetchPayload().size, 50);
}

TEST_F(TeamsTournamentTest, TheEventActivatesFromTheTeamEntryLevelAndActivationClearsTheEntry) {
  Manager().Initialize();
  Manager().SaveLiveEventData(Schedule());
  // These values stand for what an earlier event left behind. They are set after the schedule is
  // saved, so that the activation below is what has to clear them.
  Stored().SetHasEnteredTeamsTournament(true);
  Stored().SetHasClaimedPrize(true);
  Stored().SetCachedCrowns(4);
  Standings().IsJoinedToTournament = true;

  // The fixture sets the entry level to 36, so 35 and 36 test both sides of the limit. A failed
  // check must also leave the entry as it was, since the clearing belongs to a successful
  // activation only.
  run->Prefs().CoreGameData->SetCurrentLevel(35);
  EXPECT_FALSE(Manager().CheckEventActivation()) << "one level below the entry level";
  EXPECT_TRUE(Stored().HasEnteredTeamsTournament());
  run->Prefs().CoreGameData->SetCurrentLevel(36);
  EXPECT_TRUE(Manager().CheckEventActivation());
  EXPECT_TRUE(Manager().IsTeamsTournamentActive());
  EXPECT_FALSE(Stored().HasEnteredTeamsTournament());
  EXPECT_FALSE(Stored().HasClaimedPrize());
  EXPECT_EQ(Stored().CachedCrowns(), 0);
  EXPECT_FALSE(Standings().IsJoinedToTournament);
  EXPECT_FALSE(Manager().IsEventPreActive()) << "the tournament has no pre-active phase";
}

TEST_F(TeamsTournamentTest, WithoutPostActiveHoursTheEventFinishesAtTheEndOfItsActivePhaseAndOffersNothing) {
  JoinTeam();
  Manager().Initialize();
  // With 0 post-active hours nothing follows the active phase. The schedule began an hour ago and
  // runs for 24 hours, so the 24-hour advance below lands one hour past its deadline.
  Manager().SaveLiveEventData(Schedule(0));
  ASSERT_TRUE(Manager().CheckEventActivation());
  // Rank 1 with 9 medals falls in the reward range 1 to 3 set up next, so the team would qualify
  // by position. The finished phase is then what keeps the screen from showing.
  Standings().TeamsAroundMyTeamRecords = {Record{.IsOwnerRecord = true, .Ranking = 1, .MedalAmount = "9"}};
  tournamentConfig.teamRewards = {{}};
  tournamentConfig.teamRewards[0].minPosition = 1;
  tournamentConfig.teamRewards[0].maxPosition = 3;
  tournamentConfig.teamRewards[0].rewardItems = {{app::ResourceType::Coin, 300}};

  harness.Clock().Advance(std::chrono::hours(24));
  Manager().Tick();
  EXPECT_FALSE(Manager().IsTeamsTournamentActive());
  EXPECT_FALSE(Manager().IsTeamsTournamentPostActive());
  bool completed = false;
  // The callback has to run even when there is nothing to claim, and within this call, because no
  // frame is run before the check.
  Manager().OnMainPopupOpened([&] { completed = true; });
  EXPECT_TRUE(completed);
  EXPECT_TRUE(canvas.shown.empty());
}

TEST_F(TeamsTournamentTest, WinsCachedWhileTheServerRefusesAreSubmittedOnceByTheNextRefresh) {
  const std::string team = JoinTeam();
  StartEntered();
  // The scores are taken after entering, so the checks on the local totals measure just the three
  // wins.
  const int teamBefore = Standings().SelfTeamScore;
  const int playerBefore = Standings().SelfPlayerScore;

  RefuseTournamentCalls(true);
  // Settling after each win lets its refused refresh end before the next one, so every win meets a
  // free lock. The crowns build up as 1, 2, 3 because a failed submit takes none off.
  for (int win = 0; win < 3; ++win) {
    Manager().OnLevelWin({});
    Settle();
  }
  EXPECT_EQ(Manager().CachedCrowns(), 3);
  // The shown scores rise with each win although the server has accepted nothing; they do not wait
  // for a fetch.
  EXPECT_EQ(Standings().SelfTeamScore, teamBefore + 3);
  EXPECT_EQ(Standings().SelfPlayerScore, playerBefore + 3);
  EXPECT_FALSE(Manager().IsFetchOperationInProgress()) << "a refused refresh releases its lock";

  RefuseTournamentCalls(false);
  ASSERT_TRUE(Refresh());
  EXPECT_EQ(Manager().CachedCrowns(), 0);
  ASSERT_NE(Standings().SelfTeamRecord(), nullptr);
  // The record comes from the server, so 3 means that the cached crowns arrived together and that
  // none of the refused attempts was counted as well.
  EXPECT_EQ(Standings().SelfTeamRecord()->MedalAmount, "3") << "one submission of 3";
  EXPECT_EQ(Standings().SelfTeamRecord()->Id, team);
  EXPECT_EQ(Standings().SelfTeamScore, 3);
  ASSERT_NE(Standings().SelfPlayerRecord(), nullptr);
  EXPECT_EQ(Standings().SelfPlayerRecord()->MedalAmount, "3");
}

// The submit handler itself reports a win, which places that win exactly between sending the score
// and receiving the answer. The cache goes from 1 to 2 during the call and back to 1 after it,
// because the amount sent is subtracted. Resetting the cache to 0 would lose the second win.
TEST_F(TeamsTournamentTest, AWinWhileASubmitIsOutStaysCachedForTheNextRefresh) {
  JoinTeam();
  StartEntered();
  std::vector<std::string> submitted;
  int completed = 0;
  // This replaces the server's own submit function. It accepts without recording a score, so the
  // test judges the payloads and the cache, not the standings.
  backend->RegisterRpc(TeamRPCIDs::SubmitTeamTournamentScore, [&](const auto&, const std::string& payload) {
    submitted.push_back(payload);
    // A level won while this submit is out: counted, and its own refresh dropped (the chain runs).
    if (submitted.size() == 1) {
      // Only the first submission reports a win. Doing so on each one would leave a crown cached
      // after the second refresh too, and the final check for 0 would fail.
      Manager().OnLevelWin([&] { ++completed; });
      EXPECT_EQ(Manager().CachedCrowns(), 2);
    }
    return std::string(R"({"success":true,"code":""})");
  });
  Manager().OnLevelWin([&] { ++completed; });
  harness.RunUntil([&] { return completed > 0; }, 400);
  // The extra frames give the dropped refresh time to call back, so the count of 1 also shows that
  // no late callback comes.
  Settle();
  EXPECT_EQ(completed, 1) << "the dropped refresh never calls back";
  EXPECT_EQ(Manager().CachedCrowns(), 1) << "only what was sent is taken off";
  ASSERT_EQ(submitted.size(), 1u);
  EXPECT_EQ(submitted[0], R"({"score":1,"number":7})");

  ASSERT_TRUE(Refresh());
  ASSERT_EQ(submitted.size(), 2u);
  EXPECT_EQ(submitted[1], R"({"score":1,"number":7})");
  EXPECT_EQ(Manager().CachedCrowns(), 0);
}

TEST_F(TeamsTournamentTest, NothingCountsWithoutCachingAndLeavingTheTeamDropsUnsentCrowns) {
  JoinTeam();
  Manager().Initialize();
  Manager().SaveLiveEventData(Schedule());
  ASSERT_TRUE(Manager().CheckEventActivation());
  Settle();
  Manager().OnLevelWin({});
  EXPECT_EQ(Manager().CachedCrowns(), 0) << "not entered: caching is off";
  EXPECT_FALSE(Manager().IsFetchOperationInProgress()) << "and no refresh starts";

  bool entered = false;
  Manager().OnEnterTournament([&] { entered = true; }, {});
  harness.RunUntil([&] { return entered; }, 200);
  // Entering turns caching on, which is why the same win that counted for nothing above now adds a
  // crown.
  ASSERT_TRUE(Stored().StartCaching());
  // With the calls refused, the two wins stay in the cache, so leaving the team has something to
  // drop.
  RefuseTournamentCalls(true);
  Manager().OnLevelWin({});
  Settle();
  Manager().OnLevelWin({});
  Settle();
  ASSERT_EQ(Manager().CachedCrowns(), 2);
  int leftEvents = 0;
  Manager().OnUserLeftTeam.Add([&] { ++leftEvents; });
  Manager().OnTeamLeft();
  EXPECT_EQ(leftEvents, 1);
  EXPECT_EQ(Manager().CachedCrowns(), 0);
  EXPECT_FALSE(Stored().HasEnteredTeamsTournament());
  EXPECT_FALSE(Stored().StartCaching());
  EXPECT_FALSE(Standings().IsJoinedToTournament);

  RefuseTournamentCalls(false);
  // The test never takes the player out of the backend's group, so the team's record can still be
  // fetched. It would read 2 if the unsent crowns had survived OnTeamLeft.
  ASSERT_TRUE(Refresh(true));
  EXPECT_EQ(Standings().SelfTeamRecord()->MedalAmount, "0") << "the dropped crowns never reached the server";
}

TEST_F(TeamsTournamentTest, ARefreshAskedForWhileOneRunsIsDroppedWithoutCallbacks) {
  JoinTeam();
  StartEntered();
  // The latency keeps the first refresh waiting for its answer while the second is asked for on
  // the next statement.
  run->client->Faults().SetLatency(0.3);
  int firstSucceeded = 0;
  int secondCalled = 0;
  Manager().InitializeData(false, [&] { ++firstSucceeded; }, {}, false);
  Manager().InitializeData(false, [&] { ++secondCalled; }, [&](JoinTeamsTournamentErrorResponse) { ++secondCalled; },
                           false);
  harness.RunUntil([&] { return firstSucceeded > 0; }, 400);
  // The wait above ends with the first success; these further frames would expose a late callback
  // from the second request.
  Settle();
  EXPECT_EQ(firstSucceeded, 1);
  EXPECT_EQ(secondCalled, 0);
}

TEST_F(TeamsTournamentTest, TheClaimOffersTheTeamsCoinsAndThePlayersRewardOnceWhenTheScreenCloses) {
  JoinTeam();
  Manager().Initialize();
  Manager().SaveLiveEventData(Schedule());
  ASSERT_TRUE(Manager().CheckEventActivation());
  // The active phase ends 23 hours from now and the fixture's default adds 12 post-active hours,
  // so a 24-hour advance lands one hour into the phase in which rewards can be claimed.
  harness.Clock().Advance(std::chrono::hours(24));
  Manager().Tick();
  ASSERT_TRUE(Manager().IsTeamsTournamentPostActive());

  tournamentConfig.teamRewards.resize(2);
  tournamentConfig.teamRewards[0].minPosition = 1;
  tournamentConfig.teamRewards[0].maxPosition = 3;
  tournamentConfig.teamRewards[0].rewardItems = {{app::ResourceType::Coin, 300}};
  tournamentConfig.teamRewards[1].minPosition = 4;
  tournamentConfig.teamRewards[1].maxPosition = 10;
  tournamentConfig.teamRewards[1].rewardItems = {{app::ResourceType::Coin, 120}};
  // The player's reward is picked by rank from this list: rank 2 gets the second entry, the two
  // hammers, and rank 4 lies beyond the three entries and gets nothing.
  tournamentConfig.playersRewards = {{app::ResourceType::Coin, 50}, {app::ResourceType::HammerBooster, 2},
                                     {app::ResourceType::Coin, 10}};
  struct Case {
    const char* what;
    int coefficient;
    int playerRank;
    const char* playerCrowns;
    std::vector<app::ShopItem> offered;
  };
  // The team is ranked 6, which falls in the range 4 to 10 worth 120 coins, and coefficient 4
  // gives 120 / 4 = 30. Coefficient 0 must not be divided by: the claim is still offered, with 0
  // coins. The player's own reward also needs crowns, so rank 2 with "0" adds nothing.
  const std::vector<Case> cases = {
      {"coefficient 4, player without crowns", 4, 2, "0", {{app::ResourceType::Coin, 30}}},
      {"coefficient 0: due, no coins", 0, 2, "0", {{app::ResourceType::Coin, 0}}},
      {"player rank 2 with crowns", 4, 2, "5", {{app::ResourceType::Coin, 30}, {app::ResourceType::HammerBooster, 2}}},
      {"player beyond the rewards", 4, 4, "5", {{app::ResourceType::Coin, 30}}},
  };
  for (const Case& c : cases) {
    // All cases share one manager, so the claim mark and the recorded screens are reset; otherwise
    // the second case would count as already claimed.
    Stored().SetHasClaimedPrize(false);
    canvas.shown.clear();
    tournamentConfig.teamRewardCoefficient = c.coefficient;
    Standings().TeamsAroundMyTeamRecords = {Record{.IsOwnerRecord = true, .Ranking = 6, .MedalAmount = "12"}};
    Standings().PlayersRecords = {Record{.IsOwnerRecord = true, .Ranking = c.playerRank, .MedalAmount = c.playerCrowns}};
    int completed = 0;
    Manager().OnMainPopupOpened([&] { ++completed; });
    ASSERT_EQ(canvas.shown.size(), 1u) << c.what;
    EXPECT_EQ(canvas.shown[0], c.offered) << c.what;
    EXPECT_EQ(completed, 0) << c.what << ": the tutorial waits for the reward screen";
    EXPECT_FALSE(Stored().HasClaimedPrize()) << c.what;
    // Closing runs the callback that the canvas kept. The claim is marked at that point and not
    // when the screen opens, so a screen that was never closed leaves the reward claimable.
    canvas.Close();
    EXPECT_EQ(completed, 1) << c.what;
    EXPECT_TRUE(Stored().HasClaimedPrize()) << c.what;
    Manager().OnMainPopupOpened([&] { ++completed; });
    EXPECT_EQ(canvas.shown.size(), 1u) << c.what << ": a second opening offers nothing";
    EXPECT_EQ(completed, 2) << c.what;
  }
}

TEST_F(TeamsTournamentTest, ThePayloadStartsTenMinutesAgoAndEndsSixMonthsAfterTheDeadlineAndPostActiveHours) {
  // A zone of +03:30: the start is local 2026-08-28 00:00.
  harness.Clock().SetLocalOffset(std::chrono::seconds(3 * 3600 + 1800), "Asia/Tehran");
  const std::int64_t localStart = 1787875200;  // 2026-08-28 00:00 as if it were UTC
  // Subtracting the offset of 12600 seconds turns the local reading into real Unix time:
  // 1787875200 - 12600 = 1787862600.
  const std::int64_t start = localStart - (3 * 3600 + 1800);
  // The clock stands 600 seconds after the start, so ten minutes before now is the start itself.
  harness.Clock().SetUnixSeconds(start + 600);
  Manager().Initialize();
  TeamsTournamentLiveEventServerData schedule = Schedule(12);
  schedule.startTime = start;
  schedule.deadline = start + 3 * 24 * 3600;
  schedule.endTime = schedule.deadline + 3600;
  Manager().SaveLiveEventData(schedule);
  const FetchTeamsTournamentDataPayloadDTO payload = Manager().GetFetchPayload();
  EXPECT_EQ(payload.startTime, start);
  // The deadline is local Aug 31 00:00 and the 12 post-active hours make it 12:00. Six calendar
  // months later would be Feb 31, which is cut back to Feb 28 with the time of day kept. Counting
  // a fixed number of days per month would miss this value.
  const std::int64_t localEnd = 1803816000;  // 2027-02-28 12:00 as if it were UTC (Aug 31 + 6 months)
  EXPECT_EQ(payload.endTime, localEnd - (3 * 3600 + 1800));
}

TEST_F(TeamsTournamentTest, EnteringMapsTheJoinCallsRefusals) {
  JoinTeam();
  Manager().Initialize();
  Manager().SaveLiveEventData(Schedule());
  ASSERT_TRUE(Manager().CheckEventActivation());
  Settle();
  struct Case {
    std::optional<std::string> code;  // none: the call is refused outright
    JoinTeamsTournamentErrorResponse error;
  };
  // Code 9 has an error of its own, while another number and a code that is no number both end as
  // the general error. A call refused outright carries no code and gives None. That case stays
  // last because its fault is not cleared inside the loop.
  for (const Case& c : {Case{"9", JoinTeamsTournamentErrorResponse::TeamDoesNotHaveEnoughMembers},
                        Case{"7", JoinTeamsTournamentErrorResponse::GeneralError},
                        Case{"x", JoinTeamsTournamentErrorResponse::GeneralError},
                        Case{std::nullopt, JoinTeamsTournamentErrorResponse::None}}) {
    if (c.code)
      Script(TeamRPCIDs::JoinTeamsTournament, Refusal(*c.code));
    else
      run->client->Faults().Refuse(std::string("rpc/") + TeamRPCIDs::JoinTeamsTournament);
    // The optional separates "no callback yet" from the error None, which is a real result in the
    // last case.
    std::optional<JoinTeamsTournamentErrorResponse> error;
    Manager().OnEnterTournament([] { FAIL() << "entered"; }, [&](JoinTeamsTournamentErrorResponse e) { error = e; });
    harness.RunUntil([&] { return error.has_value(); }, 200);
    ASSERT_TRUE(error.has_value()) << c.code.value_or("refused");
    EXPECT_EQ(*error, c.error) << c.code.value_or("refused");
    EXPECT_FALSE(Stored().HasEnteredTeamsTournament());
  }
}

TEST_F(TeamsTournamentTest, RowMetadataIsReadDefensivelyAndTheOwnRecordIsFound) {
  const TeamsTournamentTeamMetaData team =
      Manager().GetTeamsTournamentTeamMetaData(R"({"teamAvatar":"3","teamName":"Lions","teamId":"t1"})");
  EXPECT_EQ(team.teamAvatar, "3");
  EXPECT_EQ(team.teamName, "Lions");
  EXPECT_EQ(team.teamId, "t1");
  // Unreadable team metadata gives empty fields instead of an exception, while a player's name
  // falls back to the guest name that the fixture configures, for broken JSON and for an empty
  // name alike.
  EXPECT_EQ(Manager().GetTeamsTournamentTeamMetaData("not json").teamName, "");
  EXPECT_EQ(Manager().GetTeamsTournamentTeamMetaData(R"({"teamName":"dog pack"})").teamName, "*** pack")
      << "the fixture's filter stars the bad word dog";
  EXPECT_EQ(Manager().GetTeamsTournamentPlayerMetaData(R"({"displayName":"Dog"})").displayName, "***");
  EXPECT_EQ(Manager().GetTeamsTournamentPlayerMetaData("{oops").displayName, "Guest");
  EXPECT_EQ(Manager().GetTeamsTournamentPlayerMetaData(R"({"displayName":""})").displayName, "Guest");
  const TeamsTournamentPlayerMetaData leader =
      Manager().GetTeamsTournamentPlayerMetaData(R"({"isLeader":true,"displayName":"Sara","avatarUrl":"4"})");
  EXPECT_TRUE(leader.isLeader);
  EXPECT_EQ(leader.displayName, "Sara");

  // Two records carry the owner flag so that the order matters: the first one, "b" at index 1, is
  // taken.
  std::vector<Record> users = {Record{.Id = "a"}, Record{.IsOwnerRecord = true, .Id = "b"}, Record{.IsOwnerRecord = true, .Id = "c"}};
  EXPECT_EQ(TeamsTournamentManager::FindOwnUserData(users)->Id, "b");
  EXPECT_EQ(TeamsTournamentManager::FindOwnUserDataIndex(users), 1);
  users[1].IsOwnerRecord = users[2].IsOwnerRecord = false;
  EXPECT_EQ(TeamsTournamentManager::FindOwnUserData(users), nullptr);
  // A missing owner is reported in two ways. The record lookup returns null, but the index lookup
  // throws, so its callers must be sure of an owner or catch the exception.
  try {
    TeamsTournamentManager::FindOwnUserDataIndex(users);
    FAIL() << "no owner record";
  } catch (const std::out_of_range& error) {
    EXPECT_STREQ(error.what(), "_TeamsTournament_: did not find own userin the given list of users");
  }
}

}  // namespace
}  // namespace tilvane::teams
