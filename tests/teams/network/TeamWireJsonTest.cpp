// The team records on the wire: payload keys exactly and in order, replies read in any letter case with
// absent lists kept apart from empty ones, join-request times in RFC 3339, and replies that must not be
// half-read.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/services/LogHelper.h"
#include "teams/network/TeamErrorCodes.h"
#include "teams/network/TeamRPCIDs.h"
#include "teams/network/TeamWireJson.h"

namespace tilvane::teams {
namespace {

TEST(TeamWireJsonTest, PayloadsAreWrittenWithTheirFieldNamesInDeclaredOrder) {
  // The values are given by position, so a change in the order of the record's fields shows up
  // here as well as in the text.
  TeamDTO team{"Oak", true, 50, "3", "Leaves", "fa"};
  EXPECT_EQ(ToWireText(team),
            R"({"name":"Oak","open":true,"minLevelToJoin":50,"avatar":"3","description":"Leaves","lang":"fa"})");
  EXPECT_EQ(ToWireText(KickUserDTO{"u-42"}), R"({"userId":"u-42"})");
  EXPECT_EQ(ToWireText(FetchTeamsTournamentDataPayloadDTO{10, 3, 1700000000, 1700600000}),
            R"({"size":10,"number":3,"startTime":1700000000,"endTime":1700600000})");
  // A record without fields is still sent as an object, not as an empty text.
  EXPECT_EQ(ToWireText(SendLifeRequestResponseDTO{}), "{}");
}

TEST(TeamWireJsonTest, AnAbsentOptionalIsLeftOutAndAPresentOneWrittenInItsPlace) {
  TeamMetaData meta;
  meta.minLevelToJoin = 3;
  // Plain members are written even at their defaults, so the empty "joinRequests" appears, while
  // the optional ones that were not set leave no key behind.
  EXPECT_EQ(ToWireText(meta), R"({"minLevelToJoin":3,"joinRequests":[],"isReported":false,"lastScoreSubmitted":0})");
  // An empty list that is present is written as [], which keeps it distinct from an absent one on
  // the wire.
  meta.reportedList = std::vector<std::string>{};
  meta.score = "12";
  // 86400 seconds is one day after the epoch, hence 1970-01-02T00:00:00Z below.
  meta.joinRequests.push_back({User{}, WireTime{86400}});
  meta.joinRequests[0].user.username = "a";
  EXPECT_EQ(ToWireText(meta),
            R"({"minLevelToJoin":3,"joinRequests":[{"user":{"metadata":{"online":false,"level":0},"username":"a",)"
            R"("userId":"","displayName":"","avatarUrl":""},"requestTime":"1970-01-02T00:00:00Z"}],"reportedList":[],)"
            R"("isReported":false,"score":"12","lastScoreSubmitted":0})");
}

TEST(TeamWireJsonTest, RepliesMatchKeysInAnyCaseAndKeepAbsentListsApartFromEmptyOnes) {
  // Record keys match in any case, unlike the envelope's "success" and "code", which the request
  // sender reads exactly.
  const auto search =
      FromWireText<TeamSearchResponeDTO>(R"({"success":true,"TEAMS":[{"NAME":"Oak","METADATA":{"Score":"7"}}]})");
  ASSERT_TRUE(search);
  ASSERT_TRUE(search->Teams);
  ASSERT_EQ(search->Teams->size(), 1u);
  const Team& oak = (*search->Teams)[0];
  EXPECT_EQ(oak.name, "Oak");
  ASSERT_TRUE(oak.metaData);
  EXPECT_EQ(oak.metaData->score, "7");
  EXPECT_FALSE(oak.metaData->weeklyHearts) << "absent, not empty";
  EXPECT_FALSE(oak.metaData->reportedList);

  const auto empty = FromWireText<TeamSearchResponeDTO>(R"({"Teams":[]})");
  // The outer optional says whether the reply could be read, the inner one whether it held the
  // list; both are needed before the list is touched.
  ASSERT_TRUE(empty && empty->Teams);
  EXPECT_TRUE(empty->Teams->empty());
  const auto none = FromWireText<TeamSearchResponeDTO>(R"({"success":true})");
  ASSERT_TRUE(none);
  EXPECT_FALSE(none->Teams);

  // The "unknown" key is skipped, so a server that adds fields does not break the reading.
  const auto members = FromWireText<TeamMembersResponseDTO>(
      R"({"members":[{"user":{"username":"sara","metadata":{"online":true,"level":120}},"unknown":1}]})");
  ASSERT_TRUE(members && members->members);
  EXPECT_EQ((*members->members)[0].user.username, "sara");
  EXPECT_TRUE((*members->members)[0].user.metadata.online);
  EXPECT_EQ((*members->members)[0].user.metadata.level, 120);

  const auto random = FromWireText<GetRandomTeamDTO>(R"({"team":{"id":"g-1","metaData":{"weeklyHearts":[]}}})");
  ASSERT_TRUE(random);
  EXPECT_EQ(random->Team.id, "g-1");
  ASSERT_TRUE(random->Team.metaData && random->Team.metaData->weeklyHearts);
  EXPECT_TRUE(random->Team.metaData->weeklyHearts->empty());
}

TEST(TeamWireJsonTest, ATournamentFetchMissingAListCountsItEmptyAndCrownsThatAreNoNumberCountNone) {
  // The metadata of "t1" is a text holding broken JSON. It does not spoil the reply, because it is
  // taken here as plain text.
  const auto fetch = FromWireText<FetchTeamsTournamentDataResponseDTO>(
      R"({"topTeams":[{"id":"t1","ranking":1,"medalAmount":"many","metadata":"{oops"},{"id":"t2","ranking":2,"medalAmount":"12"}]})");
  ASSERT_TRUE(fetch);
  ASSERT_EQ(fetch->topTeams.size(), 2u);
  // These lists are not optional in the record, so a missing key simply leaves them empty.
  EXPECT_TRUE(fetch->aroundMyOwnTeams.empty());
  EXPECT_TRUE(fetch->players.empty());
  using Crowns = live_events::MedalBasedLeaderboardUserDataComparer;
  // "many" counts as 0 crowns and "12" as 12, so the comparer puts "t2" ahead although "t1"
  // carries ranking 1.
  EXPECT_EQ(Crowns::Amount(fetch->topTeams[0].MedalAmount), 0);
  EXPECT_EQ(Crowns::Amount(fetch->topTeams[1].MedalAmount), 12);
  EXPECT_TRUE(Crowns{}(fetch->topTeams[1], fetch->topTeams[0])) << "the team with crowns first";
}

TEST(TeamWireJsonTest, JoinRequestTimesTravelAsRfc3339AndABadOneLeavesOnlyThatRequestOut) {
  const auto team = FromWireText<Team>(R"({"metaData":{"joinRequests":[
      {"user":{"username":"a"},"requestTime":"2027-01-01T10:20:30Z"},
      {"user":{"username":"b"},"requestTime":"yesterday"},
      {"user":{"username":"c"},"requestTime":"2027-01-01T12:20:30.123+02:00"},
      {"user":{"username":"d"},"requestTime":1700000000}]}})");
  ASSERT_TRUE(team && team->metaData);
  const auto& requests = team->metaData->joinRequests;
  // "b" has a text that is no time and "d" a number where a text belongs. Both are left out, while
  // "a" and "c" keep their order.
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_EQ(requests[0].user.username, "a");
  EXPECT_EQ(requests[1].user.username, "c");
  // Midnight of that day is 1798761600; 10:20:30 adds 37230 seconds.
  EXPECT_EQ(requests[0].requestTime.unixSeconds, 1798798830);
  // 12:20:30.123 at +02:00 is 10:20:30 in UTC, and the fraction is dropped since the record holds
  // whole seconds.
  EXPECT_EQ(requests[1].requestTime, requests[0].requestTime) << "the offset is taken off";
  EXPECT_EQ(ToWireText(requests[0]), R"({"user":{"metadata":{"online":false,"level":0},"username":"a","userId":"",)"
                                      R"("displayName":"","avatarUrl":""},"requestTime":"2027-01-01T10:20:30Z"})");

