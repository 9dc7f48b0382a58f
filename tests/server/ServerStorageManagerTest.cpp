/*
 * Exercises reads and writes of storage documents against the embedded backend, counting what is
 * actually sent. A write first has to be allowed, then waits until ten seconds have passed since
 * the last send; meanwhile later writes of the same document join the waiting one. A flush
 * shortens that wait, and invalidating server writes drops it. Write results have three meanings:
 * true for stored, false for refused or dropped, and no value for merged into another write.
 */
#include <gtest/gtest.h>

#include "server/ServerStorageManager.h"
#include "ServerTestScope.h"

namespace tilvane::server::testing {
namespace {

using storage::PermissionType;
using storage::StorageItem;

class ServerStorageManagerTest : public ServerTest {
 protected:
  // Fills the connection state by hand instead of through SetAuthData, so an account may write
  // from the start.
  ServerStorageManagerTest() {
    Data().Client = run->client;
    session = NewUser("player-one");
    Data().Session = session;
    Data().IsAuthenticatedUser = true;
  }
  ServerData& Data() { return run->Data(); }
  ServerStorageManager& Storage() { return run->Get<ServerStorageManager>(); }
  backend::BackendFaults& Faults() { return run->client->Faults(); }
  int Sends() { return Faults().Calls("storage/write"); }
  static StorageItem Client(const std::string& key, const std::string& value) {
    return StorageItem("Client", key, value, PermissionType::Private);
  }
  // A throttled write that repeats on failure. The WhoMayWrite test passes true as the fourth
  // argument of Write where this passes false, and its writes do not wait.
  async::Task<std::optional<bool>> Mirror(const std::string& key, const std::string& value, bool syncInGuestMode = false) {
    return Storage().Write(Client(key, value), false, true, false, false, syncInGuestMode);
  }
  // Reads from the backend directly and not through run->client, so a fault set on the client does
  // not get in the way.
  std::string Stored(const std::string& key) {
    const auto objects = backend->ReadStorageObjects(session.AuthToken, {{"Client", key, session.UserId}});
    return objects.empty() ? std::string() : objects.front().Value;
  }

