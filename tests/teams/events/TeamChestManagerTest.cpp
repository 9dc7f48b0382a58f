// The team chest over the embedded backend: what a push sends and keeps, pushes one at a time, the full
// fetch's requests and saved state, the leaderboard's order, the handlers registered once, leaving the team,
// opening the chest panel, and the game server's own rules for the chest.
#include <gtest/gtest.h>

#include <algorithm>

#include "TeamChestFixture.h"
#include "platform/json/Json.h"
#include "platform/json/JsonUtility.h"

namespace tilvane::teams {
namespace {

using testing::TeamChestTest;
using Entry = TeamChestLeaderboardUserData;

// The amount sent is the smaller of the cached keys and what is missing to 40, never below zero.
// With a total of 37 and 6 cached, 3 go out, yet all 6 leave the cache. Caching stops only when
// the total read equals 40: at 41 it stays on, and at 37 it stays on too, although the push itself
// fills the chest.
TEST_F(TeamChestTest, APushSendsWhatTheTeamStillNeedsAndTakesTheKeysItReadOffTheCache) {
  JoinTeam();
  StartActive();
  struct Case {
    const char* what;
    int total;
    int cached;
    int sent;
    int cachedAfter;
    bool cachingAfter;
  };
  for (const Case& c : {Case{"three short of 40", 37, 6, 3, 0, true}, Case{"exactly full", 40, 6, 0, 0, false},
                        Case{"above full", 41, 6, 0, 0, true}, Case{"plenty of room", 10, 4, 4, 0, true}}) {
    // Set again for each case, since the "exactly full" case turns it off and the next one would
    // start with caching stopped.
    Stored().SetIsCaching(true);
    Stored().SetCachedKeysAmount(c.cached);
    // The total is scripted because the real server caps it at 40 and could never answer 41.
    Script(TeamRPCIDs::GetTeamChestData, ChestReply(c.total));
    Script(TeamRPCIDs::UpdateTeamChest, R"({"success":true,"code":""})");
    sent.clear();
    bool done = false;
    Manager().UpdateRemoteTeamChestData(std::nullopt, [&] { done = true; }, {});
    harness.RunUntil([&] { return done; }, 200);
    ASSERT_TRUE(done) << c.what;
    // One update goes out even when there are no keys to give, as in the two full cases, where it
    // carries 0 medals.
    ASSERT_EQ(sent[TeamRPCIDs::UpdateTeamChest].size(), 1u) << c.what;
    EXPECT_EQ(sent[TeamRPCIDs::UpdateTeamChest][0],
              R"({"id":"7","medals":)" + std::to_string(c.sent) + R"(,"seenMedals":0})")
        << c.what << ": the event number goes as text";
    EXPECT_EQ(sent[TeamRPCIDs::GetTeamChestData].back(), R"({"id":7})") << c.what << ": and as a number here";
    EXPECT_EQ(Stored().CachedKeysAmount(), c.cachedAfter) << c.what;
    EXPECT_EQ(Stored().IsCaching(), c.cachingAfter) << c.what;
  }
}

// The update handler plays two further wins while the first push is still unanswered. The first
// push carries 1 key; its success takes only that 1 off the 3 cached, and the remaining 2 go out
// with the queued pushes. Clearing the whole cache on success would lose those two, and queued
// pushes that kept an amount read too early would send keys twice.
TEST_F(TeamChestTest, KeysWonWhileAPushIsOutStayCachedAndQueuedPushesNeverSendTheSameKeys) {
  JoinTeam();
  StartActive();
  int serverTotal = 0;
  std::vector<int> medals;
  Script(TeamRPCIDs::GetTeamChestData, ChestReply(0));
  backend->RegisterRpc(TeamRPCIDs::UpdateTeamChest, [&](const auto&, const std::string& payload) {
    const int keys = static_cast<int>(json::GetInt64(*json::Parse(payload), "medals"));
    medals.push_back(keys);
    serverTotal += keys;
    // Two more wins while this push is out: both cached, their pushes queued behind it.
    if (medals.size() == 1) {
      Manager().OnLevelWin(app::CoreLevelContext::Main);
      Manager().OnLevelWin(app::CoreLevelContext::Main);
      // The key being sent is still counted, because it leaves the cache only once its push has
      // succeeded: 1 + 2 = 3.
      EXPECT_EQ(Stored().CachedKeysAmount(), 3);
    }
    // Later pushes read the total before they send, so the scripted answer has to follow what the
    // server has received.
    replies[TeamRPCIDs::GetTeamChestData] = ChestReply(serverTotal);
    return std::string(R"({"success":true,"code":""})");
  });
  Manager().OnLevelWin(app::CoreLevelContext::Main);
  // Both conditions are needed: the second makes sure a queued push has really followed the first.
  harness.RunUntil([&] { return !Manager().IsPushing() && medals.size() >= 2; }, 400);
  Settle();
  // The sum is compared instead of the list, so the way the queued pushes share the last two keys
  // stays open.
  EXPECT_EQ(serverTotal, 3) << "every key reached the server once";
  EXPECT_EQ(medals.front(), 1) << "the first push sent only what it read";
  EXPECT_EQ(Stored().CachedKeysAmount(), 0);
  // Pushing empties the cached amount but leaves this counter, which holds all three keys won.
  EXPECT_EQ(Stored().CachedKeysHud(), 3);
}

TEST_F(TeamChestTest, AWinOutsideTheActiveContextsCachesNothingAndStillPushesTheEarlierKeys) {
  JoinTeam();
  StartActive();
  // Written straight to the store, so these two keys are pending without having been counted for
  // the map's button.
  Stored().SetCachedKeysAmount(2);
  // The fixture's active contexts are Main and NL, so a CatEvent win earns no key but still starts
  // a push.
  Manager().OnLevelWin(app::CoreLevelContext::CatEvent);
  harness.RunUntil([&] { return !Manager().IsPushing(); }, 200);
  Settle();
  EXPECT_EQ(PayloadsOf(TeamRPCIDs::UpdateTeamChest), std::vector<std::string>{R"({"id":"7","medals":2,"seenMedals":0})"});
  EXPECT_EQ(Stored().CachedKeysAmount(), 0);
  EXPECT_EQ(Stored().CachedKeysHud(), 0) << "nothing earned for the map's button";

  ClearRpcs();
  // With the event inactive, even a win in an active context makes no RPC, not merely no update.
  Manager().liveEventClientData.isActive = false;
  Manager().OnLevelWin(app::CoreLevelContext::Main);
  Settle();
  EXPECT_TRUE(Rpcs().empty()) << "an event that is not active earns and sends nothing";
}

TEST_F(TeamChestTest, AFullFetchPushesThenFetchesAndSavesTheTeamCappedAtTheMaximum) {
  JoinTeam();
  StartActive();
  // Drops the calls made while the event was started, so the list below belongs to one full fetch.
  ClearRpcs();
  ASSERT_TRUE(FullFetch());
  // The first three calls and the update are the push, which needs the current total before it can
  // decide how much to send. The last three read the team again, so the saved state already
  // includes the keys just pushed.
  EXPECT_EQ(Rpcs(), (std::vector<std::string>{"get team chest", "get team", "get team members", "update team chest",
                                              "get team chest", "get team", "get team members"}));
  EXPECT_TRUE(Chest().HasSavedData);
  EXPECT_EQ(Chest().TeamName, "Maple");
  EXPECT_EQ(Chest().TeamAvatar, "3");
  ASSERT_EQ(Chest().PlayersRecords.size(), 2u);
  ASSERT_NE(Chest().SelfPlayerRecord(), nullptr);
  EXPECT_EQ(Chest().SelfPlayerRecord()->Id, player.UserId);
  EXPECT_FALSE(Stored().CanReceiveChest());

  // 45 is above the chest's 40, so the saved total is cut to 40, and reaching the maximum marks
  // the chest as receivable.
  Script(TeamRPCIDs::GetTeamChestData, ChestReply(45));
  ASSERT_TRUE(FullFetch());
  EXPECT_EQ(Chest().TotalKeysCollected, 40);
  EXPECT_TRUE(Stored().CanReceiveChest());
  // A later, lower answer replaces the total but leaves the mark, so a chest once earned stays
  // receivable.
  Script(TeamRPCIDs::GetTeamChestData, ChestReply(12));
  ASSERT_TRUE(FullFetch());
  EXPECT_EQ(Chest().TotalKeysCollected, 12);
  EXPECT_TRUE(Stored().CanReceiveChest()) << "never cleared by a fetch";
}

// Rows come from the team's member list, and each takes its medals from the record with the same
// user id. Of the four records, "gone" matches no member and the third has no user id, so neither
// its 20 medals nor the 9 of "gone" may appear.
TEST_F(TeamChestTest, MembersAreListedFromTheTeamWithTheirRecordsAndTheLeaderMarked) {
  JoinTeam();
  StartActive();
  const std::string users = R"([{"userId":")" + player.UserId + R"(","medals":4,"chestsClaimed":[1],"updateTime":500},)"
                            R"({"userId":"gone","medals":9,"updateTime":100},)"
                            R"({"medals":20,"updateTime":50},)"
                            R"({"userId":")" + leader.UserId + R"(","medals":4,"updateTime":300}])";
  Script(TeamRPCIDs::GetTeamChestData, ChestReply(8, users));
  ASSERT_TRUE(FullFetch());
  std::vector<Entry> shown = Chest().PlayersRecords;
  ASSERT_EQ(shown.size(), 2u) << "the record of a member who left is not shown";
  for (const Entry& entry : shown) {
    EXPECT_NE(entry.Id, "gone");
    EXPECT_EQ(entry.MedalAmount, "4") << "a record without its user is given to no one";
  }
  // Sorting works on a copy, so the saved records keep their order. Both members have 4 keys; the
  // leader's update at 300 comes before the player's at 500.
  std::sort(shown.begin(), shown.end(), TeamChestLeaderboardUserDataComparer{});
  EXPECT_EQ(shown[0].Id, leader.UserId) << "equal keys: the earlier update first";
  EXPECT_TRUE(Manager().GetTeamChestRecordMetaData(shown[0].Metadata).isLeader);
  EXPECT_FALSE(Manager().GetTeamChestRecordMetaData(shown[1].Metadata).isLeader);
  ASSERT_TRUE(Chest().SelfPlayerDataFetched.has_value());
  EXPECT_EQ(Chest().SelfPlayerDataFetched->chestsClaimed, std::vector<int>{1});
  EXPECT_TRUE(Manager().DoesHaveTeamReward());
}

// The comparer puts placed entries before unplaced ones, then compares keys, then update times. An
// update time of 0 gets no special treatment and so comes before 100, which puts "never" ahead of
// "early".
TEST(TeamChestLeaderboardOrder, MoreKeysFirstThenTheEarlierUpdateWithUnplacedEntriesLast) {
  const Entry many(false, "0", "9", "a", "{}", "many", 900);
  const Entry early(false, "0", "3", "b", "{}", "early", 100);
  const Entry late(false, "0", "3", "c", "{}", "late", 200);
  const Entry never(false, "0", "3", "d", "{}", "never", 0);
  // An empty rank text gives Ranking -1, which sends the entry to the end even though its 50 keys
  // are the most in the list.
  const Entry unplaced(false, "", "50", "e", "{}", "unplaced", 0);
  std::vector<Entry> list{late, unplaced, early, never, many};
  std::sort(list.begin(), list.end(), TeamChestLeaderboardUserDataComparer{});
  std::vector<std::string> ids;
  for (const Entry& entry : list) ids.push_back(entry.Id);
  EXPECT_EQ(ids, (std::vector<std::string>{"many", "never", "early", "late", "unplaced"}));
  // A null side compares as equal instead of being read.
  EXPECT_EQ(TeamChestLeaderboardUserDataComparer::Compare(nullptr, &many), 0);
  EXPECT_EQ(unplaced.Ranking, -1);
  // An empty key text becomes "0", so the amount can be shown and compared as a number.
  EXPECT_EQ(Entry(false, "2", "", "", "{}", "", 0).MedalAmount, "0");
}

TEST_F(TeamChestTest, InitializingAgainRegistersTheTeamAndSessionHandlersOnce) {
  JoinTeam();
  StartActive();
  // StartActive has already initialized twice; this and the repeated schedule give further chances
  // to add the same handler again.
  Manager().Initialize();
  Manager().SaveLiveEventData(Schedule());
  EXPECT_EQ(General().OnExitTeam.Count(), 1u);
  ClearRpcs();
  run->sessionData.InvokeOnSessionCreated();
  // One full fetch asks for the chest twice, once in its push and once afterwards. Settle then
  // leaves room for a second fetch, which a doubled handler would have started and the update
  // count would show.
  harness.RunUntil([&] { return PayloadsOf(TeamRPCIDs::GetTeamChestData).size() >= 2; }, 200);
  Settle();
  EXPECT_EQ(PayloadsOf(TeamRPCIDs::UpdateTeamChest).size(), 1u) << "one full fetch for one new session";
  EXPECT_TRUE(Chest().HasSavedData);
}

TEST_F(TeamChestTest, OverlappingFetchesEachGetTheirOwnMemberList) {
  JoinTeam();
  StartActive();
  // The delay keeps both fetches out at the same time, so an answer list shared between them would
  // be mixed up.
  run->client->Faults().SetLatency(0.2);
  std::vector<std::size_t> sizes;
  async::Forget(Network().FetchTeamChestData([] { FAIL(); }, [&](TeamChestDataResponseDTO r) { sizes.push_back(r.users.size()); }, false));
  // Adding 100 marks the second caller's answer: 2 members become 102, so an answer given to the
  // wrong caller or given twice is visible.
  async::Forget(Network().FetchTeamChestData([] { FAIL(); }, [&](TeamChestDataResponseDTO r) { sizes.push_back(r.users.size() + 100); }, false));
  harness.RunUntil([&] { return sizes.size() == 2; }, 400);
  run->client->Faults().SetLatency(0);
  EXPECT_EQ(sizes, (std::vector<std::size_t>{2, 102})) << "each caller got one answer, its own";
}

TEST_F(TeamChestTest, LeavingTheTeamFinishesTheEventForGoodAndAScheduleWithoutStartChangesNothing) {
  JoinTeam();
  StartActive();
  // Each value is set to the opposite of what leaving the team must restore, so an untouched field
  // would show.
  Stored().SetHasEnteredTeamChest(true);
  Stored().SetCachedKeysAmount(3);
  Stored().SetLastSeenKeys(9);
  Stored().SetIsCaching(false);
  General().OnExitTeam.Invoke();
  EXPECT_FALSE(Manager().IsEventActive());
  EXPECT_FALSE(Manager().IsEventPostActive());
  EXPECT_FALSE(Stored().HasEnteredTeamChest());
  EXPECT_EQ(Stored().CachedKeysAmount(), 0);
  EXPECT_EQ(Stored().LastSeenKeys(), 0);
  EXPECT_TRUE(Stored().IsCaching());
  EXPECT_EQ(General().OnExitTeam.Count(), 0u) << "the finished event stops listening";

  Manager().SaveLiveEventData(Schedule());
  EXPECT_FALSE(Manager().CheckEventActivation()) << "the same event number never comes back";
  // A start time of 0 makes the schedule unusable, so the stored one must keep number 7 even
  // though 8 is newer.
  live_events::LiveEventServerData noStart = Schedule(kEventNumber + 1);
  noStart.startTime = 0;
  Manager().SaveLiveEventData(noStart);
  EXPECT_EQ(Stored().TeamChestLiveEventServerData().number, kEventNumber);
  Manager().SaveLiveEventData(Schedule(kEventNumber + 1));
  EXPECT_TRUE(Manager().CheckEventActivation()) << "a new event number does";
}

TEST_F(TeamChestTest, OpeningThePanelEndsInItsFailurePathWhenTheMemberListFails) {
  JoinTeam();
  StartActive();
  // Only the member list is refused; the chest and team requests still work, so the failure comes
  // late in the chain.
  run->client->Faults().Refuse("rpc/get team members");
  bool opened = false;
  Manager().CheckAndOpenTeamChestPanel([&] { opened = true; });
  Settle();
  EXPECT_FALSE(opened);
  // The blocking screen is taken down again on the failure path; otherwise the player would be
  // left behind it.
  EXPECT_EQ(journal, (std::vector<std::string>{"screen on", "screen off"}));
  EXPECT_EQ(run->messages.ShownMessages(), std::vector<std::string>{"teamFetchLeaderboardFailed"});
  EXPECT_FALSE(Stored().HasEnteredTeamChest());

  run->client->Faults().Clear("rpc/get team members");
  Manager().CheckAndOpenTeamChestPanel([&] { opened = true; });
  harness.RunUntil([&] { return opened; }, 200);
  EXPECT_TRUE(opened);
  EXPECT_TRUE(Stored().HasEnteredTeamChest());

  // Without a session the panel ends in a different message, and the success callback must not
  // run.
  run->Data().Session.reset();
  Manager().CheckAndOpenTeamChestPanel([] { FAIL(); });
  EXPECT_EQ(run->messages.ShownMessages().back(), "groupConnectionError");
}

// The steps run in order on one chest, and later ones depend on earlier ones. The player's 8 keys
// leave box 1, due at 10, unclaimable (code 3). The leader's 50 are cut to the missing 32, which
// brings the total to 40 and makes the same claim succeed once; repeating it gives 3 again. An
// unknown box gives 2, and a malformed request or a player without a team gives 1.
TEST_F(TeamChestTest, TheServerAddsWhatTheTeamNeedsAndGrantsEachClaimOnceWhenItIsDue) {
  const std::string team = JoinTeam();
  // Bodies go directly to the server, so amounts and types that the client never sends can be
  // tried.
  auto update = [&](const backend::Session& who, const std::string& body) {
    const auto reply = json::Parse(backend->Rpc(who.AuthToken, TeamRPCIDs::UpdateTeamChest, body).Payload);
    return json::GetString(*reply, "code");
  };
  auto fetch = [&](const backend::Session& who) {
    return *json::Parse(backend->Rpc(who.AuthToken, TeamRPCIDs::GetTeamChestData, R"({"id":7})").Payload);
  };
  struct Step {
    const char* what;
    const backend::Session* who;
    std::string body;
    const char* code;
  };
  const backend::Session stranger = NewUser("device-stranger");
  for (const Step& s : {Step{"a player in no team", &stranger, R"({"id":"7","medals":3})", "1"},
                        Step{"negative keys", &player, R"({"id":"7","medals":-1})", "1"},
                        Step{"the number as a number", &player, R"({"id":7,"medals":1})", "1"},
                        Step{"a claim with no keys", &player, R"({"id":"7","medals":0,"claimedChest":1})", "3"},
                        Step{"keys", &player, R"({"id":"7","medals":8})", ""},
                        Step{"a claim below the box", &player, R"({"id":"7","medals":0,"claimedChest":1})", "3"},
                        Step{"the leader's keys past the end", &leader, R"({"id":"7","medals":50})", ""},
                        Step{"an unknown box", &player, R"({"id":"7","medals":0,"claimedChest":9})", "2"},
                        Step{"a due claim", &player, R"({"id":"7","medals":0,"claimedChest":1})", ""},
                        Step{"the same claim again", &player, R"({"id":"7","medals":0,"claimedChest":1})", "3"}})
    EXPECT_EQ(update(*s.who, s.body), s.code) << s.what;
  const json::Json chest = fetch(player);
  EXPECT_EQ(json::GetInt64(chest, "totalMedals"), 40) << "capped at the server's maximum";
  EXPECT_EQ(json::GetString(chest, "teamId"), team);
  ASSERT_EQ(chest["users"].size(), 2u);
  for (const json::Json& user : chest["users"]) {
    if (json::GetString(user, "userId") == player.UserId) {
      EXPECT_EQ(json::GetInt64(user, "medals"), 8);
      EXPECT_EQ(user["chestsClaimed"], json::Json::array({1}));
    } else {
      EXPECT_EQ(json::GetInt64(user, "medals"), 32) << "only what the team still needed";
    }
  }
  // Reading is refused like writing for a player without a team.
  EXPECT_EQ(json::GetString(*json::Parse(backend->Rpc(stranger.AuthToken, TeamRPCIDs::GetTeamChestData, R"({"id":7})").Payload),
                            "code"),
            "1");
}

}  // namespace
}  // namespace tilvane::teams
