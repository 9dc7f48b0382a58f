// The game server's check of what members write into the team channel: what a client may not write is
// refused and stored nowhere, and the sender's name and avatar come from the account.
#include <gtest/gtest.h>

#include "ChatFixture.h"
#include "server/functions/TeamChatServerFunctions.h"

namespace tilvane::teams {
namespace {

using testing::ChatPlayer;
using testing::ChatTest;

// Both members join the team channel before a test body runs, because Write needs a held channel
// to name. Content goes straight to a member's socket as raw text, so the server's check alone
// decides what is taken. Results are then read back through the other member's history, which
// shows what was really stored.
class TeamChatServerTest : public ChatTest {
 protected:
  TeamChatServerTest() {
    TwoMembers();
    EXPECT_TRUE(Join(*a) && Join(*b));
  }
  // Whether the server took the content.
  bool Write(ChatPlayer& p, const std::string& content) {
    // The constructor's joins guarantee that TeamChat is set here; a member who had left the
    // channel would make this dereference invalid.
    auto write = p.Data().socket->WriteChatMessageAsync(p.Current().TeamChat->Id, content);
    EXPECT_TRUE(harness.RunUntil([&] { return write.IsCompleted(); }, 100));
    try {
      // Result rethrows the server's refusal. Only ApiResponseException is turned into false, so
      // another kind of error still fails the test instead of passing as a refusal.
      write.Result();
      return true;
    } catch (const backend::ApiResponseException&) {
      return false;
    }
  }
  // Every stored content is dereferenced after parsing, so a test may call this only when all
  // accepted messages parse as chat content.
  std::vector<ChatMessage> Stored() {
    std::vector<ChatMessage> out;
    auto page = Wait(b->Get<IChatHistoryNetwork>().GetHistory(true));
    for (const auto& m : page->Messages) out.push_back(*FromChatContent(m.Content));
    return out;
  }
  static std::string Typed(const std::string& text) { return ToChatContent(Normal(text)); }
  static std::string GiftOf(MessageType kind, const std::string& name, std::int64_t deadline) {
    ChatMessage m;
    m.messageType = kind;
    m.userNames = std::vector<std::string>{name};
    m.expirationDate = deadline;
    return ToChatContent(m);
  }
};

TEST_F(TeamChatServerTest, WhatAClientMayNotWriteIsRefusedAndStoredNowhere) {
  ChatMessage request = Normal("");
  request.messageType = MessageType::LifeDonateRequest;
  ChatMessage joined = Normal("");
  joined.messageType = MessageType::Joined;
  // 4100 spaces alone exceed 4096 bytes, while the message text stays at two characters, so the
  // row can't be refused for its text length.
  const std::string deep(4100, ' ');
  const struct {
    std::string content;
    const char* why;
  } refused[] = {
      {ToChatContent(joined), "a member message (kind 3) comes from the server"},
      {ToChatContent(request), "a life request (kind 7) comes from the \"request heart\" call"},
      {Typed(std::string(201, 'a')), "201 UTF-16 units"},
      {std::string(R"({"messageType":1,"mainMessage":")") + "\xC3(" + R"("})", "not well-formed text"},
      {R"({"messageType":1,"mainMessage":"hi","pad":")" + deep + R"("})", "more than 4 KiB of content"},
      {Typed(""), "a typed message without text"},
      {GiftOf(MessageType::SeasonPassReward, "bob", 1900000000), "a gift naming someone else"},
      {GiftOf(MessageType::RewardPassReward, "ann", 0), "a gift without its deadline"},
      {R"({"messageType":"1"})", "a kind that is no number"},
  };
  for (const auto& row : refused) EXPECT_FALSE(Write(*a, row.content)) << row.why;
  // Checked before the accepted writes below, so a refused row that was stored after all can't
  // hide among them.
  EXPECT_TRUE(Stored().empty());

  // At the limits: 200 units (a character beyond the basic plane counts two).
  std::string longest(198, 'a');
  // 198 + 2 = 200 units, exactly the limit. In UTF-8 the same text takes 198 + 4 = 202 bytes, so a
  // server that counted bytes would refuse it.
  longest += "\xF0\x9F\x98\x80";  // one emoji: two units
  EXPECT_TRUE(Write(*a, Typed(longest)));
  EXPECT_TRUE(Write(*a, GiftOf(MessageType::SeasonPassReward, "ann", 1900000000)));
  EXPECT_FALSE(Write(*a, GiftOf(MessageType::SeasonPassReward, "ann", 1900000000))) << "one gift per pass event";
  EXPECT_TRUE(Write(*a, GiftOf(MessageType::RewardPassReward, "ann", 1900000000))) << "the other pass's gift";
  // The typed text and one gift of each kind; the repeated gift added nothing.
  EXPECT_EQ(Stored().size(), 3u);
}

TEST_F(TeamChatServerTest, APostedGiftIsRememberedWithTheServersDataAcrossARestart) {
  ASSERT_TRUE(Write(*a, GiftOf(MessageType::SeasonPassReward, "ann", 1900000000)));
  // A restart: the chat's functions start again with nothing in memory, over the same stored data.
  server::TeamChatServerFunctions::Install(*backend);
  // Writer, kind and deadline together identify a gift. All three match the first write here,
  // while the next two lines change the deadline and then the writer, and both are taken.
  EXPECT_FALSE(Write(*a, GiftOf(MessageType::SeasonPassReward, "ann", 1900000000))) << "the same gift again";
  EXPECT_TRUE(Write(*a, GiftOf(MessageType::SeasonPassReward, "ann", 1910000000))) << "the next pass event's gift";
  EXPECT_TRUE(Write(*b, GiftOf(MessageType::SeasonPassReward, "bob", 1900000000))) << "another member's gift";
  EXPECT_EQ(Stored().size(), 3u);
  // The read uses the session of the very member whose gift is recorded, so even the owner of the
  // id in the key gets nothing back.
  const auto mine = Wait(run->client->ReadStorageObjectsAsync(
      a->session, {backend::StorageObjectId{server::TeamChatServerFunctions::PostedGiftsCollection,
                                            a->session.UserId + ".6.1900000000", "", ""}}));
  EXPECT_TRUE(mine.empty()) << "clients cannot read the server's memory of gifts";
}

TEST_F(TeamChatServerTest, AMemberWritesAtMostFiveTimesInTenSeconds) {
  for (int i = 0; i < server::TeamChatServerFunctions::MaxWrites; ++i)
    EXPECT_TRUE(Write(*a, Typed("m" + std::to_string(i))));
  EXPECT_FALSE(Write(*a, Typed("sixth")));
  EXPECT_TRUE(Write(*b, Typed("another member"))) << "each member counts alone";
  // Moving the test clock by the whole window lets the earlier writes fall out of the count
  // without a real wait.
  harness.Clock().AdvanceSeconds(server::TeamChatServerFunctions::WriteWindowSeconds);
  EXPECT_TRUE(Write(*a, Typed("later")));
}

TEST_F(TeamChatServerTest, TheSendersNameAndAvatarComeFromTheAccountAndServerFieldsAreWrittenFresh) {
  // The account changes before the write, so the stored name and avatar can match only if the
  // server reads the account instead of the forged fields.
  backend->UpdateAccount(a->session.AuthToken, std::nullopt, "Ann the Brave", "9");
  ChatMessage forged = Normal("hi <i>A</i>");
  forged.displayName = "The Leader";
  forged.avatarUrl = "1";
  forged.isDeleted = true;
  forged.reportedList = std::vector<std::string>{"bob"};
  forged.joinRequestedUserId = "someone";
  ASSERT_TRUE(Write(*a, ToChatContent(forged)));
  const auto stored = Stored();
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_EQ(stored[0].displayName, "Ann the Brave");
  EXPECT_EQ(stored[0].avatarUrl, "9");
  EXPECT_EQ(stored[0].mainMessage, "hi <i>A</i>") << "the text is stored as written";
  EXPECT_FALSE(stored[0].isDeleted);
  // The list is present but empty, while joinRequestedUserId below has no value at all; the two
  // resets differ.
  EXPECT_EQ(stored[0].reportedList, std::vector<std::string>{});
  EXPECT_FALSE(stored[0].joinRequestedUserId);
}

}  // namespace
}  // namespace tilvane::teams
