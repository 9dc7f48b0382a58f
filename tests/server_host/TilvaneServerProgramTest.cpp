// tilvane-server as a program: started in a child process with its options, environment and limits.
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <memory>
#include <thread>
#include <vector>

#include "RawClients.h"
#include "ServerProcess.h"
#include "app/config/Settings.h"
#include "platform/backend/HttpTransport.h"
#include "platform/backend/TestIdentityGoogleSignIn.h"
#include "platform/core/Clock.h"
#include "platform/crypto/Base64.h"
#include "platform/json/Json.h"
#include "platform/json/JsonUtility.h"
#include "support/TempDir.h"

namespace tilvane::server_host::test {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// GoogleTest builds a new fixture for each test, so the data folder and `port` are never shared
// between tests. Start fills in `port`, and Post and the raw clients then use it.
class TilvaneServerProgramTest : public ::testing::Test {
 protected:
  // Asking for port 0 lets the system choose a free one, so runs side by side don't collide; the
  // number the child reports is then kept in `port`. A failure here can't end the calling test,
  // because the helper returns a value, so callers follow it with ASSERT_NE(port, 0).
  std::unique_ptr<ServerProcess> Start(ServerProcess::Launch launch) {
    launch.arguments.insert(launch.arguments.end(), {"--port", "0", "--data-dir", (folder.Path() / "data").string()});
    auto server = std::make_unique<ServerProcess>(folder.Path(), launch);
    port = server->WaitForPort();
    EXPECT_NE(port, 0) << server->Errors();
    return server;
  }
  void SilentClientsNeitherSpinNorWedge(std::map<std::string, std::string> environment, bool refusals);
  backend::HttpReply Post(const std::string& target, const json::Json& body, double timeout = 10.0) {
    backend::HttpRequest request;
    request.Method = "POST";
    request.Target = target;
    request.Body = json::Dump(body);
    // Basic authentication encodes "user:password". The server key is the user name and the
    // password is empty, which is why the colon is last.
    request.Authorization = "Basic " + crypto::Base64::Encode(serverKey + ":");
    return backend::HttpTransport::Send({"http", "127.0.0.1", port}, request, timeout, 1 << 20, "test");
  }

  ::tilvane::testing::TempDir folder;
  std::string serverKey = app::Settings::RequireString("backend", "primaryServerKey", "TILVANE_NAKAMA_SERVER_KEY");
  int port = 0;
};

TEST_F(TilvaneServerProgramTest, HelpNamesThePortTheServerKeyAndTheDevelopmentFlag) {
  // Built directly, not through Start, which would add a port and then wait for the server to
  // report one, while a help run is expected to print and exit.
  ServerProcess server(folder.Path(), {{"--help"}});
  EXPECT_EQ(server.WaitForExit(30s), 0);
  const std::string help = server.Output();
  for (const char* part : {"--port N", "(default 7350)", "--data-dir DIR", "--content-dir DIR", "--development",
                           "primaryServerKey", "TILVANE_NAKAMA_SERVER_KEY", "serverHeaderTimeoutSeconds",
                           "serverIdleTimeoutSeconds", "TILVANE_SERVER_HTTP_KEY"})
    EXPECT_NE(help.find(part), std::string::npos) << part;
}

// Clients that connect and send nothing, more of them than the server has descriptors (64): the server
// must neither spin nor wedge, and once they leave, a new client is served at once. Over the cap, a
// client is told no (`refusals`).
void TilvaneServerProgramTest::SilentClientsNeitherSpinNorWedge(std::map<std::string, std::string> environment,
                                                                bool refusals) {
  auto server = Start({{}, std::move(environment), 64});
  ASSERT_NE(port, 0);
  std::vector<std::unique_ptr<RawConnection>> silent;
  for (int i = 0; i < 100; ++i) silent.push_back(std::make_unique<RawConnection>(port));
  // Lets the burst of connects settle before the baseline is taken, so the work of accepting them
  // isn't counted as spinning.
  std::this_thread::sleep_for(300ms);
  const double cpuBefore = server->CpuSeconds();
  std::this_thread::sleep_for(1s);
  // The window is one second, so 0.3 means under a third of one core; a busy loop would use close
  // to a full second.
  EXPECT_LT(server->CpuSeconds() - cpuBefore, 0.3) << "the server spins";
  int refused = 0;
  for (auto& connection : silent) {
    // The short wait is per connection, so going through 100 silent ones takes about a second at
    // most. A connection that yields no answer isn't counted as refused.
    const auto answer = connection->ReadUntilClosed(10ms);
    if (answer && answer->starts_with("HTTP/1.1 503") &&
        answer->find("The server is at its limit of open connections") != std::string::npos)
      ++refused;
  }
  // At least 50 refusals out of 100 clients means the server held on to no more than half of them.
  if (refusals) EXPECT_GE(refused, 50) << "a silent client over the cap is told no";
  else EXPECT_EQ(refused, 0);
  // Destroying the connections is how the clients leave. The clock starts only afterwards, so the
  // time spent closing 100 sockets doesn't count against the server.
  silent.clear();
  const auto leftAt = Clock::now();
  const backend::HttpReply reply = Post("/v2/account/authenticate/custom", {{"id", "Guest-after-the-silent-ones"}});
  EXPECT_EQ(reply.Status, 200);
  EXPECT_LT(Clock::now() - leftAt, 1s) << "served within a second of the slow clients leaving";
  server->Signal(SIGTERM);
  EXPECT_EQ(server->WaitForExit(10s), 0) << server->Errors();
}

TEST_F(TilvaneServerProgramTest, UnderALowFileLimitSilentClientsOverTheCapAreRefused) {
  SilentClientsNeitherSpinNorWedge({}, true);  // the cap from the open-file limit
}

// With the cap at 1000, the 64 descriptors run out first. The server then has no descriptor left
// to accept a client and tell it no, so no 503 is expected and the helper is called with
// `refusals` false.
TEST_F(TilvaneServerProgramTest, OutOfDescriptorsAcceptingBacksOffAndResumes) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "out of descriptors, the address and undefined-behaviour sanitizers' runtime fails (it needs "
                  "pipes of its own); the thread-sanitizer run covers this";
#endif
  SilentClientsNeitherSpinNorWedge({{"TILVANE_SERVER_MAX_CONNECTIONS", "1000"}}, false);  // a cap above the limit
}