  backend::Session session;
};

// An account may write at any level. A guest needs level 20 or more and a write that syncs in
// guest mode; with neither kind of sign-in nothing is written. The lock refuses even an account.
TEST_F(ServerStorageManagerTest, WhoMayWrite) {
  struct Case {
    const char* name;
    bool user, guest;
    int level;
    bool syncInGuestMode, locked;
    bool written;
  } cases[] = {
      {"account", true, false, 1, false, false, true},
      {"guest at 20 syncing in guest mode", false, true, 20, true, false, true},
      {"guest at 19", false, true, 19, true, false, false},
      {"guest at 20 not syncing in guest mode", false, true, 20, false, false, false},
      {"no session kind", false, false, 50, true, false, false},
      {"locked account", true, false, 1, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Data().IsAuthenticatedUser = c.user;
    Data().IsAuthenticatedGuest = c.guest;
    Data().CurrentCoreGameLevel = c.level;
    Data().IsServerWriteLocked = c.locked;
    // The rows share one run, so sends are compared with the count before the row.
    const int before = Sends();
    auto write = Storage().Write(Client(c.name, R"({"v":1})"), false, true, true, false, c.syncInGuestMode);
    ASSERT_TRUE(write.IsCompleted());
    EXPECT_EQ(write.Result(), std::optional<bool>(c.written));
    EXPECT_EQ(Sends() - before, c.written ? 1 : 0) << "a refused write sends nothing";
  }
}

// First send at 0 s, second write at 2 s, merged write at 5 s. Nothing more is sent by 9.9 s, and
// by 10.1 s one send carries the later value, level 5.
TEST_F(ServerStorageManagerTest, WritesOfOneDocumentMergeAndAreSpacedTenSeconds) {
  auto first = Mirror("ResourcesData", R"({"coins":1})");
  ASSERT_TRUE(first.IsCompleted()) << "the process's first write is not throttled";
  EXPECT_EQ(first.Result(), std::optional<bool>(true));

  harness.RunFor(2);
  auto second = Mirror("CoreGameData", R"({"level":2})");
  harness.RunFor(3);
  auto merged = Mirror("CoreGameData", R"({"level":5})");
  // The merged call returns at once with no value; the outcome of the send is told only to the
  // write that was already waiting.
  ASSERT_TRUE(merged.IsCompleted());
  EXPECT_EQ(merged.Result(), std::nullopt) << "merged into the pending write";
  harness.RunFor(4.9);
  EXPECT_FALSE(second.IsCompleted()) << "not before 10 s after the first send";
  EXPECT_EQ(Sends(), 1);
  harness.RunFor(0.2);
  ASSERT_TRUE(second.IsCompleted());
  EXPECT_EQ(second.Result(), std::optional<bool>(true));
  EXPECT_EQ(Sends(), 2) << "one send for both writes";
  EXPECT_EQ(Stored("CoreGameData"), R"({"level":5})");
}

// The second write is made at 1 s and would wait until 10 s. The flush at 1.5 s has to free it by
// 2.5 s.
TEST_F(ServerStorageManagerTest, WriteAllNowFreesAWaitingWriteWithinASecond) {
  (void)Mirror("ResourcesData", R"({"coins":1})");
  harness.RunFor(1);
  auto waiting = Mirror("CoreGameData", R"({"level":2})");
  harness.RunFor(0.5);
  Storage().WriteAllNow();
  harness.RunFor(1.0);
  ASSERT_TRUE(waiting.IsCompleted());
  EXPECT_EQ(waiting.Result(), std::optional<bool>(true));
}

TEST_F(ServerStorageManagerTest, WriteAllNowAndWaitGivesUpAtItsTimeout) {
  (void)Mirror("ResourcesData", R"({"coins":1})");
  // Refused only after the first write has gone out, so the failure hits the waiting document
  // alone.
  Faults().Refuse("storage/write");
  auto pending = Mirror("CoreGameData", R"({"level":2})");
  auto flush = Storage().WriteAllNowAndWait(2);
  harness.RunFor(1.9);
  EXPECT_FALSE(flush.IsCompleted());
  harness.RunFor(0.2);
  ASSERT_TRUE(flush.IsCompleted());
  // The flush reports the timeout as false, but giving up does not cancel the write it was waiting
  // for.
  EXPECT_FALSE(flush.Result());
  EXPECT_FALSE(pending.IsCompleted()) << "a repeating write keeps retrying";

  Faults().Clear("storage/write");
  // With the fault gone a second flush succeeds well inside its 2 s, and the same pending write
  // completes with true.
  auto again = Storage().WriteAllNowAndWait(2);
  harness.RunFor(1.1);
  ASSERT_TRUE(again.IsCompleted());
  EXPECT_TRUE(again.Result());
  EXPECT_EQ(pending.Result(), std::optional<bool>(true));
}

// The write is accepted first and invalidated while it waits. 11 s is past the ten-second gap, so
// a write that was still valid would have been sent; instead it ends as false and the one send is
// the first write.
TEST_F(ServerStorageManagerTest, AMovedWriteTokenDropsThePendingWrite) {
  (void)Mirror("ResourcesData", R"({"coins":1})");
  auto pending = Mirror("CoreGameData", R"({"level":2})");
  Data().InvalidateServerWrites();
  harness.RunFor(11);
  ASSERT_TRUE(pending.IsCompleted());
  EXPECT_EQ(pending.Result(), std::optional<bool>(false));
  EXPECT_EQ(Sends(), 1);
  EXPECT_EQ(Stored("CoreGameData"), "");
}

TEST_F(ServerStorageManagerTest, ReadsOwnAndServerDocuments) {
  backend->SeedServerObject("config", "general_GooglePlay", R"({"promptLastSupportedVersionCode":3})");
  auto publicRead = Storage().ReadPublicData("general_GooglePlay", "config");
  ASSERT_TRUE(publicRead.IsCompleted());
  EXPECT_EQ(publicRead.Result().JsonValue, R"({"promptLastSupportedVersionCode":3})");
  EXPECT_EQ(publicRead.Result().ReadPermission, PermissionType::Public);

  // A missing document is not an error: the item comes back with the key that was asked for but
  // with the collection "default", not "config".
  auto missing = Storage().ReadPublicData("nothing", "config");
  ASSERT_TRUE(missing.IsCompleted());
  EXPECT_EQ(missing.Result().Collection, "default");
  EXPECT_EQ(missing.Result().Key, "nothing");
  EXPECT_EQ(missing.Result().JsonValue, "");

  Faults().Refuse("storage/read");
  // The attempts go on while the fault is set, so the read is still open after 2.5 s. It completes
  // within a second of the fault being cleared.
  auto retried = Storage().Read("general_GooglePlay", "config", "", true, true);
  harness.RunFor(2.5);
  EXPECT_FALSE(retried.IsCompleted()) << "reads retry every second";
  Faults().Clear("storage/read");
  harness.RunFor(1);
  ASSERT_TRUE(retried.IsCompleted());
  EXPECT_TRUE(retried.Result());
}

// The text passed last is the content a missing document is created with. The item handed to the
// callback comes from the second read, so it is what the server stored.
TEST_F(ServerStorageManagerTest, ReadPrivateDataCreatesAMissingDocumentAndHandsOnTheReadCopy) {
  std::optional<StorageItem> finished;
  auto read = Storage().ReadPrivateData("letters", "inbox", [&](StorageItem item) { finished = item; }, R"({"read":[]})");
  harness.RunFor(0.1);
  ASSERT_TRUE(finished);
  EXPECT_EQ(finished->JsonValue, R"({"read":[]})");
  EXPECT_EQ(Faults().Calls("storage/read"), 2) << "read, created, read back";
  EXPECT_EQ(Faults().Calls("storage/write"), 1);
}

}  // namespace
}  // namespace tilvane::server::testing
