// The game server's side of the team chat, through the game's client in the process and over loopback: the
// posts it writes itself (members who join, leave or are removed, requests for lives) and the calls that
// change stored messages, each acting only for the caller in the caller's own team.
#include "TeamServerFixture.h"
#include "platform/backend/ISocket.h"
#include "platform/core/Clock.h"
#include "server/functions/TeamChatServerFunctions.h"

namespace tilvane::server_host {
namespace {

using server::TeamChatServerFunctions;
using testing::Route;

// Plays the server's team chat rules through four signed-in players and compares refusal codes and
// stored messages. The constructor leaves ann leading cedar with bob as a member, dan leading
// birch and cat in no team, so each test has insiders, a newcomer and an outsider at hand. Tests
// act through Code and Reply from the fixture, then read the result back through History,
// ContentOf and TeamRecordOf. Bob's join already writes a post into cedar's channel, so a test
// that compares the whole history has to count it.
class TeamChatRulesTest : public testing::TeamServerTest {
 protected:
  // Cedar is open, so bob becomes a member at once instead of leaving a request. Creating a team
  // adds no post; only the join does.
  TeamChatRulesTest() {
    cedar = Create(ann, "Cedar", true);
    EXPECT_EQ(Code(bob, "join team", {{"teamId", cedar}, {"level", 1}}), "");
    birch = Create(dan, "Birch", true);
  }
  static std::string Channel(const std::string& team) { return backend::EmbeddedBackend::GroupChannelId(team); }
  // The team channel's stored messages, newest first, as a member reads them.
  std::vector<backend::ChannelMessage> History(const backend::Session& who, const std::string& team) {
    return Await(client->ListChannelMessagesAsync(who, Channel(team), 100, false, "")).Messages;
  }
  json::Json ContentOf(const backend::ChannelMessage& message) { return json::Parse(message.Content).value(); }
  // Gives a null value when the player has no such record or its text does not parse.
  json::Json TeamRecordOf(const backend::Session& who) {
    const auto objects = Await(client->ReadStorageObjectsAsync(who, {{"team", "general_data", who.UserId}}));
    if (objects.empty()) return json::Json();
    return json::Parse(objects[0].Value).value_or(json::Json());
  }
  // Bob asks for lives; the request's message id.
  std::string BobRequests() {
    // The id is taken from the newest post, so nothing else may post to cedar between the request
    // and the read.
    EXPECT_EQ(Code(bob, TeamChatServerFunctions::RequestHeartRpc), "");
    return History(bob, cedar).front().MessageId;
  }

