/*
 * Runs the backend's HTTP server on loopback inside the test process and checks what clients see
 * through the wire client, single HTTP requests and bare sockets. The fixture installs the game
 * functions on an embedded backend, starts a server over it and keeps its address; a test may
 * start a second server on the same backend and turn the helpers towards it. Wire client calls are
 * tasks that finish while harness frames run, so they are awaited by running frames, whereas
 * single requests return their reply directly. Deadline, flood and shutdown tests add threads of
 * their own.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <mutex>
#include <thread>

#include "platform/async/Scheduler.h"
#include "platform/backend/ApiResponseException.h"
#include "platform/backend/EmbeddedBackend.h"
#include "platform/backend/HttpTransport.h"
#include "platform/backend/ISocket.h"
#include "platform/backend/WireClient.h"
#include "platform/backend/WireJson.h"
#include "platform/crypto/Base64.h"
#include "platform/json/Json.h"
#include "platform/json/JsonUtility.h"
#include "server/functions/GameServerFunctions.h"
#include "RawClients.h"
#include "server_host/BackendHttpServer.h"
#include "support/HarnessTest.h"

namespace tilvane::server_host {
namespace {

using namespace std::chrono_literals;
using test::RawConnection;
using test::RawWebSocket;
using SteadyClock = std::chrono::steady_clock;

constexpr const char* kServerKey = "test-server-key";

class BackendHttpServerTest : public testing::HarnessTest {
 protected:
  // Order matters here: the game functions are installed before the server starts, so that the
  // first request already finds them, and the address is filled in last because the port is known
  // only once the server exists.
  BackendHttpServerTest() {
    // Main() is one scheduler shared by the whole process. It is reset at both ends of a test so
    // that work queued by one does not run in the next.
    async::Scheduler::Main().Reset();
    backend::EmbeddedBackend::Options options;
    options.databaseFile = harness.DataDir() / "server.db";
    backend = std::make_unique<backend::EmbeddedBackend>(options);
    server::GameServerFunctions::Install(*backend, harness.DataDir());
    // Port 0 lets the system pick a free port, so test runs side by side do not collide; Port()
    // then tells which one it was.
    server = std::make_unique<BackendHttpServer>(*backend, kServerKey, "127.0.0.1", 0);
    address = {"http", "127.0.0.1", server->Port()};
  }
  ~BackendHttpServerTest() override {
    async::Scheduler::Main().Reset();
    server->Stop();
  }

  // Reads the address at the time of the call. A test that uses Serve must therefore call it
  // before NewClient, or the client talks to the fixture's first server.
  std::unique_ptr<backend::WireClient> NewClient() {
    return std::make_unique<backend::WireClient>(address, kServerKey, 5.0);
  }
  // Runs frames, with real time passing for the network, until the task ends.
  template <class T>
  decltype(auto) Await(async::Task<T>& task) {
    // Up to 5000 turns with a sleep of at least 1 ms each, so a stuck task is given up after five
    // seconds or a little more. A finished task leaves the loop at once.
    for (int i = 0; i < 5000 && !task.IsCompleted(); ++i) {
      harness.Frame();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // An ASSERT cannot stand here, since those macros return nothing and this function returns a
    // value.
    EXPECT_TRUE(task.IsCompleted());
    return task.Result();
  }
  // The condition runs on the test thread, once before each frame and once more for the result. A
  // condition that reads data written by a callback has to take the lock itself.
  bool WaitFor(const std::function<bool()>& done) {
    for (int i = 0; i < 5000 && !done(); ++i) {
      harness.Frame();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  }
  // Starts another server over the same backend and points the shared address at it, so SignIn,
  // Raw and NewClient reach the new one from then on. The caller owns it and must keep it for as
  // long as those helpers are used; the fixture's own server goes on running on its own port.
  std::unique_ptr<BackendHttpServer> Serve(BackendHttpServer::Options options) {
    auto made = std::make_unique<BackendHttpServer>(*backend, kServerKey, std::move(options));
    address.Port = made->Port();
    return made;
  }
  // The text returned is the bare session token: callers pass it to Bearer, to a RawWebSocket or
  // into a session rebuilt from JSON.
  std::string SignIn(const std::string& customId) { return test::SignIn(address.Port, kServerKey, customId); }
  std::string Bearer(const std::string& token) { return "Bearer " + token; }
  // HTTP Basic credentials with the server key as the user name and nothing after the colon, so
  // "test-server-key:" is what gets encoded.
  std::string ServerKey() { return "Basic " + crypto::Base64::Encode(std::string(kServerKey) + ":"); }

  // One request with no client logic around it, for bodies and headers that WireClient would not
  // build. It runs no frames and hands back an error status in the reply, so 400 or 404 can be
  // compared like any other value.
  backend::HttpReply Raw(const std::string& method, const std::string& target, const std::string& body,
                         const std::string& authorization) {
    backend::HttpRequest request;
    request.Method = method;
    request.Target = target;
    request.Body = body;
    request.Authorization = authorization;
    return backend::HttpTransport::Send(address, request, 5.0, 1 << 20, "test");
  }
  // Turns the outcome of a call into a number: the status carried by an ApiResponseException, or
  // 200 when the result comes back normally. Any other exception passes through and fails the
  // test.
  template <class T>
  int StatusOf(async::Task<T>& task) {
    for (int i = 0; i < 5000 && !task.IsCompleted(); ++i) {
      harness.Frame();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    try {
      (void)task.Result();
    } catch (const backend::ApiResponseException& e) {
      return e.StatusCode;
    }
    return 200;
  }

  // Members are destroyed in reverse order, so the server, which was built on this backend, goes
  // before it. Keep the backend declared first.
  std::unique_ptr<backend::EmbeddedBackend> backend;
  std::unique_ptr<BackendHttpServer> server;
  backend::ServerAddress address;
};

// The whole path of a direct message: two sign-ins, two sockets, a join from each side, then one
// message sent by A and seen by B.
TEST_F(BackendHttpServerTest, TwoPlayersAreTwoUsersAndADirectMessageReachesTheOthersSocket) {
  auto clientA = NewClient();
  auto clientB = NewClient();
  auto signInA = clientA->AuthenticateCustomAsync("Guest-1111111111111111", "", true);
  auto signInB = clientB->AuthenticateCustomAsync("Guest-2222222222222222", "", true);
  const backend::Session a = Await(signInA);
  const backend::Session b = Await(signInB);
  EXPECT_NE(a.UserId, b.UserId);
  EXPECT_TRUE(a.Created);

  auto socketA = clientA->NewSocket();
  auto socketB = clientB->NewSocket();
  // Guards the list, which the message handler fills and the test body reads; the two need not be
  // on the same thread.
  std::mutex mutex;
  std::vector<std::string> received;
  // Attached before the socket connects, so no message can arrive ahead of its handler.
  socketB->ReceivedChannelMessage.Add([&](const backend::ChannelMessage& m) {
    std::lock_guard lock(mutex);
    received.push_back(m.SenderId + " " + m.Content);
  });
  auto connectA = socketA->ConnectAsync(a, true, 5);
  auto connectB = socketB->ConnectAsync(b, true, 5);
  Await(connectA);
  Await(connectB);
  // The target of a direct message channel is the other user's id. The two joins name different
  // targets and must still end in the same channel, which the comparison of ids below checks.
  auto joinB = socketB->JoinChatAsync(a.UserId, backend::ChannelType::DirectMessage, true, false);
  auto joinA = socketA->JoinChatAsync(b.UserId, backend::ChannelType::DirectMessage, true, false);
  const backend::Channel channelB = Await(joinB);
  const backend::Channel channelA = Await(joinA);
  EXPECT_EQ(channelA.Id, channelB.Id);
  auto send = socketA->WriteChatMessageAsync(channelA.Id, R"({"text":"hello"})");
  Await(send);
  EXPECT_TRUE(WaitFor([&] {
    std::lock_guard lock(mutex);
    return !received.empty();
  }));
  std::lock_guard lock(mutex);
  // Comparing the whole list also catches a message delivered twice, and putting the sender in the
  // text checks who it came from.
  EXPECT_EQ(received, (std::vector<std::string>{a.UserId + R"( {"text":"hello"})"}));
}

// One client serves both users, because identity travels with the session given to each call and
// not with the client.
TEST_F(BackendHttpServerTest, OverTheWireAUserStillSeesOnlyItsOwnObjects) {
  auto client = NewClient();
  auto signInA = client->AuthenticateCustomAsync("Guest-1111111111111111", "", true);
  auto signInB = client->AuthenticateCustomAsync("Guest-2222222222222222", "", true);
  const backend::Session a = Await(signInA);
  const backend::Session b = Await(signInB);
  auto write = client->WriteStorageObjectsAsync(b, {{"Client", "ResourcesData", R"({"coins":5})", "", 1, 1}});
  Await(write);
  // Asks for B's object with A's session. The expected answer is an empty list and not an error,
  // so the caller learns nothing about whether the object exists.
  auto stolen = client->ReadStorageObjectsAsync(a, {{"Client", "ResourcesData", b.UserId}});
  EXPECT_TRUE(Await(stolen).empty());
  auto own = client->ReadStorageObjectsAsync(b, {{"Client", "ResourcesData", b.UserId}});
  ASSERT_EQ(Await(own).size(), 1u);

  // A calls the function but names B in the payload. The call reports success, so only the two
  // metadata checks below show that the caller's own record changed and B's stayed "{}".
  auto rpc = client->RpcAsync(a, "changeusermetadata",
                              R"({"user_id":")" + b.UserId + R"(","avatar_url":"","metadata":{"displayName":"M"}})");
  EXPECT_EQ(Await(rpc).Payload, R"({"success":true,"code":""})");
  auto users = client->GetUsersAsync(a, {a.UserId, b.UserId}, {});
  const auto found = Await(users);
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0].Metadata, R"({"displayName":"M"})");
  EXPECT_EQ(found[1].Metadata, "{}");

  // Two hours and one second on the harness clock, with no real waiting. The session that was
  // accepted just above is now refused.
  harness.Clock().AdvanceSeconds(7201);
  auto expired = client->RpcAsync(a, "servertime", std::nullopt);
  EXPECT_EQ(StatusOf(expired), 401);
}

// Table of malformed or unauthorised requests. Each row expects an exact status and message, and
// every reply body must be a JSON object, the 404 included.
TEST_F(BackendHttpServerTest, BadRequestsGetAClearJsonError) {
  const std::string key = "Basic " + crypto::Base64::Encode(std::string(kServerKey) + ":");
  struct Case {
    const char* name;
    std::string method, target, body, authorization;
    int status;
    const char* message;
  } cases[] = {
      {"truncated JSON", "POST", "/v2/account/authenticate/custom", R"({"id":)", key, 400,
       "/v2/account/authenticate/custom: the body is not a JSON object"},
      {"id of the wrong type", "POST", "/v2/account/authenticate/custom", R"({"id":5})", key, 400,
       "/v2/account/authenticate/custom: field \"id\" is not text"},
      {"wrong server key", "POST", "/v2/account/authenticate/custom", R"({"id":"abcdefgh"})", "Basic eDo=", 401,
       "Server key invalid"},
      {"no token", "POST", "/v2/rpc/servertime", R"("")", "", 401, "Auth token required"},
      {"bad flag", "POST", "/v2/account/authenticate/custom?create=maybe", R"({"id":"abcdefgh"})", key, 400,
       "Query parameter \"create\" must be true or false"},
      {"unknown path", "GET", "/v3/anything", "", key, 404, "Not found"},
  };
  for (const Case& c : cases) {
    // Names the row in any failure reported inside the loop.
    SCOPED_TRACE(c.name);
    const backend::HttpReply reply = Raw(c.method, c.target, c.body, c.authorization);
    EXPECT_EQ(reply.Status, c.status);
    const std::optional<json::Json> body = json::Parse(reply.Body);
    // Has to be an ASSERT, as the next line dereferences the parsed body.
    ASSERT_TRUE(body && body->is_object()) << reply.Body;
    EXPECT_EQ(json::GetString(*body, "message"), c.message);
  }
  // A body of 64 MiB, that is 67,108,864 spaces. The token is no real one either, yet 413 is
  // expected and not 401: size is judged before the session.
  const backend::HttpReply huge = Raw("PUT", "/v2/storage", std::string(64 * 1024 * 1024, ' '), "Bearer x");
  EXPECT_EQ(huge.Status, 413);
}

// A new connection has the header deadline for its first request, a kept-alive one the idle deadline for
// its next: a client that sends nothing, or a header a byte at a time, is closed all the same.
TEST_F(BackendHttpServerTest, SilentAndSlowClientsAreClosedAtTheirDeadlines) {
  BackendHttpServer::Options options;
  // The two limits differ so that the elapsed time tells which one closed a connection.
  options.headerTimeout = 300ms;
  options.idleTimeout = 600ms;
  auto served = Serve(options);
  RawConnection silent(address.Port);
  RawConnection trickling(address.Port);
  RawConnection keptAlive(address.Port);
  // A complete request, so this connection leaves the header phase, gets its 404 and then waits
  // under the idle deadline.
  keptAlive.Send("GET /v3/anything HTTP/1.1\r\nHost: x\r\n\r\n");
  const auto start = SteadyClock::now();
  std::atomic<bool> trickled{false};
  std::thread slow([&] {
    // 60 bytes at 50 ms each need about three seconds, ten times the header limit. At 300 ms only
    // some six bytes have gone out, so a limit that restarted with each byte would let the whole
    // header through.
    const std::string header = "GET /v2/account HTTP/1.1\r\nHost: x\r\nX-Padding: 0123456789\r\n\r\n";
    // Sending to a connection the server has closed may throw. That is the expected end of this
    // thread, and an exception leaving a thread would terminate the process.
    try {
      for (char c : header) {
        trickling.Send(std::string(1, c));
        std::this_thread::sleep_for(50ms);
      }
      trickled = true;
    } catch (const std::exception&) {
    }
  });
  EXPECT_TRUE(silent.IsClosedWithin(3s));
  const auto answer = keptAlive.ReadUntilClosed(3s);
  ASSERT_TRUE(answer.has_value()) << "the kept-alive connection is closed once idle";
  EXPECT_TRUE(answer->starts_with("HTTP/1.1 404")) << "after its answer";
  EXPECT_GE(SteadyClock::now() - start, 600ms) << "the idle deadline, not the header's";
  EXPECT_TRUE(trickling.IsClosedWithin(3s));
  // Joined before the flag is read, so the flag is final by then.
  slow.join();
  EXPECT_FALSE(trickled) << "a header sent a byte at a time does not outlive its deadline";
  // Polled, because the server may finish its own bookkeeping a little after the client sees the
  // connection close.
  EXPECT_TRUE(WaitFor([&] { return served->OpenConnections() == 0; }));
}

// One member stops reading while three others flood the room and eight more join and leave: the senders
// never wait for it, and it is dropped with the close code for a full queue.
TEST_F(BackendHttpServerTest, AFloodedRoomNeitherWaitsOnNorKeepsAMemberThatStopsReading) {
  BackendHttpServer::Options options;
  // Limit of 2 MiB for what may wait for one member; the flood below has to exceed it.
  options.maxQueuedBytes = 2 * 1024 * 1024;
  auto served = Serve(options);
  const json::Json join = {{"channel_join", {{"target", "flood"}, {"type", 1}}}};
  std::string slowUser;
  const std::string slowToken = SignIn("Guest-slow-reader-0000");
  // Joins the room and then reads nothing more until ReadToEnd near the end of the test, so the
  // messages pile up for it.
  RawWebSocket slow(address.Port, slowToken, 4096);
  ASSERT_TRUE(slow.Call(join));
  {
    // SignIn gives only a token, so a session is rebuilt from it to ask for the account. The user
    // id is needed later to watch whether this member is still online.
    auto account = NewClient()->GetAccountAsync(backend::wire::ReadSession(backend::wire::Reader(
        json::Json{{"token", slowToken}}, "test", backend::wire::Side::Client)));
    slowUser = Await(account).User.Id;
  }
  std::vector<std::unique_ptr<RawWebSocket>> flooders, churners;
  for (int i = 0; i < 3; ++i)
    flooders.push_back(std::make_unique<RawWebSocket>(address.Port, SignIn("Guest-flooder-" + std::to_string(i) + "000")));
  for (int i = 0; i < 8; ++i)
    churners.push_back(std::make_unique<RawWebSocket>(address.Port, SignIn("Guest-churner-" + std::to_string(i) + "000")));
  // More than the kernel buffers between the server and the member that stopped reading.
  const std::string content = json::Dump(json::Json{{"text", std::string(24 * 1024, 'x')}});
  // Declared after the sockets, so the futures go first at scope end. Those from std::async wait
  // for their task when destroyed, and the tasks use the sockets through raw pointers.
  std::vector<std::future<bool>> work;
  // Three senders with 120 messages of 24 KiB text each make 360 messages, or about 8.4 MiB for
  // every member, against the 2 MiB limit.
  for (auto& flooder : flooders)
    work.push_back(std::async(std::launch::async, [&, socket = flooder.get()] {
      auto joined = socket->Call(join);
      if (!joined || joined->contains("error")) return false;
      const std::string channel = json::GetString((*joined)["channel"], "id");
      for (int i = 0; i < 120; ++i) {
        // Waits for the acknowledgement before the next message, so a server that held a sender
        // back for the slow member would show as a flooder that does not finish.
        auto ack = socket->Call({{"channel_message_send", {{"channel_id", channel}, {"content", content}}}});
        if (!ack || !ack->contains("channel_message_ack")) return false;
      }
      return true;
    }));
  // Eight members with 20 rounds each change the membership 320 times while the messages are being
  // handed out.
  for (auto& churner : churners)
    work.push_back(std::async(std::launch::async, [&, socket = churner.get()] {
      for (int i = 0; i < 20; ++i) {
        auto joined = socket->Call(join);
        if (!joined || !joined->contains("channel")) return false;
        // Leaves by the channel id from the join just answered, not by the room name.
        if (!socket->Call({{"channel_leave", {{"channel_id", json::GetString((*joined)["channel"], "id")}}}})) return false;
      }
      return true;
    }));
  // As soon as it is dropped, the member reads again: what the kernel held, then the close frame.
  const auto deadline = SteadyClock::now() + 60s;
  const std::string observer = SignIn("Guest-observer-0000");
  bool dropped = false;
  // Presence is asked of the backend directly, as another user, so the poll puts no load on the
  // server under test. One id is requested, hence front().
  while (!dropped && SteadyClock::now() < deadline) {
    dropped = !backend->GetUsers(observer, {slowUser}, {}).front().Online;
    std::this_thread::sleep_for(5ms);
  }
  EXPECT_TRUE(dropped) << "the member that stopped reading is dropped";
  // Without a drop there may be no end of stream to read, so the test ends the connection itself
  // before reading on.
  if (!dropped) slow.Abort();
  slow.ReadToEnd();
  // The tasks share the one deadline. If any is late, every socket is aborted so that blocked
  // calls return, and the loop stops after a single failure; get() below then collects each task.
  for (auto& done : work)
    if (done.wait_until(deadline) != std::future_status::ready) {
      ADD_FAILURE() << "a sender waited on the member that stopped reading";
      for (auto& socket : flooders) socket->Abort();
      for (auto& socket : churners) socket->Abort();
      break;
    }
  for (auto& done : work) EXPECT_TRUE(done.get());
  EXPECT_TRUE(slow.EndedByClose());
  EXPECT_EQ(slow.CloseCode(), 1008) << "policy violation: its queue was full";
}

// Four kinds of connection are open when Stop is called: a socket in a room that nobody reads, a
// socket being read, one that has sent nothing and one kept alive after an answer.
TEST_F(BackendHttpServerTest, StopEndsEveryConnectionWithinASecond) {
  auto served = Serve({});
  RawWebSocket first(address.Port, SignIn("Guest-stop-first-000"));
  RawWebSocket second(address.Port, SignIn("Guest-stop-second-00"));
  ASSERT_TRUE(first.Call({{"channel_join", {{"target", "lobby"}, {"type", 1}}}}));
  RawConnection silent(address.Port);
  RawConnection keptAlive(address.Port);
  keptAlive.Send("GET /v3/anything HTTP/1.1\r\nHost: x\r\n\r\n");
  // The close frame is seen only by a client that is reading, so the second socket reads on its
  // own thread while Stop runs.
  std::thread reader([&] { second.ReadToEnd(); });
  const auto start = SteadyClock::now();
  // Runs beside the test so that a Stop that hangs becomes a failure. The wait allows 3 s although
  // the limit is 1 s, which separates a slow stop from a stuck one.
  auto stopping = std::async(std::launch::async, [&] { served->Stop(); });
  const bool stopped = stopping.wait_for(3s) == std::future_status::ready;
  EXPECT_TRUE(stopped);
  EXPECT_LT(SteadyClock::now() - start, 1s);
  // Ends the sockets from the client side to let a stuck Stop return; otherwise the join, or the
  // future's destructor, could wait for good.
  if (!stopped) {
    first.Abort();
    second.Abort();
  }
  reader.join();
  EXPECT_EQ(second.CloseCode(), 1001) << "going away";
  EXPECT_TRUE(silent.IsClosedWithin(100ms));
  EXPECT_TRUE(keptAlive.IsClosedWithin(100ms));
}

TEST_F(BackendHttpServerTest, SessionVarsLogoutAndAccountDeletionOverTheWire) {
  auto client = NewClient();
  backend::Credential credential = backend::Credential::Custom("Guest-vars-over-wire");
  credential.Vars = {{"platform", "desktop"}};
  auto signIn = client->AuthenticateAsync(credential, "", true);
  const backend::Session session = Await(signIn);
  EXPECT_EQ(session.Vars, credential.Vars) << "carried in the token";

  // Logout carries both tokens, the refresh token in the body and the session token in the header,
  // and the next two checks expect each to be refused. No time has passed on the clock, so expiry
  // is not the cause.
  const backend::HttpReply logout = Raw("POST", "/v2/session/logout",
                                        json::Dump(json::Json{{"refresh_token", session.RefreshToken}}), Bearer(session.AuthToken));
  EXPECT_EQ(logout.Status, 200) << logout.Body;
  EXPECT_EQ(Raw("GET", "/v2/account", "", Bearer(session.AuthToken)).Status, 401);
  auto refresh = client->SessionRefreshAsync(session);
  EXPECT_EQ(StatusOf(refresh), 401) << "the refresh token went with it";

  const std::string other = SignIn("Guest-deleted-over-wire");
  EXPECT_EQ(Raw("DELETE", "/v2/account", "", Bearer(other)).Status, 200);
  EXPECT_EQ(Raw("GET", "/v2/account", "", Bearer(other)).Status, 401);
  // With create=false the sign-in may not make a new account, so 404 shows that the old one is
  // gone.
  EXPECT_EQ(Raw("POST", "/v2/account/authenticate/custom?create=false",
                json::Dump(json::Json{{"id", "Guest-deleted-over-wire"}}), ServerKey()).Status, 404);
}

TEST_F(BackendHttpServerTest, StorageRulesHoldOverTheWire) {
  auto client = NewClient();
  auto signInA = client->AuthenticateCustomAsync("Guest-storage-a-0000", "", true);
  auto signInB = client->AuthenticateCustomAsync("Guest-storage-b-0000", "", true);
  const backend::Session a = Await(signInA);
  const backend::Session b = Await(signInB);
  // 4294967298 is 2^32 + 2. Cut to 32 bits it would read as 2, the public permission used below,
  // so the range has to be checked before the number is narrowed.
  const backend::HttpReply wide = Raw(
      "PUT", "/v2/storage",
      R"({"objects":[{"collection":"team","key":"k","value":"{}","permission_read":4294967298}]})", Bearer(a.AuthToken));
  EXPECT_EQ(wide.Status, 400) << "a read permission that only wraps round to 2";
  auto write = client->WriteStorageObjectsAsync(a, {{"team", "card", R"({"n":1})", "", 2, 1}});
  // The version of the first write is kept on purpose: the second write replaces it, and the
  // delete that still names it must be refused with 409.
  const std::string version = Await(write).front().Version;
  auto listed = client->ListUsersStorageObjectsAsync(b, "team", "", 10, "");
  const auto list = Await(listed);
  ASSERT_EQ(list.Objects.size(), 1u) << "public objects, listed with no user id";
  EXPECT_EQ(list.Objects.front().UserId, a.UserId);
  auto moved = client->WriteStorageObjectsAsync(a, {{"team", "card", R"({"n":2})", "", 2, 1}});
  Await(moved);
  auto stale = client->DeleteStorageObjectsAsync(a, {{"team", "card", "", version}});
  EXPECT_EQ(StatusOf(stale), 409);
  auto read = client->ReadStorageObjectsAsync(a, {{"team", "card", a.UserId}});
  EXPECT_EQ(Await(read).size(), 1u) << "a stale delete leaves the object";
}

TEST_F(BackendHttpServerTest, ForceAssignCohortTakesTheHttpKeyFromTheServerOnly) {
  BackendHttpServer::Options options;
  options.httpKey = "test-http-key";
  auto served = Serve(options);
  const std::string token = SignIn("Guest-cohort-wire-00");
  auto client = NewClient();
  auto account = client->GetAccountAsync(backend::wire::ReadSession(
      backend::wire::Reader(json::Json{{"token", token}}, "test", backend::wire::Side::Client)));
  const std::string userId = Await(account).User.Id;
  // Dumped twice because the function takes its payload as a JSON string: the inner call makes the
  // object's text, the outer one quotes and escapes it.
  const std::string body = json::Dump(json::Json(json::Dump(json::Json{{"cohort", "C"}, {"user_id", userId}})));
  struct Case {
    const char* name;
    std::string query, authorization;
    int status;
  } cases[] = {
      {"the player's own session", "", Bearer(token), 403},
      {"a wrong HTTP key", "?http_key=guess", "", 401},
      {"the server's HTTP key", "?http_key=test-http-key", "", 200},
  };
  // The accepted row comes last, and the check after the loop relies on it: it sets the cohort
  // that the player then reads back.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The function name contains spaces, written as %20 in the path.
    const backend::HttpReply reply = Raw("POST", "/v2/rpc/force%20assign%20cohort" + c.query, body, c.authorization);
    EXPECT_EQ(reply.Status, c.status) << reply.Body;
  }
  const backend::HttpReply cohort = Raw("POST", "/v2/rpc/assign%20cohort", R"("{}")", Bearer(token));
  // The payload is text inside the JSON reply, so its quotes appear escaped in the raw body.
  EXPECT_NE(cohort.Body.find(R"(\"cohort\":\"C\")"), std::string::npos) << cohort.Body;
}

// The check sits in the constructor, so a refused address leaves no server object behind to stop.
TEST_F(BackendHttpServerTest, OnlyLoopbackAddressesAreServed) {
  EXPECT_THROW(BackendHttpServer(*backend, kServerKey, "0.0.0.0", 0), std::invalid_argument);
  EXPECT_THROW(BackendHttpServer(*backend, kServerKey, "192.0.2.1", 0), std::invalid_argument);
}

TEST_F(BackendHttpServerTest, TheContentFolderIsServedByPlainPathsOnly) {
  namespace fs = std::filesystem;
  // The content folder lies inside the data folder, which puts secret.txt exactly one step above
  // it, within reach of a path that climbs out.
  const fs::path content = harness.DataDir() / "content";
  fs::create_directories(content / "banners");
  // The stream is a temporary, closed at the end of the statement, so the bytes are on disk before
  // the server is asked for them.
  std::ofstream(content / "banners" / "spring_hud.png", std::ios::binary) << "not an image, only bytes";
  std::ofstream(harness.DataDir() / "secret.txt") << "outside";
  // A plain path inside the folder whose target lies outside it: checking the text of the path
  // alone would not catch this.
  fs::create_symlink(harness.DataDir() / "secret.txt", content / "banners" / "link.png");
  BackendHttpServer withContent(*backend, kServerKey, "127.0.0.1", 0, content);
  const backend::ServerAddress at{"http", "127.0.0.1", withContent.Port()};
  // A sender of its own, since Raw goes to the fixture's server, which has no content folder and
  // serves as the contrast at the end.
  const auto send = [&](const std::string& method, const std::string& target) {
    backend::HttpRequest request;
    request.Method = method;
    request.Target = target;
    return backend::HttpTransport::Send(at, request, 5.0, 1 << 20, "test");
  };
  // The query is not part of the file name: with "?v=2" the same file is found.
  const backend::HttpReply file = send("GET", "/content/banners/spring_hud.png?v=2");
  EXPECT_EQ(file.Status, 200);
  EXPECT_EQ(file.Body, "not an image, only bytes");
  // Climbing paths, a doubled slash, encoded dots, backslashes, a link, a folder and a missing
  // file all get the same 404, so the answer does not tell them apart.
  for (const char* target : {"/content/../secret.txt", "/content/banners/../../secret.txt", "/content//secret.txt",
                             "/content/banners/%2e%2e/spring_hud.png", "/content/banners\\..\\..\\secret.txt",
                             "/content/banners/link.png", "/content/banners", "/content/banners/missing.png"}) {
    SCOPED_TRACE(target);
    EXPECT_EQ(send("GET", target).Status, 404);
  }
  EXPECT_EQ(Raw("GET", "/content/banners/spring_hud.png", "", "").Status, 404) << "served only with a content folder";
  withContent.Stop();
}

}  // namespace
}  // namespace tilvane::server_host