  // In turn: a month 13, a 30 February, a space in place of the "T", no offset, an offset without
  // its colon, and text after the end.
  for (const char* bad : {"2027-13-01T00:00:00Z", "2027-02-30T00:00:00Z", "2027-01-01 10:20:30Z",
                          "2027-01-01T10:20:30", "2027-01-01T10:20:30+0200", "2027-01-01T10:20:30Zjunk"}) {
    EXPECT_FALSE(ParseRfc3339(bad)) << bad;
  }
}

TEST(TeamWireJsonTest, AMalformedOrMistypedReplyGivesNoRecordAndNamesTheField) {
  struct Case {
    const char* name;
    std::string reply;
    const char* problem;  // found in the problem text
  } cases[] = {
      {"not JSON", R"({"team":)", "not JSON"},
      {"not an object", R"([{"team":{}}])", "not a JSON object"},
      {"a text where a flag goes", R"({"team":{"open":"yes"}})", "team.open"},
      {"a number where a text goes", R"({"team":{"edgeCount":2}})", "team.edgeCount"},
      {"a level out of range", R"({"team":{"metaData":{"minLevelToJoin":99999999999}}})", "team.metaData.minLevelToJoin"},
      {"a list entry of the wrong kind", R"({"team":{"metaData":{"weeklyHearts":[1,"2"]}}})", "weeklyHearts[1]"},
      {"a team that is not an object", R"({"team":"g-1"})", "team"},
      {"an oversized reply", std::string(R"({"team":{"name":")") + std::string(MaxReplyBytes, 'x') + "\"}}", "longer"},
  };
  // The path in the problem text counts list entries from zero, so "weeklyHearts[1]" is the second
  // one. The level 99999999999 does not fit a 32-bit int and is refused rather than wrapped. The
  // oversized row holds MaxReplyBytes letters, so the braces and keys around them take it over the
  // limit.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string problem;
    EXPECT_FALSE(FromWireText<TeamDataResponse>(c.reply, &problem));
    EXPECT_NE(problem.find(c.problem), std::string::npos) << problem;
  }
}