  // When the test started; the game clock moves on with the frames the calls take.
  const std::int64_t kNow = core::Clock::Current().UnixSeconds();
  // These hold team ids, not names; Channel() derives the chat channel from them.
  std::string cedar, birch;
};

// The three calls give three kinds of post: 3 for a join, 4 for a leave and 5 for a removal.
TEST_P(TeamChatRulesTest, JoinsLeavesAndKicksAreAnnouncedWithTheMembersName) {
  ASSERT_EQ(Code(cat, "join team", {{"teamId", cedar}, {"level", 1}}), "");
  ASSERT_EQ(Code(ann, "kick member", {{"userId", cat.UserId}}), "");
  ASSERT_EQ(Code(bob, "leave team"), "");
  std::vector<std::pair<int, std::string>> posts;
  for (const auto& message : History(ann, cedar)) {
    const json::Json content = ContentOf(message);
    // The name on a post is the member it is about, not the caller: ann does the kicking, yet the
    // post carries "cat".
    posts.emplace_back(content["messageType"].get<int>(), message.Username);
  }
  // Newest first: bob left, cat was removed, cat joined, bob joined.
  EXPECT_EQ(posts, (std::vector<std::pair<int, std::string>>{{4, "bob"}, {5, "cat"}, {3, "cat"}, {3, "bob"}}));
}

// Follows one request through its life: posted, repeated too early, helped once, refused to the
// wrong helpers, then expired.
TEST_P(TeamChatRulesTest, ARequestForLivesIsPostedOncePerIntervalAndEachMemberHelpsOnce) {
  const std::string request = BobRequests();
  const json::Json posted = ContentOf(History(ann, cedar).front());
  EXPECT_EQ(posted["messageType"], 7);
  EXPECT_EQ(posted["userNames"], json::Json::array());
  const std::int64_t expiry = posted["expirationDate"].get<std::int64_t>();
  // The margin is there because the clock moves on with each frame, so the server stamps the
  // request somewhat later than kNow.
  EXPECT_NEAR(expiry, kNow + TeamChatServerFunctions::LifeRequestIntervalSeconds, 60);
  // Exact, unlike the check above: the record's time and the post's expiry have to come from the
  // same instant.
  EXPECT_EQ(TeamRecordOf(bob)["lastRequestTime"], expiry - TeamChatServerFunctions::LifeRequestIntervalSeconds);
  EXPECT_EQ(Code(bob, TeamChatServerFunctions::RequestHeartRpc), "5") << "within the interval";

  // senderId names the requester, whose record receives the life; the donor is the session's user.
  const json::Json donation = {{"messageId", request}, {"senderId", bob.UserId}};
  const json::Json reply = Reply(ann, TeamChatServerFunctions::DonateHeartRpc, donation);
  ASSERT_TRUE(reply.value("success", false)) << json::Dump(reply);
  EXPECT_EQ(reply["message"]["content"]["userNames"], json::Json::array({"ann"}));
  EXPECT_EQ(reply["message"]["content"]["messageId"], request);
  const json::Json lives = TeamRecordOf(bob)["donatedLives"];
  ASSERT_EQ(lives.size(), 1u);
  EXPECT_EQ(lives[0]["donatedCount"], 1);
  ASSERT_EQ(lives[0]["donators"].size(), 1u);

  // The rows share one payload, so only the caller decides which code comes back.
  struct Case {
    const char* what;
    backend::Session* who;
    const char* code;
  } const refused[] = {{"a second donation", &ann, "6"},
                       {"the requester's own", &bob, "5"},
                       {"a player of another team", &dan, "4"}};
  for (const Case& c : refused) EXPECT_EQ(Code(*c.who, TeamChatServerFunctions::DonateHeartRpc, donation), c.code) << c.what;

  // The expiry is the request time plus the interval, so this single step both ends the old
  // request and lets bob ask again.
  harness.Clock().SetUnixSeconds(expiry + 1);
  bob = SignIn("Guest-bbbbbbbbbbbbbbbb", "bob");  // the sessions ran out meanwhile
  cat = SignIn("Guest-cccccccccccccccc", "cat");
  // Cat has to be a member first; otherwise the refusal could be about the team, as it was for
  // dan, and not about the expiry.
  ASSERT_EQ(Code(cat, "join team", {{"teamId", cedar}, {"level", 1}}), "");
  EXPECT_EQ(Code(cat, TeamChatServerFunctions::DonateHeartRpc, donation), "7") << "expired";
  EXPECT_EQ(Code(bob, TeamChatServerFunctions::RequestHeartRpc), "") << "the interval has passed";
}

// The refusals come before the first accepted edit, because each of them is judged against the
// gift as it was first stored.
TEST_P(TeamChatRulesTest, EditsOnlyCollectSomeoneElsesGiftOrRemoveAnExpiredOne) {
  auto socket = client->NewSocket();
  Await(socket->ConnectAsync(bob, true, 5));
  const backend::Channel channel = Await(socket->JoinChatAsync(cedar, backend::ChannelType::Group, true, false));
  // The gift goes in as an ordinary chat message over bob's socket; its userNames starts with the
  // giver alone.
  const json::Json gift = {{"messageType", 6}, {"userNames", json::Json::array({"bob"})},
                           {"expirationDate", kNow + 3600}, {"createdTime", kNow}};
  const std::string giftId = Await(socket->WriteChatMessageAsync(channel.Id, json::Dump(gift))).MessageId;
  const std::string requestId = BobRequests();
  // Team, channel and senderId stay fixed, so a case differs only in its caller, message and
  // content.
  auto edit = [&](const backend::Session& who, const std::string& id, json::Json content) {
    return Code(who, TeamChatServerFunctions::EditChatRpc,
                {{"content", std::move(content)}, {"messageId", id}, {"channelId", Channel(cedar)}, {"teamId", cedar},
                 {"senderId", bob.UserId}});
  };
  // Each variant changes one field of the gift: ann added, bob replaced by ann, or the deletion
  // mark set.
  json::Json collected = gift;
  collected["userNames"] = json::Json::array({"bob", "ann"});
  json::Json grabbed = gift;
  grabbed["userNames"] = json::Json::array({"ann"});
  json::Json removed = gift;
  removed["isDeleted"] = true;
  EXPECT_EQ(edit(bob, giftId, collected), "5") << "the giver collects nothing";
  EXPECT_EQ(edit(ann, giftId, grabbed), "5") << "the collectors are the stored ones and the caller";
  EXPECT_EQ(edit(ann, giftId, removed), "5") << "not expired yet";
  EXPECT_EQ(edit(ann, requestId, collected), "5") << "not a gift";
  EXPECT_EQ(edit(dan, giftId, collected), "4") << "another team's channel";
  EXPECT_EQ(edit(ann, giftId, collected), "");
  EXPECT_EQ(edit(ann, giftId, collected), "5") << "collected once";
  // The gift expires at kNow + 3600, so one second later the removal refused above is accepted.
  harness.Clock().SetUnixSeconds(kNow + 3601);
  EXPECT_EQ(edit(ann, giftId, removed), "");
  // Looked up by id because the request for lives was posted after the gift and is the newest
  // message.
  for (const auto& message : History(ann, cedar))
    if (message.MessageId == giftId) {
      // The removal was sent with only "bob" in userNames, yet the stored list still has both
      // names: the edit adds the mark without overwriting the collectors.
      EXPECT_EQ(ContentOf(message)["userNames"], collected["userNames"]);
      EXPECT_EQ(ContentOf(message)["isDeleted"], true);
    }
  Await(socket->CloseAsync());
}

// A second report by the same member is refused with "7", and the list keeps a single entry for
// ann.
TEST_P(TeamChatRulesTest, AReportAddsTheCallerOnce) {
  const std::string request = BobRequests();
  const json::Json report = {{"channelId", Channel(cedar)}, {"messageId", request}};
  EXPECT_EQ(Code(ann, TeamChatServerFunctions::ReportChatRpc, report), "");
  EXPECT_EQ(Code(ann, TeamChatServerFunctions::ReportChatRpc, report), "7");
  EXPECT_EQ(Code(dan, TeamChatServerFunctions::ReportChatRpc, report), "5") << "another team's message";
  EXPECT_EQ(ContentOf(History(ann, cedar).front())["reportedList"], json::Json::array({"ann"}));
}

// Runs each test above once per route, so both clients have to give the same codes and contents.
INSTANTIATE_TEST_SUITE_P(Routes, TeamChatRulesTest, ::testing::Values(Route::InProcess, Route::Loopback),
                         [](const ::testing::TestParamInfo<Route>& info) {
                           // The returned text becomes part of the test's name, so it must differ
                           // between routes and hold only letters, digits or underscores.
                           return info.param == Route::InProcess ? std::string("InProcess") : std::string("Loopback");
                         });

}  // namespace
}  // namespace tilvane::server_host
