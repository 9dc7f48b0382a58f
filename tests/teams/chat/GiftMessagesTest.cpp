// The gift messages the device keeps for the team: sent when the chat opens, each kept until its own send
// succeeded, over the channel the chat tab holds (which stays joined), or over one the sender joins and
// then leaves itself.
#include <gtest/gtest.h>

#include "ChatFixture.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/TeamData.h"

namespace tilvane::teams {
namespace {

using testing::ChatTest;

ChatMessage Gift(MessageType type, const std::string& sender, std::int64_t expiry) {
  ChatMessage m;
  m.messageType = type;
  m.displayName = sender;
  m.avatarUrl = "";
  m.mainMessage = "";
  m.reportedList = std::vector<std::string>{};
  m.channelId = m.messageId = m.senderId = m.joinRequestedUserId = "";
  m.userNames = std::vector<std::string>{sender};
  m.expirationDate = expiry;
  return m;
}

class GiftMessagesTest : public ChatTest {
 protected:
  GiftMessagesTest() {
    TwoMembers();
    teamData = run->Prefs().TeamData;
    EXPECT_NE(teamData, nullptr);
    const std::int64_t now = core::Clock::Current().UnixSeconds();
    teamData->CacheChatMessage(Gift(MessageType::SeasonPassReward, "ann", now + 3600));
    teamData->CacheChatMessage(Gift(MessageType::RewardPassReward, "ann", now + 7200));
  }
  std::vector<MessageType> KindsAtB() const {
    std::vector<MessageType> kinds;
    for (const auto& m : b->received) kinds.push_back(m.messageType);
    return kinds;
  }

  storage::TeamData* teamData = nullptr;
};

TEST_F(GiftMessagesTest, TheOpenChatPostsEveryGiftAndKeepsItsChannelForLiveMessages) {
  ASSERT_TRUE(Join(*a) && Join(*b));
  a->Listen();
  b->Listen();
  a->Get<ChatSpecialMessageSendNetwork>().SendCachedChatMessages();
  ASSERT_TRUE(harness.RunUntil([&] { return teamData->CachedChatMessages().empty(); }, 300));
  harness.RunFrames(2);
  EXPECT_EQ(KindsAtB(), (std::vector<MessageType>{MessageType::SeasonPassReward, MessageType::RewardPassReward}));
  ASSERT_EQ(b->received.size(), 2u);
  EXPECT_EQ(b->received[0].userNames, std::vector<std::string>{"ann"});

  // The tab's channel is still joined: the chat goes on both ways.
  EXPECT_TRUE(a->Current().TeamChat);
  Wait(b->Get<IMessageSender>().SendMessage(Normal("welcome back"), {}, {}));
  harness.RunFrames(2);
  ASSERT_FALSE(a->received.empty());
  EXPECT_EQ(a->received.back().mainMessage, "welcome back");
}

TEST_F(GiftMessagesTest, WithNoChannelHeldTheSenderJoinsOneAndLeavesItWhenEveryGiftIsAnswered) {
  ASSERT_TRUE(Join(*b));
  b->Listen();
  a->Get<ChatSpecialMessageSendNetwork>().SendCachedChatMessages();
  ASSERT_TRUE(harness.RunUntil([&] { return teamData->CachedChatMessages().empty(); }, 300));
  ASSERT_TRUE(harness.RunUntil([&] { return !a->Current().TeamChat; }, 300)) << "the channel it joined is left";
  harness.RunFrames(2);
  EXPECT_EQ(b->received.size(), 2u);
}

TEST_F(GiftMessagesTest, AGiftWhoseSendFailedStaysForTheNextOpening) {
  // Not a member any more: the join fails, nothing is sent and both gifts stay.
  backend->SetGroupMemberAsServer(group.Id, a->session.UserId, backend::GroupMemberState::JoinRequest);
  a->Get<ChatSpecialMessageSendNetwork>().SendCachedChatMessages();
  harness.RunFrames(30);
  EXPECT_EQ(teamData->CachedChatMessages().size(), 2u);

  // A panel check that finds no team empties the store.
  a->Get<ChatSpecialMessageSendNetwork>().ClearAllCachedChatMessages();
  EXPECT_TRUE(teamData->CachedChatMessages().empty());
}

// The sender over a scripted message sender: answers arrive in any order, and a failed one stays.
struct ScriptedSender final : IMessageSender {
  async::Task<> SendMessage(ChatMessage m, std::function<void(const ChatMessage&)> ok, std::function<void()> fail) override {
    sends.push_back({std::move(m), std::move(ok), std::move(fail)});
    return async::CompletedTask();
  }
  struct Send {
    ChatMessage message;
    std::function<void(const ChatMessage&)> ok;
    std::function<void()> fail;
  };
  std::vector<Send> sends;
};

TEST_F(GiftMessagesTest, EachGiftLeavesTheStoreOnlyAfterItsOwnSendSucceeded) {
  ASSERT_TRUE(Join(*a));
  ScriptedSender sender;
  di::DiContainer scope(&a->scope);
  scope.Bind<IMessageSender>().FromInstance(sender);
  scope.Bind<ChatSpecialMessageSendNetwork>().AsSingle();
  scope.Resolve<ChatSpecialMessageSendNetwork>().SendCachedChatMessages();
  ASSERT_EQ(sender.sends.size(), 2u) << "both at once";
  const ChatMessage second = sender.sends[1].message;
  sender.sends[1].ok(second);
  ASSERT_EQ(teamData->CachedChatMessages().size(), 1u);
  EXPECT_EQ(teamData->CachedChatMessages()[0].messageType, MessageType::SeasonPassReward);
  sender.sends[0].fail();
  EXPECT_EQ(teamData->CachedChatMessages().size(), 1u);
  EXPECT_TRUE(a->Current().TeamChat) << "a channel the tab holds is never left here";
}

}  // namespace
}  // namespace tilvane::teams
