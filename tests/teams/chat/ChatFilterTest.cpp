// What the chat shows of the team channel: the content form of a chat record, history pages in reading
// order with the team's join requests placed by time, expired gifts and life requests taken out (and the
// server told), deleted and self-reported messages dropped, and bad words starred.
#include <gtest/gtest.h>

#include "ChatFixture.h"
#include <algorithm>

#include "app/services/LogHelper.h"
#include "platform/json/Json.h"
#include "platform/json/JsonUtility.h"

namespace tilvane::teams {
namespace {

using testing::ChatPlayer;
using testing::ChatTest;

// The payload is JSON text held as a string inside JSON, here an object with no fields. The heart
// request reply scripted below nests its messageId in the same way.
constexpr const char* kReply = R"({"success":true,"payload":"{}"})";

TEST(ChatMessageContentTest, ATypedMessageWritesItsFourteenKeysInOrderWithAbsentOnesAsNull) {
  ChatMessage typed;
  typed.messageType = MessageType::Normal;
  typed.displayName = "Sara";
  typed.avatarUrl = "7";
  typed.mainMessage = "hi <i>A</i>";
  typed.reportedList = std::vector<std::string>{};
  typed.createdTime = 1'767'312'000;
  // The whole text is compared, so moving a key, leaving out a null or writing the empty
  // reportedList as null would fail here.
  EXPECT_EQ(ToChatContent(typed),
            R"({"messageType":1,"displayName":"Sara","avatarUrl":"7","mainMessage":"hi <i>A</i>","reportedList":[],)"
            R"("isDeleted":false,"createdTime":1767312000,"channelId":null,"messageId":null,"senderId":null,)"
            R"("isSelfMessage":false,"joinRequestedUserId":null,"userNames":null,"expirationDate":0})");
  // An empty optional is unequal to any record, so this also fails when the text cannot be read at
  // all.
  EXPECT_EQ(FromChatContent(ToChatContent(typed)), typed) << "absent and empty read back as they were written";
}

TEST(ChatMessageContentTest, ReadingMatchesKeysInAnyCaseAndIgnoresWhatItDoesNotKnow) {
  const auto read = FromChatContent(R"({"MESSAGETYPE":1,"mainmessage":"hi","x":5})");
  ASSERT_TRUE(read);
  EXPECT_EQ(read->messageType, MessageType::Normal);
  EXPECT_EQ(read->mainMessage, "hi");
  // Keys the content lacks leave the text and list fields without a value, while createdTime falls
  // back to 0.
  EXPECT_FALSE(read->displayName);
  EXPECT_FALSE(read->reportedList);
  EXPECT_EQ(read->createdTime, 0);

  // Another kind of content is no chat record: it reads as kind None, to be dropped.
  const auto direct = FromChatContent(R"({"message":"a direct message"})");
  // Readable but of kind None differs from the rows below, which give no record at all: callers
  // can drop the first and report the second.
  ASSERT_TRUE(direct);
  EXPECT_EQ(direct->messageType, MessageType::None);

  // The last row holds 2 to the power 32, which cut down to 32 bits would become 0. Reading it
  // must fail on the range instead of yielding a wrong kind.
  const struct {
    const char* content;
    const char* why;
  } unreadable[] = {{"", "empty"},
                    {"[1]", "not an object"},
                    {R"({"messageType":"1"})", "kind as text"},
                    {R"({"mainMessage":5})", "text as a number"},
                    {R"({"userNames":[1]})", "a list of numbers"},
                    {R"({"createdTime":1.5})", "a time with a fraction"},
                    {R"({"messageType":4294967296})", "a kind beyond 32 bits"}};
  for (const auto& row : unreadable) EXPECT_FALSE(FromChatContent(row.content)) << row.why;
}

TEST(ChatMessageContentTest, TheEditAndDonationRecordsCarryTheChatRecordAsAnObject) {
  ChatMessage gift;
  gift.messageType = MessageType::RewardPassReward;
  gift.userNames = std::vector<std::string>{"ann"};
  // The chat content is nested as a JSON object here, whereas ToChatContent gives the channel
  // plain text. If it were serialized first and then embedded, is_object() below would see a
  // string.
  const auto text = ToWireText(EditChatMessageDTO{gift, "m-1", "3.g..", "g", "u-1"});
  const auto parsed = json::Parse(text);
  ASSERT_TRUE(parsed);
  EXPECT_TRUE((*parsed)["content"].is_object());
  EXPECT_TRUE((*parsed)["content"]["channelId"].is_null());
  EXPECT_EQ((*parsed)["teamId"], "g");

  // The content names three of the fourteen keys, so nested records are read as leniently as those
  // of the channel.
  const auto reply = FromWireText<DonateLifeResponseDTO>(
      R"({"message":{"content":{"messageType":7,"userNames":["ann","bob"],"expirationDate":99}}})");
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->message.content.messageType, MessageType::LifeDonateRequest);
  EXPECT_EQ(reply->message.content.userNames, (std::vector<std::string>{"ann", "bob"}));
  // A wrong type deep inside, text for isDeleted, fails the whole response and not just that
  // field.
  EXPECT_FALSE(FromWireText<EditChatMessageResponseDTO>(R"({"message":{"content":{"isDeleted":"yes"}}})"));
}

// Ann (a) posts and Bob (b) reads, so what is hidden or marked as the player's own is judged from
// Bob's side.
class ChatHistoryTest : public ChatTest {
 protected:
  ChatHistoryTest() {
    // These histories hold what only the server posts (life requests, old content), written here by a member.
    backend->SetChannelWriteFilter("3.", {});
    TwoMembers();
    EXPECT_TRUE(Join(*a) && Join(*b));
    // Taken once as the base of the test's times: T - 1 has expired at each later read, and T +
    // 600 stays open while less than ten minutes pass on the clock.
    T = core::Clock::Current().UnixSeconds();
    Script("edit chat", kReply);
    Script("expire heart request", R"({"success":true,"payload":"{\"messageId\":\"m\"}"})");
  }
  // Posts through the game's own sender, with empty callbacks; Wait rethrows the error of a task
  // that failed.
  void Post(ChatPlayer& from, ChatMessage message) { Wait(from.Get<IMessageSender>().SendMessage(std::move(message), {}, {})); }
  std::vector<ChatMessage> Page(bool reset) {
    auto page = Wait(b->Get<ChatFilterManager>().GetChatHistory(reset));
    harness.RunFrames(3);  // the notices sent while reading
    return page;
  }
  // Reduces a page to short labels, so one comparison checks both content and order. Join requests
  // carry a name instead of a text and get the "join:" prefix.
  static std::vector<std::string> Texts(const std::vector<ChatMessage>& page) {
    std::vector<std::string> out;
    for (const auto& m : page)
      out.push_back(m.messageType == MessageType::JoinRequest ? "join:" + ChatMessage::Text(m.displayName)
                                                              : ChatMessage::Text(m.mainMessage));
    return out;
  }
  // Replaces the reader's current team with one that has the real group's id and the given
  // requests, in the given order. That order decides the numbers in the generated ids.
  void TeamWithJoinRequests(std::vector<std::pair<std::string, std::int64_t>> requests) {
    Team team;
    team.id = group.Id;
    team.metaData = TeamMetaData{};
    for (const auto& [name, time] : requests) {
      TeamJoinRequest request;
      request.user.displayName = name;
      request.user.userId = "id-" + name;
      request.requestTime.unixSeconds = time;
      team.metaData->joinRequests.push_back(request);
    }
    b->Get<TeamGeneralData>().SetCurrentTeam(team);
  }

