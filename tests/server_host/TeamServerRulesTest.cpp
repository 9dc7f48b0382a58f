// The game server's team rules, through the game's client in the process and over loopback to tilvane-server:
// who may do what to a team (the session's user acts; a user id in a payload is only the one acted on),
// one team per user, leader hand-over, names unique in any case, and what the lists and reports answer.
#include "TeamServerFixture.h"

namespace tilvane::server_host {
namespace {

using testing::Route;
using TeamServerRulesTest = testing::TeamServerTest;

// Cedar (closed): ann leads, cat is a member, bob asks to join. Birch (closed): dan leads.
TEST_P(TeamServerRulesTest, OnlyATeamsLeaderActsOnItsMembersAndApplicants) {
  const std::string cedar = Create(ann, "Cedar", false);
  const std::string birch = Create(dan, "Birch", false);
  // Puts cat in directly, because a join to a closed team would only leave a request.
  embedded->SetGroupMemberAsServer(cedar, cat.UserId, backend::GroupMemberState::Member);
  // "9" means the join was kept as a request. The rows below depend on that request, so a
  // different answer stops the test here.
  ASSERT_EQ(Code(bob, "join team", {{"teamId", cedar}, {"level", 1}}), "9");

  const json::Json onBob = {{"userId", bob.UserId}, {"messageId", "m"}};
  const json::Json onAnn = {{"userId", ann.UserId}};
  const json::Json onCat = {{"userId", cat.UserId}};
  const json::Json onDan = {{"userId", dan.UserId}, {"messageId", "m"}};
  // Each row must be refused and change nothing, so all of them can run against the same teams; a
  // row that got through would alter the state for those after it.
  struct Row {
    const char* what;
    const backend::Session* who;
    const char* rpc;
    json::Json payload;
    const char* code;
  } rows[] = {
      {"an applicant accepts itself", &bob, "accept join request", onBob, "4"},
      {"a member accepts", &cat, "accept join request", onBob, "7"},
      {"another team's leader accepts", &dan, "accept join request", onBob, "7"},
      {"the leader accepts a non-applicant", &ann, "accept join request", onDan, "7"},
      {"a member denies", &cat, "deny join request", onBob, "5"},
      {"the leader denies a non-applicant", &ann, "deny join request", onDan, "5"},
      {"an outsider kicks", &bob, "kick member", onAnn, "4"},
      {"a member kicks the leader", &cat, "kick member", onAnn, "4"},
      {"another team's leader kicks", &dan, "kick member", onCat, "5"},
      {"the leader kicks itself", &ann, "kick member", onAnn, "5"},
      {"the leader kicks an applicant", &ann, "kick member", {{"userId", bob.UserId}}, "5"},
      {"a member edits", &cat, "edit team", TeamDto("Mine", true), "4"},
      {"an outsider edits", &bob, "edit team", TeamDto("Mine", true), "6"},
      {"a leader creates a second team", &dan, "create team", TeamDto("Third", true), "5"},
      {"a member joins its own team", &cat, "join team", {{"teamId", cedar}, {"level", 1}}, "5"},
      {"a leader joins another team", &ann, "join team", {{"teamId", birch}, {"level", 1}}, "7"},
      {"an outsider leaves", &bob, "leave team", json::Json::object(), "4"},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(Code(*row.who, row.rpc, row.payload), row.code) << row.what;
  }
  // The codes alone do not show that a refused call had no effect, so the member list and the
  // pending request are checked as well.
  EXPECT_EQ(MemberNames(cedar), (std::vector<std::string>{"ann", "cat"})) << "nothing changed";
  EXPECT_TRUE(Reply(ann, "get team", {{"teamId", cedar}})["team"]["metaData"]["joinRequests"].size() == 1);

  // The same payload got "7" from cat and dan; only the caller differs now, and the leader's call
  // succeeds.
  EXPECT_EQ(Code(ann, "accept join request", onBob), "");
  // The leader comes first and the newest member last.
  EXPECT_EQ(MemberNames(cedar), (std::vector<std::string>{"ann", "cat", "bob"}));
  EXPECT_TRUE(Reply(ann, "get team", {{"teamId", cedar}})["team"]["metaData"]["joinRequests"].empty());
  EXPECT_EQ(Code(ann, "kick member", {{"userId", bob.UserId}}), "");
  EXPECT_EQ(MemberNames(cedar), (std::vector<std::string>{"ann", "cat"}));
}

// Requests may be open at several teams at once, but becoming a member of one ends the others.
TEST_P(TeamServerRulesTest, AUserIsInOneTeamAndAMembershipIsListedBeforeRequests) {
  const std::string closed = Create(ann, "Closed", false);
  const std::string open = Create(dan, "Open", true);
  const std::string other = Create(cat, "Other", false);
  EXPECT_EQ(Code(bob, "join team", {{"teamId", closed}, {"level", 1}}), "9");
  EXPECT_EQ(Code(bob, "join team", {{"teamId", other}, {"level", 1}}), "9");
  // Open is an open team, so this join takes effect at once, without a leader's consent.
  EXPECT_EQ(Code(bob, "join team", {{"teamId", open}, {"level", 1}}), "");
  const auto groups = GroupsOf(bob);
  ASSERT_EQ(groups.size(), 1u) << "joining drops the other requests";
  EXPECT_EQ(groups[0].Group.Id, open);
  EXPECT_EQ(groups[0].State, backend::GroupMemberState::Member);
  EXPECT_EQ(Code(ann, "accept join request", {{"userId", bob.UserId}, {"messageId", "m"}}), "7")
      << "the request is gone";

  // A request made while a member is listed after the membership, so the one-entry listing shows the team.
  const backend::Session eve = SignIn("Guest-eeeeeeeeeeeeeeee", "eve");
  EXPECT_EQ(Code(eve, "join team", {{"teamId", closed}, {"level", 1}}), "9");
  // Set directly because an ordinary join would have dropped the request; this way eve has a
  // membership and an older request side by side.
  embedded->SetGroupMemberAsServer(open, eve.UserId, backend::GroupMemberState::Member);
  const auto first = GroupsOf(eve, 1);
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(first[0].Group.Id, open);
  // "8" rather than "7": the request does exist, but eve already belongs to another team.
  EXPECT_EQ(Code(ann, "accept join request", {{"userId", eve.UserId}, {"messageId", "m"}}), "8");
  EXPECT_EQ(GroupsOf(eve).size(), 1u) << "the stale request is dropped";
}

// Cat joins before bob, and that order decides who takes over when ann leaves.
TEST_P(TeamServerRulesTest, ALeavingLeaderHandsOverAndTheLastMemberEndsTheTeam) {
  const std::string oak = Create(ann, "Oak", true);
  EXPECT_EQ(Code(cat, "join team", {{"teamId", oak}, {"level", 1}}), "");
  EXPECT_EQ(Code(bob, "join team", {{"teamId", oak}, {"level", 1}}), "");
  EXPECT_EQ(Code(ann, "leave team"), "");
  EXPECT_EQ(Reply(bob, "get team", {{"teamId", oak}})["team"]["leader"]["username"], "cat")
      << "the longest-standing member leads";
  // Leaves cat alone in the team, and also shows that the new leader holds a leader's rights.
  EXPECT_EQ(Code(cat, "kick member", {{"userId", bob.UserId}}), "");
  EXPECT_EQ(Code(cat, "leave team"), "");
  EXPECT_EQ(Code(cat, "get team", {{"teamId", oak}}), "4") << "the last leave deletes the team";
  // Ann can create again because leaving Oak left her without a team.
  EXPECT_EQ(Code(ann, "create team", TeamDto("Oak", true)), "") << "its name is free again";
}

// Bob stays without a team through all the refusals, so each one is about the name and not about a
// team he already has.
TEST_P(TeamServerRulesTest, NamesAreUniqueInAnyCaseAndOneToFiftyUnitsLong) {
  Create(ann, "Cedar", false);
  Create(dan, "Çam", true);
  EXPECT_EQ(Code(bob, "create team", TeamDto("cedar", true)), "4");
  EXPECT_EQ(Code(bob, "create team", TeamDto("çAM", true)), "4") << "beyond ASCII too";
  EXPECT_EQ(Code(bob, "create team", TeamDto("", true)), "1");
  // One more than the 50 units allowed.
  EXPECT_EQ(Code(bob, "create team", TeamDto(std::string(51, 'x'), true)), "1");
  std::string emoji;
  // 26 trees make 52 units, over the limit, though they are only 26 characters; a count by
  // character would let this name through.
  for (int i = 0; i < 26; ++i) emoji += "\xF0\x9F\x8C\xB3";  // two UTF-16 units each
  EXPECT_EQ(Code(bob, "create team", TeamDto(emoji, true)), "1");
  // A tree takes four bytes in UTF-8, so this drops exactly one: 25 trees make 50 units, which is
  // just allowed although the text is 100 bytes long.
  emoji.resize(emoji.size() - 4);
  EXPECT_EQ(Code(bob, "create team", TeamDto(emoji, true)), "");
  // Dan's team holds this name in another case. An edit reports a taken name as "5", where
  // creating a team reports "4".
  EXPECT_EQ(Code(ann, "edit team", TeamDto("ÇAM", true)), "5");
  EXPECT_EQ(Code(ann, "edit team", TeamDto("CEDAR", true, 30)), "") << "its own name in another case";
  // The search matches inside a name: "EDA" is found in "CEDAR".
  const json::Json team = Reply(ann, "search team", {{"name", "EDA"}})["Teams"];
  ASSERT_EQ(team.size(), 1u);
  EXPECT_EQ(team[0]["name"], "CEDAR") << "kept as written";
  // Cedar was created closed with no minimum level, so these two values show that the edit stored
  // more than the name.
  EXPECT_EQ(team[0]["open"], true);
  EXPECT_EQ(team[0]["metaData"]["minLevelToJoin"], 30);
}

// Bob's level 40 lies between the teams' minimums: Low and Shut ask for 0, High asks for 60.
TEST_P(TeamServerRulesTest, ListsReportsAndLevels) {
  const std::string low = Create(ann, "Low", true);
  Reply(dan, "create team", TeamDto("High", true, 60));
  const std::string closed = Create(cat, "Shut", false);
  // Stores the level on the server first; the join and the member list below are checked against
  // this value.
  EXPECT_EQ(Code(bob, "edit level", {{"level", 40}}), "");
  const json::Json recommended = Reply(bob, "recommend groups", {{"level", 40}})["groups"];
  // High is left out because 60 is above 40. Shut is listed although it is closed, since bob could
  // still ask to join.
  ASSERT_EQ(recommended.size(), 2u);
  EXPECT_EQ(recommended[0]["name"], "Low");
  EXPECT_EQ(recommended[1]["name"], "Shut");
  // The payload claims 99, which would satisfy High's 60, but the stored 40 does not. The search
  // for "high" also finds the team in another case.
  EXPECT_EQ(Code(bob, "join team", {{"teamId", Reply(bob, "search team", {{"name", "high"}})["Teams"][0]["id"]},
                                    {"level", 99}}),
            "8")
      << "the reported level counts, not the payload's";
  // The variable holds Shut's id, not its name.
  EXPECT_EQ(Reply(bob, "search team", {{"name", closed}})["Teams"].size(), 1u) << "by id";
  EXPECT_TRUE(Reply(bob, "search team", {{"name", ""}})["Teams"].empty());
  // The pick is random, so several draws give an unsuitable team more chances to show up.
  for (int i = 0; i < 5; ++i) {
    const json::Json random = Reply(bob, "get random team");
    ASSERT_TRUE(random.value("success", false));
    EXPECT_NE(random["Team"]["name"], "High");
  }
  EXPECT_EQ(Code(bob, "report team", {{"teamId", low}}), "");
  // Unlike a second report of a chat message, a repeated team report succeeds, but the list below
  // still names bob only once.
  EXPECT_EQ(Code(bob, "report team", {{"teamId", low}}), "");
  EXPECT_EQ(Reply(bob, "get team", {{"teamId", low}})["team"]["metaData"]["reportedList"], json::Json::array({"bob"}));
  EXPECT_EQ(Code(bob, "report team", {{"teamId", "nope"}}), "1");
  // Bob joins only now, so his reports above were made from outside the team.
  EXPECT_EQ(Code(bob, "join team", {{"teamId", low}, {"level", 1}}), "");
  const json::Json members = Reply(ann, "get team members", {{"teamId", low}})["members"];
  ASSERT_EQ(members.size(), 2u);
  // Ann comes first, so entry 1 is bob. His level is the 40 he reported, not the 1 sent with the
  // join.
  EXPECT_EQ(members[1]["user"]["metadata"]["level"], 40);
}

// Runs the rules once in the process and once over loopback, with the route in each test's name.
INSTANTIATE_TEST_SUITE_P(Routes, TeamServerRulesTest, ::testing::Values(Route::InProcess, Route::Loopback),
                         [](const auto& info) { return info.param == Route::InProcess ? "InProcess" : "Loopback"; });

}  // namespace
}  // namespace tilvane::server_host