TEST_F(TilvaneServerProgramTest, SigtermEndsTheServerWithWebSocketClientsConnected) {
  auto server = Start({});
  ASSERT_NE(port, 0);
  RawWebSocket first(port, SignIn(port, serverKey, "Guest-sigterm-first"));
  RawWebSocket second(port, SignIn(port, serverKey, "Guest-sigterm-second"));
  ASSERT_TRUE(first.Call({{"channel_join", {{"target", "lobby"}, {"type", 1}}}}));
  // Reads in its own thread, so the close frame is received while this thread waits for the
  // process to exit.
  std::thread reader([&] { second.ReadToEnd(); });
  const auto signalledAt = Clock::now();
  server->Signal(SIGTERM);
  const auto status = server->WaitForExit(5s);
  EXPECT_EQ(status, 0);
  EXPECT_LT(Clock::now() - signalledAt, 1500ms);
  // If the server hangs, `status` is empty and the reader could block for ever, so the socket is
  // aborted before the join. The checks above are EXPECTs for the same reason: an ASSERT would
  // return with the thread still joinable, which terminates the program.
  if (!status) second.Abort();
  reader.join();
  EXPECT_TRUE(second.EndedByClose());
  EXPECT_EQ(second.CloseCode(), 1001) << "going away";
}

// The test identity's key ships with the game: a server that accepted its tokens would let anyone sign in
// as any Google account.
TEST_F(TilvaneServerProgramTest, TheGoogleSignInStandInIsAcceptedOnlyInDevelopment) {
  const std::string key = app::Settings::RequireString("backend", "googleTestIdentityKey", "TILVANE_GOOGLE_TEST_IDENTITY_KEY");
  // The time 600 seconds ahead keeps the token current through both runs, so a 401 comes from the
  // server's mode and not from an expired token.
  const std::string token = backend::TestIdentityGoogleSignIn::MakeToken(
      {"google-subject-1", "player@example.com", "Player"}, key, core::Clock::Current().UnixSeconds() + 600);
  struct Case {
    std::vector<std::string> arguments;
    int status;
    bool notice;
  } cases[] = {{{}, 401, false}, {{"--development"}, 200, true}};
  // Both servers use the same data directory, so the first has to exit before the second starts.
  // Each Start also replaces `port`.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.notice ? "development" : "production");
    auto server = Start({c.arguments});
    ASSERT_NE(port, 0);
    EXPECT_EQ(Post("/v2/account/authenticate/google", {{"token", token}}).Status, c.status);
    server->Signal(SIGTERM);
    EXPECT_EQ(server->WaitForExit(10s), 0);
    // Looked up only after the exit, when the child can write nothing more. The notice has to be
    // present in development and absent otherwise.
    EXPECT_EQ(server->Errors().find("development mode") != std::string::npos, c.notice) << server->Errors();
  }
}

}  // namespace
}  // namespace tilvane::server_host::test
