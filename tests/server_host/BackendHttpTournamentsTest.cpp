/*
 * Takes one tournament through its life over loopback HTTP: two players sign in, a game function
 * makes the tournament, both join and write scores, and the records are read back by page and
 * around one owner. Every client call is a task that is completed by running harness frames while
 * the server answers. The steps build on each other, since the later ranks and counts depend on
 * the joins and scores before them.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/async/Scheduler.h"
#include "platform/backend/ApiResponseException.h"
#include "platform/backend/EmbeddedBackend.h"
#include "platform/backend/WireClient.h"
#include "server/functions/GameServerFunctions.h"
#include "server_host/BackendHttpServer.h"
#include "support/HarnessTest.h"

namespace tilvane::server_host {
namespace {

constexpr const char* kServerKey = "test-server-key";

class BackendHttpTournamentsTest : public testing::HarnessTest {
 protected:
  BackendHttpTournamentsTest() {
    async::Scheduler::Main().Reset();
    backend::EmbeddedBackend::Options options;
    options.databaseFile = harness.DataDir() / "server.db";
    embedded = std::make_unique<backend::EmbeddedBackend>(options);
    server::GameServerFunctions::Install(*embedded, harness.DataDir());
    // Port 0 asks the system for a free port, so the client can be built only after the server.
    server = std::make_unique<BackendHttpServer>(*embedded, kServerKey, "127.0.0.1", 0);
    client = std::make_unique<backend::WireClient>(backend::ServerAddress{"http", "127.0.0.1", server->Port()},
                                                   kServerKey, 5.0);
  }
  ~BackendHttpTournamentsTest() override {
    async::Scheduler::Main().Reset();
    server->Stop();
  }
  template <class T>
  decltype(auto) Await(async::Task<T>& task) {
    // Sleeps between frames because the answer comes over a real connection; gives up after at
    // least five seconds.
    for (int i = 0; i < 5000 && !task.IsCompleted(); ++i) {
      harness.Frame();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(task.IsCompleted());
    return task.Result();
  }

  // Declared before the server so that it is destroyed after it.
  std::unique_ptr<backend::EmbeddedBackend> embedded;
  std::unique_ptr<BackendHttpServer> server;
  std::unique_ptr<backend::WireClient> client;
};

TEST_F(BackendHttpTournamentsTest, AnEventJoinsWritesAndReadsItsTournamentOverTheWire) {
  auto signInA = client->AuthenticateCustomAsync("Guest-1111111111111111", "", true);
  auto signInB = client->AuthenticateCustomAsync("Guest-2222222222222222", "", true);
  const backend::Session a = Await(signInA);
  const backend::Session b = Await(signInB);
  const std::int64_t now = core::Clock::Current().UnixSeconds();
  // The window opens five seconds in the past and closes in an hour, so the tournament is already
  // running when the scores are written.
  const std::string request = R"({"id":"LQ_12_2_","category":5,"max_size":10,"start_time":)" +
                              std::to_string(now - 5) + R"(,"end_time":)" + std::to_string(now + 3600) + "}";
  auto vacancy = client->RpcAsync(a, "createtournamentwhenhasvacancy", request);
  const std::string id = Await(vacancy).Payload;
  // The given id is only a prefix: the first tournament made from it gets the number 0 at its end.
  ASSERT_EQ(id, "LQ_12_2_0");

  for (const backend::Session* s : {&a, &b}) {
    auto join = client->JoinTournamentAsync(*s, id);
    Await(join);
  }
  auto writeA = client->WriteTournamentRecordAsync(a, id, 7, 1, R"({"nickname":"Ann"})");
  EXPECT_EQ(Await(writeA).Score, 7);
  auto writeB = client->WriteTournamentRecordAsync(b, id, 9, 0, "");
  const backend::LeaderboardRecord recordB = Await(writeB);
  EXPECT_EQ(recordB.OwnerId, b.UserId);
  // 9 beats A's earlier 7, so the second writer ranks first.
  EXPECT_EQ(recordB.Rank, 1);

  // The bounds 4 and 6 enclose the tournament's category 5.
  auto listed = client->ListTournamentsAsync(a, 4, 6, std::nullopt, std::nullopt, 100, "");
  const auto tournaments = Await(listed);
  ASSERT_EQ(tournaments.Tournaments.size(), 1u);
  EXPECT_EQ(tournaments.Tournaments[0].Size, 2);
  EXPECT_TRUE(tournaments.Tournaments[0].JoinRequired);

  // A page of one record forces a cursor, which the next call passes on to reach rank 2.
  auto top = client->ListTournamentRecordsAsync(a, id, {}, 1, "");
  const auto first = Await(top);
  ASSERT_EQ(first.Records.size(), 1u);
  EXPECT_EQ(first.Records[0].OwnerId, b.UserId);
  ASSERT_FALSE(first.NextCursor.empty());
  auto next = client->ListTournamentRecordsAsync(a, id, {}, 1, first.NextCursor);
  const auto second = Await(next);
  ASSERT_EQ(second.Records.size(), 1u);
  EXPECT_EQ(second.Records[0].Metadata, R"({"nickname":"Ann"})");
  EXPECT_EQ(second.Records[0].Rank, 2);

  // Room for four records, but only two exist; the owner's own record also comes back separately.
  auto around = client->ListTournamentRecordsAroundOwnerAsync(a, id, a.UserId, 4, "");
  const auto window = Await(around);
  EXPECT_EQ(window.Records.size(), 2u);
  ASSERT_EQ(window.OwnerRecords.size(), 1u);
  EXPECT_EQ(window.OwnerRecords[0].OwnerId, a.UserId);

  auto unknown = client->JoinTournamentAsync(a, "no/such");
  for (int i = 0; i < 5000 && !unknown.IsCompleted(); ++i) {
    harness.Frame();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  try {
    unknown.Result();
    // Reached only when the join did not throw.
    ADD_FAILURE() << "an unknown tournament is refused";
  } catch (const backend::ApiResponseException& e) {
    EXPECT_EQ(e.StatusCode, 404);
  }
}

}  // namespace
}  // namespace tilvane::server_host
