// The team, team tournament, friends and referral data.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "DataObjectsTest.h"
#include "storage/ClanData.h"
#include "storage/ClanTournamentEventData.h"
#include "storage/FileTime.h"
#include "storage/FriendsData.h"
#include "storage/RecordJson.h"
#include "storage/ReferralData.h"
#include "storage/TeamData.h"

namespace tilvane::storage {
namespace {

using TeamAndSocialDataTest = DataObjectsTest;

// Two calls with the same sender give equal messages, because nothing in them depends on the
// clock. The tests use this to remove or compare a cached message by building it again.
teams::ChatMessage GiftMessage(const std::string& sender) {
  teams::ChatMessage message;
  message.messageType = teams::MessageType::SeasonPassReward;
  message.displayName = sender;
  message.userNames = std::vector<std::string>{sender};
  message.expirationDate = 1'767'312'000;
  return message;
}

TEST_F(TeamAndSocialDataTest, AHeartSentTwiceKeepsOneEntryDatedTheSecondTime) {
  FriendsData& friends = *manager->FriendsData;
  friends.HeartSentToUser("friend-1");
  harness.Clock().AdvanceSeconds(3600);
  friends.HeartSentToUser("friend-1");
  friends.HeartRequestSentToUser("friend-2");
  // One write for each call, the repeated heart included, since that call changes the stored date.
  EXPECT_EQ(WritesOf("FriendsData"), 3u);

  RestartGame();
  const auto model = FromJsonText<FriendsDataModel>(Stored("FriendsData"));
  ASSERT_TRUE(model);
  ASSERT_EQ(model->heartsSentDetails.size(), 1u);
  // The clock has not moved since the second heart, so its date equals now. Had the first date
  // been kept, it would lie 3600 seconds earlier.
  EXPECT_EQ(model->heartsSentDetails[0].sentDate, FileTime::UtcNow());
  EXPECT_TRUE(manager->FriendsData->DidSendHeartTodayToUser("friend-1"));
  // Hearts and requests are looked up apart: friend-1 got a heart but no request.
  EXPECT_FALSE(manager->FriendsData->DidSendHeartRequestTodayToUser("friend-1"));
  EXPECT_TRUE(manager->FriendsData->DidSendHeartRequestTodayToUser("friend-2"));
  EXPECT_FALSE(manager->FriendsData->DidSendHeartTodayToUser("Friend-1")) << "ids match exactly";
  EXPECT_FALSE(manager->FriendsData->DidSendHeartTodayToUser("stranger"));
}

TEST_F(TeamAndSocialDataTest, TodayIsTheWholeUniversalCalendarDate) {
  FriendsData& friends = *manager->FriendsData;
  // The clock stands at 2026-03-10 10:00 UTC.
  harness.Clock().Set(core::TimePoint{std::chrono::seconds{1'773'136'800}});
  auto at = [](int year, int month, int day, int hour) {
    return HeartDetails{
        "f", FileTime::ToFileTimeUtc(app::DateTime::Create(year, month, day, hour, 0, 0, app::DateTimeKind::Utc))};
  };
  struct Case {
    const char* what;
    HeartDetails entry;
    bool today;
  };
  // The near misses each defeat a shorter check. Yesterday at 23:00 is only 11 hours before the
  // clock's 10:00, so less than a day elapsed is not enough. 2024-03-09 is day 69 of its year (31
  // + 29 + 9), just as 2026-03-10 is (31 + 28 + 10), so the day of the year is not enough either.
  // The last two values fit no calendar date and have to give false rather than fail.
  const std::vector<Case> cases = {
      {"earlier today", at(2026, 3, 10, 0), true},
      {"later today", at(2026, 3, 10, 23), true},
      {"yesterday", at(2026, 3, 9, 23), false},
      {"this day a year ago", at(2025, 3, 10, 10), false},
      {"this day of the year in a leap year", at(2024, 3, 9, 10), false},
      {"a date no calendar has", HeartDetails{"f", -5}, false},
      {"far beyond the calendar", HeartDetails{"f", 9'000'000'000'000'000'000}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(friends.IsHeartDetailSentDateToday(c.entry), c.today) << c.what;
}

TEST_F(TeamAndSocialDataTest, CachedChatMessagesStayOnTheDevice) {
  TeamData& team = *manager->TeamData;
  EXPECT_TRUE(team.IsCaching());
  team.CacheChatMessage(GiftMessage("sara"));
  team.CacheChatMessage(GiftMessage("nima"));
  team.CacheChatMessage(GiftMessage("sara"));
  EXPECT_TRUE(server.writes.empty()) << "nothing is queued for the server";
  EXPECT_NE(Stored("TeamData").find(R"("displayName":"nima")"), std::string::npos);

  // The cache holds sara, nima, sara. The removal drops only the first equal message, which the
  // order nima, sara after the restart confirms.
  team.RemoveChatMessage(GiftMessage("sara"));
  const std::string stored = Stored("TeamData");
  teams::ChatMessage other = GiftMessage("nima");
  other.userNames->push_back("sara");
  team.RemoveChatMessage(other);  // equal in every field but one: stays
  EXPECT_EQ(Stored("TeamData"), stored);

  RestartGame();
  const auto& cache = manager->TeamData->CachedChatMessages();
  ASSERT_EQ(cache.size(), 2u);
  EXPECT_EQ(cache[0], GiftMessage("nima"));
  EXPECT_EQ(cache[1], GiftMessage("sara"));
  EXPECT_TRUE(server.writes.empty());
  // The restarted game fills the cache from the device alone, without asking the server for this
  // object.
  EXPECT_EQ(server.ReadCount("TeamData"), 0);
}

TEST_F(TeamAndSocialDataTest, ReplacingTheChatCacheWaitsForTheNextSave) {
  TeamData& team = *manager->TeamData;
  const std::string stored = Stored("TeamData");
  // Setting the list changes memory only; the stored text stays as it was.
  team.SetCachedChatMessages({GiftMessage("sara")});
  EXPECT_EQ(Stored("TeamData"), stored);
  // Saving the crowns writes the new messages along with them, as the count of 1 after the restart
  // shows.
  team.SetCachedCrowns(3);
  RestartGame();
  EXPECT_EQ(manager->TeamData->CachedChatMessages().size(), 1u);
  // Clearing saves by itself: no other call comes between it and the restart.
  manager->TeamData->ClearAllCachedChatMessages();
  RestartGame();
  EXPECT_TRUE(manager->TeamData->CachedChatMessages().empty());
}

TEST_F(TeamAndSocialDataTest, RemovingAClaimableRewardTakesOnlyThatOne) {
  ReferralData& referral = *manager->ReferralData;
  // All rewards share one instant, so the date cannot tell them apart. The second differs from the
  // first by name alone, the third by resource, count and cause.
  const app::DateTime instant = app::DateTime::UtcNow();
  const ReferralClaimableReward first({app::ResourceType::Coin, 100}, "Sara", ReferralRewardCause::MyReferralIsUsed,
                                      instant);
  const ReferralClaimableReward second({app::ResourceType::Coin, 100}, "Nima", ReferralRewardCause::MyReferralIsUsed,
                                       instant);
  const ReferralClaimableReward third({app::ResourceType::Star, 2}, "Sara",
                                      ReferralRewardCause::SomeOneAcceptedMyRequest, instant);
  for (const auto& reward : {first, second, third, first}) referral.AddClaimableReward(reward);

  // The first reward was added twice, at both ends of the list. Removal goes by equality and takes
  // one match: first, second, third, first becomes second, third, first.
  referral.RemoveClaimableReward(first);
  EXPECT_EQ(referral.ClaimableRewards(), (std::vector<ReferralClaimableReward>{second, third, first}))
      << "rewards of the same instant stay, in their order";
  RestartGame();
  EXPECT_EQ(manager->ReferralData->ClaimableRewards(), (std::vector<ReferralClaimableReward>{second, third, first}));
  EXPECT_EQ(manager->ReferralData->ClaimableRewards()[0].addedDate, FileTime::ToFileTimeUtc(instant));
  EXPECT_NE(Stored("ReferralData").find(R"("rewardItem":{"ResourceType":1,"Count":100})"), std::string::npos);
}

TEST_F(TeamAndSocialDataTest, ReferralCodesAndTheirAcceptance) {
  ReferralData& referral = *manager->ReferralData;
  EXPECT_FALSE(referral.DidIUsedReferralBefore());
  std::vector<bool> calls;
  // The callback keeps a reference to the local list, so it must not run after this test's body
  // has ended.
  referral.IsCodeUsedGotTrue = [&](bool used) { calls.push_back(used); };
  // The callback answers only to true: false leaves the list empty, and the true that follows adds
  // one entry.
  referral.SetIsCodeUsed(false);
  EXPECT_TRUE(calls.empty());
  referral.SetIsCodeUsed(true);
  EXPECT_EQ(calls, (std::vector<bool>{true}));

  referral.AddNewUsedReferralCodeData("SARA42", "owner-1");
  referral.AddNewUsedReferralCodeData("NIMA7", "owner-2");
  EXPECT_TRUE(referral.DidIUsedReferralBefore());
  // The acceptance names the code's owner.
  referral.SetUsedReferralStatusToAccepted("owner-2");
  // Taken just before the call, so the check does not depend on how many writes the steps above
  // made.
  const std::size_t writes = WritesOf("ReferralData");
  referral.SetUsedReferralStatusToAccepted("nobody");
  EXPECT_EQ(WritesOf("ReferralData"), writes + 1) << "saves also when no code matched";
  referral.SaveUserIdToUsersWhoUsedMyReferralCode("friend-9");

  RestartGame();
  const auto& codes = manager->ReferralData->UsedReferralCodes();
  ASSERT_EQ(codes.size(), 2u);
  EXPECT_EQ(codes[0].status, UsedReferralCodeStatus::WaitingForInviterToAccept);
  EXPECT_EQ(codes[1].status, UsedReferralCodeStatus::Accepted);
  EXPECT_TRUE(manager->ReferralData->IsCodeUsed());
  // The closing bracket in the searched text makes friend-9 the list's sole entry.
  EXPECT_NE(Stored("ReferralData").find(R"("usersWhoUsedMyReferralCode":["friend-9"])"), std::string::npos);
}

TEST_F(TeamAndSocialDataTest, ReportedTeamsAndTheTournamentMetadataReadBack) {
  manager->ClanData->AddNewReportedGroup("team-7");
  EXPECT_TRUE(manager->ClanData->DoesReportedGroupsContain("team-7"));
  EXPECT_FALSE(manager->ClanData->DoesReportedGroupsContain("team-8"));
  ClanTournamentMetadata metadata;
  metadata.clanName = "Lions";
  metadata.userScores = {{"u1", 30}, {"u2", 12}};
  manager->ClanTournamentEventData->SetMetadata(metadata);
  RestartGame();
  EXPECT_TRUE(manager->ClanData->DoesReportedGroupsContain("team-7"));
  const auto& stored = manager->ClanTournamentEventData->Metadata();
  EXPECT_EQ(stored.clanName, "Lions");
  // The size is asserted first because the next line reads index 1. The scores keep their order,
  // so that entry is u2 with 12.
  ASSERT_EQ(stored.userScores.size(), 2u);
  EXPECT_EQ(stored.userScores[1].score, 12);
}

}  // namespace
}  // namespace tilvane::storage