  std::int64_t T = 0;
};

// With three to a page, the first read takes the newest three, t+40, t+30 and t+20, and turns them
// round for reading. The second read takes the remaining t+10 and t+0 and leaves them as the
// channel gives them.
TEST_F(ChatHistoryTest, TheFirstPageReadsOldestFirstAndLaterPagesStayNewestFirst) {
  config.messageCount = 3;
  for (int i = 0; i < 5; ++i) Post(*a, Normal("t+" + std::to_string(10 * i), T + 10 * i));
  EXPECT_EQ(Texts(Page(true)), (std::vector<std::string>{"t+20", "t+30", "t+40"}));
  EXPECT_EQ(Texts(Page(false)), (std::vector<std::string>{"t+10", "t+0"}));
}

TEST_F(ChatHistoryTest, JoinRequestsArePlacedByTheirTimeWithTheirOwnIds) {
  for (int i = 0; i < 3; ++i) Post(*a, Normal("t+" + std::to_string(10 * i), T + 10 * i));
  // Eve's T + 15 falls between the posts at T + 10 and T + 20, and the other request at T - 100
  // comes before them all.
  TeamWithJoinRequests({{"eve", T + 15}, {"old", T - 100}});
  const auto page = Page(true);
  EXPECT_EQ(Texts(page), (std::vector<std::string>{"join:old", "t+0", "t+10", "join:eve", "t+20"}));
  const ChatMessage& eve = page[3];
  // The number is the request's index in the team's list, not its place on the page: Eve is entry
  // 0 though shown fourth, and the request shown first is entry 1.
  EXPECT_EQ(eve.messageId, "joinRequest_messageId_0");
  EXPECT_EQ(eve.senderId, "joinRequest_senderId_0");
  EXPECT_EQ(eve.channelId, "joinRequest_channelId");
  EXPECT_EQ(eve.joinRequestedUserId, "id-eve");
  EXPECT_EQ(eve.createdTime, T + 15);
  EXPECT_FALSE(eve.avatarUrl);
  EXPECT_FALSE(eve.userNames);
  EXPECT_EQ(page[0].messageId, "joinRequest_messageId_1");
}

TEST_F(ChatHistoryTest, ExpiredGiftsAreDeletedOnTheServerEveryReadAndExpiredLifeRequestsReported) {
  // Builds on Normal and changes the kind, the deleted mark and the expiry, so the six posts
  // differ in what the filter looks at and in their text.
  const auto make = [&](MessageType type, bool deleted, std::int64_t expiry, const std::string& text) {
    ChatMessage m = Normal(text, T);
    m.messageType = type;
    m.isDeleted = deleted;
    m.expirationDate = expiry;
    return m;
  };
  Post(*a, make(MessageType::RewardPassReward, false, T - 1, "old gift"));
  Post(*a, make(MessageType::SeasonPassReward, true, T - 1, "deleted gift"));
  Post(*a, make(MessageType::SeasonPassReward, false, T + 600, "fresh gift"));
  Post(*a, make(MessageType::LifeDonateRequest, false, T - 1, "old request"));
  Post(*a, make(MessageType::LifeDonateRequest, true, T - 1, "deleted request"));
  Post(*a, make(MessageType::LifeDonateRequest, false, T + 600, "open request"));
  // The team has no join requests, but it must be set: the edit notices carry its id, and the end
  // of this test shows that none go out without a current team.
  TeamWithJoinRequests({});

  EXPECT_EQ(Texts(Page(true)), (std::vector<std::string>{"fresh gift", "open request"}));
  ASSERT_EQ(sent["edit chat"].size(), 2u) << "both expired gifts, the deleted one too";
  for (const auto& payload : sent["edit chat"]) {
    const auto edit = FromWireText<EditChatMessageDTO>(payload);
    ASSERT_TRUE(edit);
    EXPECT_TRUE(edit->content.isDeleted);
    EXPECT_EQ(edit->teamId, group.Id);
    // The id must agree inside and outside the content. The post was written without one, so the
    // filter has to fill it in from the channel message before sending the edit.
    EXPECT_EQ(ChatMessage::Text(edit->content.messageId), edit->messageId);
  }
  ASSERT_EQ(sent["expire heart request"].size(), 1u) << "a deleted request is dropped without a notice";
  EXPECT_NE(sent["expire heart request"][0].find("messageId"), std::string::npos);

  // The scripted reply changes nothing in the stored channel, so the same two gifts are found
  // expired again: 2 + 2 = 4 edits.
  Page(true);
  EXPECT_EQ(sent["edit chat"].size(), 4u) << "sent again on the next read";

  // Without a current team a gift is only marked.
  b->Get<TeamGeneralData>().ClearCurrentTeam();
  Page(true);
  EXPECT_EQ(sent["edit chat"].size(), 4u);
}

TEST_F(ChatHistoryTest, WhatThePlayerReportedIsHiddenFromHistoryAndLiveAndOldContentIsSkipped) {
  ChatMessage mine = Normal("reported by bob", T);
  mine.reportedList = std::vector<std::string>{"bob"};
  ChatMessage theirs = Normal("reported by ann", T);
  theirs.reportedList = std::vector<std::string>{"ann"};
  Post(*a, mine);
  Post(*a, theirs);
  // Written straight to the socket, because the sender takes a ChatMessage and could not produce a
  // kind given as text.
  Wait(a->Data().socket->WriteChatMessageAsync(a->Current().TeamChat->Id, R"({"messageType":"old"})"));
  Post(*a, Normal("a dog barks", T));

  std::vector<std::string> log;
  // The sink holds a reference to the local log, so the previous sink has to be put back before
  // log goes out of scope.
  auto previous = app::LogHelper::SetSink([&log](core::LogLevel, std::string_view line) { log.emplace_back(line); });
  EXPECT_EQ(Texts(Page(true)), (std::vector<std::string>{"reported by ann", "a *** barks"}));
  app::LogHelper::SetSink(previous);
  // Other lines may be logged during the read, so the matching ones are counted: one for the
  // single unreadable message.
  EXPECT_EQ(std::count_if(log.begin(), log.end(),
                          [](const std::string& line) {
                            return line.starts_with(
                                "Couldn't deserialize chat message because it's probably in the old format. messageId: ");
                          }),
            1);

  auto& filter = b->Get<ChatFilterManager>();
  // A live message is filtered one at a time and cannot be left out of a list, so kind None is the
  // sign to drop it.
  EXPECT_EQ(filter.FilterMessage(Envelope("x", mine)).messageType, MessageType::None);
  const ChatMessage live = filter.FilterMessage(Envelope("y", theirs, "bob"));
  EXPECT_EQ(live.messageType, MessageType::Normal);
  EXPECT_TRUE(live.isSelfMessage) << "bob's own user name on the envelope";
  // The content was written without an id; this one comes from the envelope.
  EXPECT_EQ(live.messageId, "y");
  ChatMessage deleted = Normal("gone");
  deleted.isDeleted = true;
  EXPECT_EQ(filter.FilterMessage(Envelope("z", deleted)).messageType, MessageType::None);
}

}  // namespace
}  // namespace tilvane::teams