TEST(TeamWireJsonTest, AnUnreadableReplyRecordIsLoggedWithTheRpcAndTheField) {
  std::vector<std::string> lines;
  const auto previous = app::LogHelper::SetSink([&](core::LogLevel, std::string_view line) { lines.emplace_back(line); });
  const auto read = ReadReply<TeamDataResponse>(TeamRPCIDs::GetTeamDataRPCID, R"({"success":true,"team":{"open":1}})");
  // The old sink goes back before the checks: the lambda refers to the local `lines`, and a failed
  // ASSERT would otherwise return with it still installed.
  app::LogHelper::SetSink(previous);
  EXPECT_FALSE(read);
  // Exactly one line, so the reading itself does not log the same problem a second time.
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("\"get team\""), std::string::npos) << lines[0];
  EXPECT_NE(lines[0].find("team.open"), std::string::npos) << lines[0];
}

TEST(TeamWireJsonTest, ErrorCodesReadAsDecimalsOfTheRequestsEnumeration) {
  // The braces build an ErrorCode from its text; the number gets its meaning from the enumeration
  // asked for.
  EXPECT_EQ(ToErrorValue<JoinTeamErrorResponse>({"9"}), JoinTeamErrorResponse::PrivateGroupRequestSent);
  // The whole text must be a plain decimal that names a member. A trailing letter, a leading
  // space, a sign and a number too big for 64 bits all end as GeneralError.
  for (const char* other : {"11", "9x", "", " 9", "+9", "0", "99999999999999999999"})
    EXPECT_EQ(ToErrorValue<JoinTeamErrorResponse>({other}), JoinTeamErrorResponse::GeneralError) << other;
  // A failed call ("0") is `None` where the enumeration has one.
  EXPECT_EQ(ToErrorValue<AcceptJoinRequestErrorResponse>({"0"}), AcceptJoinRequestErrorResponse::None);
  EXPECT_EQ(ToErrorValue<LeaveTeamErrorResponse>({"0"}), LeaveTeamErrorResponse::GeneralError);
  EXPECT_EQ(ToErrorValue<AcceptJoinRequestErrorResponse>({"5"}), AcceptJoinRequestErrorResponse::GeneralError)
      << "5 is not a member";
  // The same "9" that means PrivateGroupRequestSent for a join means something else here, so a
  // code must be read with its own request's enumeration.
  EXPECT_EQ(ToErrorValue<JoinTeamsTournamentErrorResponse>({"9"}),
            JoinTeamsTournamentErrorResponse::TeamDoesNotHaveEnoughMembers);
  EXPECT_EQ(ToErrorValue<GetTeamMembersErrorRespone>({"4"}), GetTeamMembersErrorRespone::TeamIsntAvailable);
  for (const char* other : {"0", "1", "x"})
    EXPECT_EQ(ToErrorValue<GetTeamMembersErrorRespone>({other}), GetTeamMembersErrorRespone::GeneralError) << other;
}

TEST(TeamWireJsonTest, TheTwentyFourRpcIdsAreDistinctAndKeepTheirSpaces) {
  // The set drops duplicates, so its size equals that of the array just when no two ids are the
  // same.
  const std::set<std::string> ids(std::begin(TeamRPCIDs::All), std::end(TeamRPCIDs::All));
  EXPECT_EQ(std::size(TeamRPCIDs::All), 24u);
  EXPECT_EQ(ids.size(), 24u);
  EXPECT_STREQ(TeamRPCIDs::SubmitTeamTournamentScore, "submit score team tournament");
}

}  // namespace
}  // namespace tilvane::teams
