/*
 * Checks the app's view of the server session against the connection state in ServerData. Sign-ins
 * are made on ServerData and read back through the app::IServerSession interface, so a stale copy
 * inside the view would show. The connect event travels the other way: the connection raises it
 * and the view passes it on to its listeners.
 */
#include <gtest/gtest.h>

#include "server/ServerData.h"
#include "server/ServerSession.h"
#include "ServerTestScope.h"

namespace tilvane::server::testing {
namespace {

class ServerSessionTest : public ServerTest {
 protected:
  // Built by the run's container, so it is wired to the same ServerData that Data() returns. The
  // fixture owns it, which lets a test destroy it early.
  ServerSessionTest() { session = run->container.Instantiate<ServerSession>(); }
  app::IServerSession& Shell() { return *session; }
  ServerData& Data() { return run->Data(); }
  void SignIn(const backend::Session& backendSession, bool isGuest, bool isInitialConnection) {
    Data().Client = run->client;
    Data().SetAuthData(backendSession, &run->Prefs(), isGuest, isInitialConnection);
  }

  // Reset by one test to end the view before the connection; Shell() must not be called after
  // that.
  std::unique_ptr<ServerSession> session;
};

TEST_F(ServerSessionTest, ShowsTheConnectionsCurrentSessionAndKindOfSignIn) {
  EXPECT_FALSE(Shell().HasSession());
  EXPECT_EQ(Shell().UserId(), "");
  EXPECT_EQ(Shell().UserName(), "");
  EXPECT_FALSE(Shell().IsAuthenticatedGuest());
  EXPECT_FALSE(Shell().IsAuthenticatedUser());

  const backend::Session guest = NewUser("Guest-0123456789abcdef");
  // A guest sign-in that is not the initial connection: the identity must show up all the same.
  SignIn(guest, true, false);
  EXPECT_TRUE(Shell().HasSession());
  EXPECT_EQ(Shell().UserId(), guest.UserId);
  EXPECT_EQ(Shell().UserName(), guest.Username);
  EXPECT_FALSE(Shell().UserName().empty());
  EXPECT_TRUE(Shell().IsAuthenticatedGuest());
  EXPECT_FALSE(Shell().IsAuthenticatedUser());

  // A sign-in to an account replaces what the shell sees, with no copy kept.
  const backend::Session account = NewUser("account-holder");
  SignIn(account, false, false);
  EXPECT_EQ(Shell().UserId(), account.UserId);
  EXPECT_FALSE(Shell().IsAuthenticatedGuest());
  EXPECT_TRUE(Shell().IsAuthenticatedUser());

  // Clears both kinds of sign-in; the session itself is not checked here.
  Data().ResetData();
  EXPECT_FALSE(Shell().IsAuthenticatedGuest() || Shell().IsAuthenticatedUser());
}

// Three sign-ins, one event: the first is not initial, the second raises it, and the third finds
// it already raised.
TEST_F(ServerSessionTest, ForwardsTheFirstConnectionOfTheProcessOnce) {
  int raised = 0;
  Shell().OnConnect().Add([&] { ++raised; });
  SignIn(NewUser("player-one"), true, false);
  EXPECT_EQ(raised, 0) << "a sign-in that is not the initial connection";
  SignIn(NewUser("player-two"), true, true);
  SignIn(NewUser("player-three"), false, true);
  EXPECT_EQ(raised, 1);
}

TEST_F(ServerSessionTest, TheConnectionMayOutliveTheShellsView) {
  int raised = 0;
  session->OnConnect().Add([&] { ++raised; });
  // The listener was added through the view that is destroyed here, yet it must still be called by
  // the sign-in that follows.
  session.reset();
  // The connection keeps the forwarder, and the forwarder keeps the event it raises: nothing dangles.
  SignIn(NewUser("player-one"), true, true);
  EXPECT_EQ(raised, 1);
  EXPECT_TRUE(Data().isOnConnectInvoked);
}

}  // namespace
}  // namespace tilvane::server::testing
