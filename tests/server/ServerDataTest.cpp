/*
 * Drives the connection state through sign-ins, refused calls and dropped sockets, on a clock the
 * harness moves forward. Signing in starts a connection test, and the socket is opened only after
 * one passes; a refused test is repeated after a wait. The tests read the wait lengths from how
 * many calls Faults has counted at chosen moments. The rest covers the connect event, the chat
 * channels and the bounded wait for a connection.
 */
#include <gtest/gtest.h>

#include "platform/backend/ISocket.h"
#include "server/ServerData.h"
#include "ServerTestScope.h"

namespace tilvane::server::testing {
namespace {

class ServerDataTest : public ServerTest {
 protected:
  ServerData& Data() { return run->Data(); }
  backend::BackendFaults& Faults() { return run->client->Faults(); }
  int TimeTests() { return Faults().Calls("rpc/servertime"); }
  // The socket is null until a connection test has passed, so it is checked before it is asked
  // anything.
  bool SocketOpen() { return Data().socket && Data().socket->IsConnected(); }
  // Asks the backend as another user, which shows whether the server still holds the user's socket
  // whatever the client believes.
  bool Online(const std::string& userId) {
    const auto users = backend->GetUsers(NewUser("observer-1").AuthToken, {userId}, {});
    return !users.empty() && users.front().Online;
  }
  // Signs in as a guest on an initial connection. The client is set first, because SetAuthData
  // starts using it at once.
  void SignIn(const backend::Session& session) {
    Data().Client = run->client;
    Data().SetAuthData(session, &run->Prefs(), true, true);
  }
};

// The tests fall at 0, 5, 10 and 15 s, then at 75 and 135 s: three waits of five seconds, then a
// minute each time. The rows look just before and just after those moments.
TEST_F(ServerDataTest, RefusedConnectionTestsWaitFiveSecondsThriceThenAMinute) {
  Faults().Refuse("rpc/servertime");
  SignIn(NewUser("player-one"));
  // (time, connection tests made by then)
  const std::vector<std::pair<double, int>> expected = {{0.5, 1},  {4.9, 1},  {5.1, 2},  {10.1, 3},
                                                        {15.1, 4}, {74.9, 4}, {75.1, 5}, {134.9, 5}};
  for (const auto& [time, tests] : expected) {
    // The table holds absolute times while RunFor takes a length, so the time already passed is
    // subtracted.
    harness.RunFor(time - Now());
    EXPECT_EQ(TimeTests(), tests) << "at " << time << " s";
  }
  EXPECT_FALSE(SocketOpen()) << "the socket connects only behind a passing connection test";
  Faults().Clear("rpc/servertime");
  harness.RunFor(135.1 - Now());
  EXPECT_TRUE(SocketOpen());
}

TEST_F(ServerDataTest, ANewSessionAfterResetClosesTheOldSocketAndKeepsTheLongWait) {
  const backend::Session first = NewUser("player-one");
  Faults().Refuse("rpc/servertime");
  SignIn(first);
  // Tests at 0, 5, 10 and 15 s have been refused by now. The next comes at 75 s, and the 60 s run
  // below reaches 76 s and lets it pass.
  harness.RunFor(16);  // the three short waits are used up
  Faults().Clear("rpc/servertime");
  harness.RunFor(60);
  ASSERT_TRUE(SocketOpen());
  ASSERT_TRUE(Online(first.UserId));

  Data().ResetData();
  EXPECT_FALSE(Data().IsAuthenticatedGuest || Data().IsAuthenticatedUser);
  Faults().Refuse("rpc/servertime");
  // Read before signing in, because the new session makes its first test immediately: that is the
  // + 1 below, and the + 2 comes a full minute later.
  const int before = TimeTests();
  SignIn(NewUser("player-two"));
  EXPECT_FALSE(Online(first.UserId)) << "the old socket is closed before the new one is made";
  harness.RunFor(59.5);
  EXPECT_EQ(TimeTests(), before + 1) << "the count of short waits is never reset";
  harness.RunFor(1);
  EXPECT_EQ(TimeTests(), before + 2);
}

TEST_F(ServerDataTest, ADroppedSocketIsRetriedFiveSecondsLaterThenWithTheGrowingDelay) {
  run->configs = ConfigsManager();
  // In milliseconds: the delay starts at 1000, grows by 1000 and stops growing at 3000. It has to
  // be configured before the sign-in that uses it.
  run->configs.AddConfig(Reconnection(1000, 1000, 3000));
  SignIn(NewUser("player-one"));
  harness.RunFrames(2);
  ASSERT_TRUE(SocketOpen());
  int initialized = 0;
  // Added after the first connection, so the count covers only the reconnection.
  Data().OnSocketInitialized.Add([&] { ++initialized; });

  Faults().Refuse("socket/connect");
  const int before = Faults().Calls("socket/connect");
  backend->DropSockets();
  // Attempts at 5 s, then 1, 2, 3 and 3 s apart.
  const std::vector<std::pair<double, int>> expected = {{4.9, 0}, {5.1, 1}, {6.1, 2}, {8.1, 3}, {11.1, 4}, {14.1, 5}};
  const double dropped = Now();
  for (const auto& [after, attempts] : expected) {
    harness.RunFor(dropped + after - Now());
    EXPECT_EQ(Faults().Calls("socket/connect") - before, attempts) << after << " s after the drop";
  }
  Faults().Clear("socket/connect");
  // The last refused attempt was at 14 s and the delay stays at 3 s, so the attempt at 17 s finds
  // the fault cleared. The clock then stands at 17.2 s.
  harness.RunFor(3.1);
  EXPECT_TRUE(SocketOpen());
  EXPECT_EQ(initialized, 1);
}

// The first sign-in is not an initial connection and raises nothing; the second raises the event;
// the third is initial again but comes too late.
TEST_F(ServerDataTest, OnConnectIsRaisedOncePerProcessOnAnInitialConnection) {
  int raised = 0;
  Data().OnConnect.Add([&] { ++raised; });
  Data().Client = run->client;
  Data().SetAuthData(NewUser("player-one"), &run->Prefs(), true, false);
  EXPECT_EQ(raised, 0);
  Data().SetAuthData(NewUser("player-two"), &run->Prefs(), false, true);
  Data().SetAuthData(NewUser("player-three"), &run->Prefs(), false, true);
  EXPECT_EQ(raised, 1);
  EXPECT_TRUE(Data().IsAuthenticatedUser);
  EXPECT_EQ(run->Prefs().UserData->UserId(), Data().Session->UserId);
}

// Setting the same direct channel twice keeps one entry, and a room leaves the group channel
// unset. A kind outside the enum raises out_of_range, and the two users of a channel match in
// either order.
TEST_F(ServerDataTest, ChannelsByKind) {
  backend::Channel direct;
  direct.Id = "2.a.b.";
  direct.UserIdOne = "a";
  direct.UserIdTwo = "b";
  Data().SetChannel(direct, backend::ChannelType::DirectMessage);
  Data().SetChannel(direct, backend::ChannelType::DirectMessage);
  EXPECT_EQ(Data().DirectChatChannels.size(), 1u);
  Data().SetChannel(direct, backend::ChannelType::Room);
  EXPECT_FALSE(Data().GroupChatChannel);
  try {
    Data().SetChannel(direct, static_cast<backend::ChannelType>(7));
    FAIL() << "an unknown kind must raise";
  } catch (const std::out_of_range& e) {
    EXPECT_STREQ(e.what(), "channelType");
  }
  EXPECT_TRUE(ServerData::DoesChannelContainBothUsers(direct, "b", "a"));
  EXPECT_FALSE(ServerData::DoesChannelContainBothUsers(direct, "a", "c"));
}

TEST_F(ServerDataTest, WaitToConnectWithATimeoutEndsInStepsOfTheDelay) {
  auto wait = Data().WaitToConnect(1500);
  harness.RunFor(1.9);
  EXPECT_FALSE(wait.IsCompleted());
  harness.RunFor(0.2);
  ASSERT_TRUE(wait.IsCompleted());
  EXPECT_FALSE(wait.Result());
}

}  // namespace
}  // namespace tilvane::server::testing
