// The chat services between two members of one team over the embedded backend: joining the team's channel,
// writing with its echo, the live hand-over to the main thread, history pages, rejoining after the socket
// came back, and leaving.
#include <gtest/gtest.h>

#include <thread>

#include "ChatFixture.h"

namespace tilvane::teams {
namespace {

using testing::ChatTest;

TEST_F(ChatTest, OnlyMembersJoinTheTeamChannel) {
  TwoMembers();
  ASSERT_TRUE(Join(*a));
  ASSERT_TRUE(a->Current().TeamChat);
  // The joined channel is kept in two places, the player's team data and the server data, and both
  // must name the same one.
  EXPECT_EQ(a->Current().TeamChat->GroupId, group.Id);
  ASSERT_TRUE(a->Data().GroupChatChannel);
  EXPECT_EQ(a->Data().GroupChatChannel->Id, a->Current().TeamChat->Id);

  // A stranger who names the team's group is refused, and nothing is stored.
  auto stranger = NewPlayer("device-eve", "eve");
  // The stranger's local state claims membership, so the refusal has to come from the backend and
  // not from a local check.
  stranger->Current().Team = backend::UserGroup{group, backend::GroupMemberState::Member};
  stranger->Connect([this](async::Task<> t) { Wait(std::move(t)); });
  bool failed = false;
  Wait(stranger->Get<IChatJoinerNetwork>().JoinTeamChat([] { ADD_FAILURE() << "a stranger joined"; },
                                                       [&] { failed = true; }));
  EXPECT_TRUE(failed);
  EXPECT_FALSE(stranger->Current().TeamChat);
  EXPECT_FALSE(stranger->Data().GroupChatChannel);
  // Its history is closed to it too.
  stranger->Current().TeamChat = a->Current().TeamChat;
  // With Ann's channel copied in, the read does not stop for want of a channel; it is the backend
  // that refuses it.
  EXPECT_FALSE(Wait(stranger->Get<IChatHistoryNetwork>().GetHistory(true)));
}

TEST_F(ChatTest, AWrittenMessageIsEchoedToItsSenderAndRelayedToEveryMemberWithItsRealIds) {
  TwoMembers();
  ASSERT_TRUE(Join(*a) && Join(*b));
  a->Listen();
  b->Listen();

  // The echo is handed to the sender's callback with placeholder ids, before the real ones are
  // known. It does not pass through the receiver, so it is not counted in received.
  std::optional<ChatMessage> echo;
  Wait(a->Get<IMessageSender>().SendMessage(Normal("hello"), [&](const ChatMessage& m) { echo = m; },
                                            [] { ADD_FAILURE() << "the send failed"; }));
  ASSERT_TRUE(echo);
  EXPECT_TRUE(echo->isSelfMessage);
  EXPECT_EQ(echo->messageId, "SELF_MESSAGE_ID");
  EXPECT_EQ(echo->channelId, "SELF_CHANNEL_ID");
  EXPECT_EQ(echo->senderId, "SELF_SENDER_ID");

  // Relayed messages wait in the receiver for a frame, so received is checked after running some.
  harness.RunFrames(2);
  ASSERT_EQ(b->received.size(), 1u);
  ASSERT_EQ(a->received.size(), 1u);
  const ChatMessage& atB = b->received[0];
  EXPECT_EQ(atB.mainMessage, "hello");
  // The same stored message is the sender's own at Ann and another's at Bob: the mark is worked
  // out by each receiver and not read from the content.
  EXPECT_FALSE(atB.isSelfMessage);
  EXPECT_EQ(atB.channelId, a->Current().TeamChat->Id);
  EXPECT_EQ(atB.senderId, a->session.UserId);
  EXPECT_NE(atB.messageId, "SELF_MESSAGE_ID");
  EXPECT_TRUE(a->received[0].isSelfMessage) << "the sender's own message comes back as its own";

  // The channel stores the record as given: no placeholder ids, absent ones as null.
  const auto page = Wait(b->Get<IChatHistoryNetwork>().GetHistory(true));
  ASSERT_TRUE(page);
  ASSERT_EQ(page->Messages.size(), 1u);
  const auto stored = FromChatContent(page->Messages[0].Content);
  ASSERT_TRUE(stored);
  EXPECT_FALSE(stored->messageId);
  EXPECT_FALSE(stored->channelId);
  EXPECT_FALSE(stored->senderId);
  EXPECT_FALSE(stored->isSelfMessage);
  // Searching the raw text also catches a placeholder under a key the record does not read.
  EXPECT_EQ(page->Messages[0].Content.find("SELF_"), std::string::npos);
}

TEST_F(ChatTest, WithoutAJoinedChannelASendFailsAndWritesNothing) {
  TwoMembers();
  bool failed = false;
  // The fixture's Wait would rethrow the failure expected here, so the frames are run directly and
  // the task is kept for the check below.
  auto send = a->Get<IMessageSender>().SendMessage(Normal("lost"), [](const ChatMessage&) { ADD_FAILURE(); },
                                                   [&] { failed = true; });
  ASSERT_TRUE(harness.RunUntil([&] { return send.IsCompleted(); }, 200));
  EXPECT_TRUE(failed);
  EXPECT_THROW(send.Result(), std::exception) << "the send's task fails too";
  // Bob joins only now, to read the channel's history and show that nothing was written to it.
  ASSERT_TRUE(Join(*b));
  const auto page = Wait(b->Get<IChatHistoryNetwork>().GetHistory(true));
  ASSERT_TRUE(page);
  EXPECT_TRUE(page->Messages.empty());
}

TEST_F(ChatTest, LiveMessagesReachTheGameOnlyOnTheMainThreadAtTheNextFrameAndRepeatsInARowAreDropped) {
  TwoMembers();
  a->Listen();
  std::vector<std::thread::id> threads;
  // A second handler, beside the one added by Listen, notes the thread each message is delivered
  // on.
  a->Get<IMessageReceiver>().MessageReceived.Add([&](const ChatMessage&) { threads.push_back(std::this_thread::get_id()); });

  // Raises the event from another thread, as a live socket may.
  std::thread socketThread([&] {
    for (const char* id : {"A", "A", "B", "A"}) a->Data().OnSocketMsgRcvd.Invoke(Envelope(id, Normal(id)));
  });
  // Joining first means that all four messages are queued before the check, so an empty list shows
  // waiting and not a race.
  socketThread.join();
  EXPECT_TRUE(a->received.empty()) << "nothing is passed on before the main thread's next frame";
  harness.Frame();
  std::vector<std::string> ids;
  for (const auto& m : a->received) ids.push_back(ChatMessage::Text(m.messageId));
  // An id is compared with the one just before it: of A, A, B, A the second A is dropped, while
  // the last follows B and passes.
  EXPECT_EQ(ids, (std::vector<std::string>{"A", "B", "A"}));
  for (const auto& id : threads) EXPECT_EQ(id, std::this_thread::get_id());

  // Content of another channel's kind, or no chat record at all, is dropped and the receiver goes on.
  backend::ChannelMessage direct = Envelope("C", Normal("x"));
  // This content reads as kind None and the next does not read at all, so both ways of dropping a
  // message are covered, with a good one after them.
  direct.Content = R"({"message":"a direct message"})";
  a->Data().OnSocketMsgRcvd.Invoke(direct);
  backend::ChannelMessage broken = Envelope("D", Normal("x"));
  broken.Content = R"({"messageType":"one"})";
  a->Data().OnSocketMsgRcvd.Invoke(broken);
  a->Data().OnSocketMsgRcvd.Invoke(Envelope("E", Normal("after")));
  harness.Frame();
  // Three from the first round and one from this: C and D added nothing.
  ASSERT_EQ(a->received.size(), 4u);
  EXPECT_EQ(a->received.back().mainMessage, "after");

  // After the scope's end nothing more is passed on, even for a message already queued.
  a->Data().OnSocketMsgRcvd.Invoke(Envelope("F", Normal("late")));
  // F is in the queue and G comes after, so this covers both sides of the end. The player's
  // destructor calls Dispose again, so a second call must do no harm.
  a->Receiver().Dispose();
  a->Data().OnSocketMsgRcvd.Invoke(Envelope("G", Normal("later")));
  harness.Frame();
  EXPECT_EQ(a->received.size(), 4u);
}

// Five messages at two to a page give pages of two, two and one. The place between reads is kept
// by the history service, and the argument tells whether to start over.
TEST_F(ChatTest, HistoryPagesRunNewestFirstUntilTheLastPageHasNoCursor) {
  config.messageCount = 2;
  TwoMembers();
  ASSERT_TRUE(Join(*a) && Join(*b));
  for (const char* text : {"one", "two", "three", "four", "five"})
    Wait(a->Get<IMessageSender>().SendMessage(Normal(text), {}, {}));

  auto& history = b->Get<IChatHistoryNetwork>();
  auto& general = b->Get<TeamGeneralData>();
  const auto texts = [](const backend::ChannelMessageList& page) {
    std::vector<std::string> out;
    // Each message here came from Normal, so the content reads and can be dereferenced without a
    // check.
    for (const auto& m : page.Messages) out.push_back(ChatMessage::Text(FromChatContent(m.Content)->mainMessage));
    return out;
  };
  auto page = Wait(history.GetHistory(true));
  ASSERT_TRUE(page);
  EXPECT_EQ(texts(*page), (std::vector<std::string>{"five", "four"}));
  EXPECT_FALSE(general.AreAllChatMessagesReceived);
  page = Wait(history.GetHistory(false));
  EXPECT_EQ(texts(*page), (std::vector<std::string>{"three", "two"}));

  // A page that cannot be read is nothing and keeps the place.
  const auto channel = b->Current().TeamChat;
  // Taking the channel away makes the read fail while the stored place remains; the copy is put
  // back for the next page.
  b->Current().TeamChat.reset();
  EXPECT_FALSE(Wait(history.GetHistory(false)));
  b->Current().TeamChat = channel;

  page = Wait(history.GetHistory(false));
  // Had the failed read moved the place on or cleared it, this page would be empty or start again
  // at "five".
  EXPECT_EQ(texts(*page), (std::vector<std::string>{"one"}));
  // Set by the page that came without a cursor, and cleared by the reset below, since older pages
  // are then ahead again.
  EXPECT_TRUE(general.AreAllChatMessagesReceived);
  page = Wait(history.GetHistory(true));
  EXPECT_EQ(texts(*page), (std::vector<std::string>{"five", "four"})) << "a reset starts from the newest again";
  EXPECT_FALSE(general.AreAllChatMessagesReceived);
}

TEST_F(ChatTest, AfterTheSocketCameBackASendRejoinsAndEachWaitingSendGoesOnce) {
  TwoMembers();
  ASSERT_TRUE(Join(*a) && Join(*b));
  b->Listen();
  // The connection drops and comes back: the backend no longer counts the player in the channel.
  a->Connect([this](async::Task<> t) { Wait(std::move(t)); });

  int echoes = 0;
  // Bob is listening, but Ann is not: her echoes are counted through the callbacks of each send.
  Wait(a->Get<IMessageSender>().SendMessage(Normal("first"), [&](const ChatMessage&) { ++echoes; }, [] { ADD_FAILURE(); }));
  Wait(a->Get<IMessageSender>().SendMessage(Normal("second"), [&](const ChatMessage&) { ++echoes; }, [] { ADD_FAILURE(); }));
  // A send's task may complete while its message still waits for the rejoin, so the echoes are
  // awaited separately.
  ASSERT_TRUE(harness.RunUntil([&] { return echoes == 2; }, 600));
  harness.RunFrames(2);
  std::vector<std::string> texts;
  for (const auto& m : b->received) texts.push_back(ChatMessage::Text(m.mainMessage));
  // The exact list shows that neither waiting message was lost or sent twice, and that they left
  // in the order they were given.
  EXPECT_EQ(texts, (std::vector<std::string>{"first", "second"}));
}

TEST_F(ChatTest, ARejoinThatKeepsFailingGivesUpAfterItsFifthAttempt) {
  TwoMembers();
  ASSERT_TRUE(Join(*b));
  b->Connect([this](async::Task<> t) { Wait(std::move(t)); });
  // Bob is put back to a mere applicant on the backend alone. His local state still says member,
  // so the sender keeps trying to rejoin and is refused each time.
  backend->SetGroupMemberAsServer(group.Id, b->session.UserId, backend::GroupMemberState::JoinRequest);

  bool failed = false;
  Wait(b->Get<IMessageSender>().SendMessage(Normal("gone"), [](const ChatMessage&) { ADD_FAILURE(); },
                                            [&] { failed = true; }));
  // The send's task has completed although its message is neither sent nor given up; the failure
  // callback reports the outcome later.
  EXPECT_TRUE(b->Sender().IsRejoining());
  // Four pauses separate five attempts, which start at about 0, 1, 3, 7 and 15 seconds. At 14.5
  // the last is still to come, and the further second carries the clock past 15.
  harness.RunFor(14.5);  // the pauses are 1, 2, 4 and 8 seconds
  EXPECT_FALSE(failed) << "the last attempt waits its full pause";
  harness.RunFor(1.0);
  EXPECT_TRUE(failed);
  EXPECT_FALSE(b->Sender().IsRejoining());
}

TEST_F(ChatTest, LeavingClearsTheChannelAndWithNoneJoinedOnlyLogs) {
  TwoMembers();
  ASSERT_TRUE(Join(*a));
  // The cast reaches Leave on the concrete class, which the fixture binds to this interface.
  auto& leave = static_cast<LeaveChatNetwork&>(a->Get<ILeaveChatNetwork>());
  Wait(leave.Leave());
  EXPECT_FALSE(a->Current().TeamChat);
  Wait(leave.Leave());  // nothing joined: completes normally
  EXPECT_FALSE(a->Current().TeamChat);
}

TEST_F(ChatTest, OnlineMembersAreThePlayerAndThePresencesNotMarkedAway) {
  TwoMembers();
  auto& online = a->Get<IOnlineUsersInChatNetwork>();
  EXPECT_EQ(Wait(online.GetOnlineUsersCount()), 0) << "no channel";
  backend::Channel channel;
  // In these presences the first text is the user id, the second the session and the last the
  // status. The player's own entry is in Self.
  channel.Self = {"me", "s0", "me", false, ""};
  channel.Presences = {{"u1", "", "x", false, "online"}, {"u2", "", "y", false, "away"}, {"u3", "", "z", false, ""},
                       {"u3", "s2", "z", false, ""}, {"me", "s3", "me", false, ""}};
  a->Current().TeamChat = channel;
  // Users are counted, not sessions: u3 has two entries and counts once, and the player is in both
  // Self and Presences and counts once too.
  EXPECT_EQ(Wait(online.GetOnlineUsersCount()), 3) << "me, u1 and u3 (on two devices), not u2";
  // The fake answers a fixed 5 and needs no channel or connection.
  EXPECT_EQ(Wait(FakeOnlineUsersInChatNetwork().GetOnlineUsersCount()), 5);
}

TEST_F(ChatTest, TheOnlineCountOfAJoinedChannelHoldsThePlayerAndTheOtherMembersIn) {
  TwoMembers();
  ASSERT_TRUE(Join(*b));
  EXPECT_EQ(Wait(b->Get<IOnlineUsersInChatNetwork>().GetOnlineUsersCount()), 1) << "alone in the channel";
  ASSERT_TRUE(Join(*a));
  // Read from Ann's side: Bob was already in the channel when she joined, so he must come with the
  // channel she was given, and she adds herself.
  EXPECT_EQ(Wait(a->Get<IOnlineUsersInChatNetwork>().GetOnlineUsersCount()), 2) << "joined after the other member";
}

}  // namespace
}  // namespace tilvane::teams
