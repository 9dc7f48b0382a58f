/*
 * Runs the embedded backend in process on a database file in the harness's data folder, with the
 * game's server functions installed, and checks who may do what. Each test starts with two
 * signed-in users, a and b. Calls carry a session's token, and a refusal is thrown as an
 * ApiResponseException, which StatusOf turns into a number to compare. Several tests have one user
 * reach for the other's data and then read it back as the owner. Where persistence matters, the
 * backend is destroyed and a new one is opened on the same file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "platform/backend/ApiResponseException.h"
#include "platform/backend/EmbeddedBackend.h"
#include "platform/core/Log.h"
#include "platform/json/Json.h"
#include "platform/json/JsonUtility.h"
#include "server/functions/GameServerFunctions.h"
#include "support/HarnessTest.h"

namespace tilvane::backend {
namespace {

class EmbeddedBackendTest : public testing::HarnessTest {
 protected:
  // The base class is built first, so its harness and data folder can already be used here. The
  // last argument of the sign-in lets it create the account; with false an unknown id is answered
  // with 404.
  EmbeddedBackendTest() {
    EmbeddedBackend::Options options;
    options.databaseFile = harness.DataDir() / "backend.db";
    backend = std::make_unique<EmbeddedBackend>(options);
    server::GameServerFunctions::Install(*backend, harness.DataDir());
    a = backend->AuthenticateCustom("Guest-aaaaaaaaaaaaaaaa", "", true);
    b = backend->AuthenticateCustom("Guest-bbbbbbbbbbbbbbbb", "", true);
  }
  // Only ApiResponseException becomes a status. Any other exception passes through and fails the
  // test, and a call that returns counts as 200.
  static int StatusOf(const std::function<void()>& call) {
    try {
      call();
    } catch (const ApiResponseException& e) {
      return e.StatusCode;
    }
    return 200;
  }
  // Reads any user's metadata with a's token. The user must exist, because front() on an empty
  // result is undefined.
  std::string Metadata(const std::string& userId) {
    return backend->GetUsers(a.AuthToken, {userId}, {}).front().Metadata;
  }

  std::unique_ptr<EmbeddedBackend> backend;
  Session a, b;
};

TEST_F(EmbeddedBackendTest, AUserNeverReadsOrWritesAnotherUsersPrivateObjects) {
  // A write lists collection, key, value, version, read permission and write permission. Read
  // permission 1 keeps the object to its owner, and 2 opens it to everyone.
  backend->WriteStorageObjects(b.AuthToken, {{"Client", "ResourcesData", R"({"coins":5})", "", 1, 1}});
  // Another user's private object yields an empty result, not an error, just as an absent one
  // does, so the caller cannot tell that it exists.
  EXPECT_TRUE(backend->ReadStorageObjects(a.AuthToken, {{"Client", "ResourcesData", b.UserId}}).empty());
  EXPECT_TRUE(backend->ListStorageObjects(a.AuthToken, "Client", b.UserId, 10, "").Objects.empty());
  // A write always lands in the writer's own storage, and a delete only removes the deleter's objects.
  backend->WriteStorageObjects(a.AuthToken, {{"Client", "ResourcesData", R"({"coins":999})", "", 1, 1}});
  // Names b as the owner while using a's token. The call does not throw, and b's value of 5 below
  // shows that neither this nor the write of 999 touched it.
  backend->DeleteStorageObjects(a.AuthToken, {{"Client", "ResourcesData", b.UserId}});
  const auto own = backend->ReadStorageObjects(b.AuthToken, {{"Client", "ResourcesData", b.UserId}});
  ASSERT_EQ(own.size(), 1u);
  EXPECT_EQ(own.front().Value, R"({"coins":5})");

  backend->WriteStorageObjects(b.AuthToken, {{"team", "general_data", R"({"name":"x"})", "", 2, 1}});
  EXPECT_EQ(backend->ReadStorageObjects(a.AuthToken, {{"team", "general_data", b.UserId}}).size(), 1u)
      << "public objects are readable by everyone";
}

TEST_F(EmbeddedBackendTest, StorageRulesByCase) {
  // The cases share one store and run in order. The first k5 write creates the object that makes
  // the next two conflict, and the first k6 write sets write permission 0, after which even its
  // owner is refused. Reordering them changes the expected statuses.
  struct Case {
    const char* name;
    StorageObjectWrite write;
    int status;
  } cases[] = {
      {"not JSON", {"Client", "k1", R"({"coins":)", "", 1, 1}, 400},
      {"not an object", {"Client", "k2", "[1,2]", "", 1, 1}, 400},
      {"read permission 3", {"Client", "k3", "{}", "", 3, 1}, 400},
      {"write permission 2", {"Client", "k4", "{}", "", 1, 2}, 400},
      {"only if absent, absent", {"Client", "k5", "{}", "*", 1, 1}, 200},
      {"only if absent, present", {"Client", "k5", "{}", "*", 1, 1}, 409},
      {"wrong version", {"Client", "k5", "{}", "not-the-version", 1, 1}, 409},
      {"server-only write", {"Client", "k6", "{}", "", 1, 0}, 200},
      {"over a server-only object", {"Client", "k6", "{}", "", 1, 1}, 403},
  };
  for (const Case& c : cases)
    EXPECT_EQ(StatusOf([&] { backend->WriteStorageObjects(a.AuthToken, {c.write}); }), c.status) << c.name;
}

TEST_F(EmbeddedBackendTest, MetadataChangesOnlyTheCallersUser) {
  // The payload names b, but the call is made with a's session, and the session decides whose
  // metadata changes. The reply still reports success and gives no hint that the id was passed
  // over.
  const std::string payload = json::Dump(json::Json{
      {"user_id", b.UserId}, {"avatar_url", "avatar-3"}, {"metadata", {{"displayName", "Mallory"}, {"stars", 40}}}});
  const RpcResult reply = backend->Rpc(a.AuthToken, "changeusermetadata", payload);
  EXPECT_EQ(reply.Payload, R"({"success":true,"code":""})");
  EXPECT_EQ(json::GetString(*json::Parse(Metadata(a.UserId)), "displayName"), "Mallory");
  EXPECT_EQ(Metadata(b.UserId), "{}");
}

TEST_F(EmbeddedBackendTest, DeleteAccountActsOnTheSessionsUser) {
  // Again b's id is sent with a's token: a is the one deleted, and b's account must still answer
  // afterwards.
  backend->Rpc(a.AuthToken, "delete account", R"({"user_id":")" + b.UserId + R"("})");
  EXPECT_EQ(StatusOf([&] { backend->GetAccount(a.AuthToken); }), 401) << "the deleted user's token is dead";
  EXPECT_EQ(backend->GetAccount(b.AuthToken).User.Id, b.UserId);
  backend->DeleteAccount(b.AuthToken);
  EXPECT_EQ(StatusOf([&] { backend->GetAccount(b.AuthToken); }), 401) << "and so by the account call";
}

// A player who could force its own cohort would pick its A/B test: only the server, or development, may.
TEST_F(EmbeddedBackendTest, ForceAssignCohortAnswersTheServerAndDevelopmentOnly) {
  EmbeddedBackend::Options options;
  options.databaseFile = harness.DataDir() / "development.db";
  options.development = true;
  // A second backend with its own database, so its user d is unknown to the first and the two hold
  // separate cohorts.
  EmbeddedBackend development(options);
  server::GameServerFunctions::Install(development, harness.DataDir());
  const Session d = development.AuthenticateCustom("Guest-dddddddddddddddd", "", true);
  const std::string forB = R"({"cohort":"C","user_id":")" + b.UserId + R"("})";
  struct Case {
    const char* name;
    std::function<RpcResult()> call;
    int status;
    // The backend and the user whose cohort is read back after the call. In the development case
    // the request names b, yet it is the caller d who must end up in cohort C.
    EmbeddedBackend* where;
    const Session* cohortOf;
  } cases[] = {
      {"a session of a production backend", [&] { return backend->Rpc(a.AuthToken, "force assign cohort", forB); },
       403, backend.get(), &b},
      {"the HTTP key, for the user named", [&] { return backend->RpcWithHttpKey("force assign cohort", forB); }, 200,
       backend.get(), &b},
      {"a session of a development backend, for itself",
       [&] { return development.Rpc(d.AuthToken, "force assign cohort", forB); }, 200, &development, &d},
  };
  // The order matters: the refused call has to come before the HTTP key one, which puts b in
  // cohort C. After the refusal b must still have no cohort, which "assign cohort" answers with
  // code 2.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string reply;
    EXPECT_EQ(StatusOf([&] { reply = c.call().Payload; }), c.status);
    const std::string cohort = c.where->Rpc(c.cohortOf->AuthToken, "assign cohort", R"({"version":1})").Payload;
    EXPECT_EQ(cohort, c.status == 200 ? R"({"cohort":"C","success":true,"code":""})" : R"({"success":false,"code":"2"})");
  }
  EXPECT_EQ(StatusOf([&] { backend->RpcWithHttpKey("delete account", "{}"); }), 400) << "no session, no user to delete";
}

TEST_F(EmbeddedBackendTest, SessionVarsRideInTheTokenToServerFunctions) {
  // Echoes the vars it is handed, so the replies below show what a server function sees, not
  // merely what the client's Session holds.
  backend->RegisterRpc("vars", [](const EmbeddedBackend::RpcContext& context, const std::string&) {
    return json::Dump(json::Json(context.Vars));
  });
  Credential credential = Credential::Custom("Guest-vvvvvvvvvvvvvvvv");
  credential.Vars = {{"platform", "desktop"}, {"build", "7"}};
  const Session signedIn = backend->Authenticate(credential, "", true);
  EXPECT_EQ(signedIn.Vars, credential.Vars);
  EXPECT_EQ(backend->Rpc(signedIn.AuthToken, "vars", "").Payload, R"({"build":"7","platform":"desktop"})");
  const Session refreshed = backend->SessionRefresh(signedIn.RefreshToken);
  EXPECT_EQ(backend->Rpc(refreshed.AuthToken, "vars", "").Payload, R"({"build":"7","platform":"desktop"})")
      << "a refresh keeps them";
  // New vars replace the whole set and are not merged: the platform entry is gone. The same
  // refresh token also served the call above, so a refresh does not use it up.
  const Session renewed = backend->SessionRefresh(signedIn.RefreshToken, {{"build", "8"}});
  EXPECT_EQ(backend->Rpc(renewed.AuthToken, "vars", "").Payload, R"({"build":"8"})") << "or takes new ones";
  // The value alone is as long as the limit, so the set goes over it once the name is counted.
  credential.Vars = {{"big", std::string(EmbeddedBackend::MaxSessionVarsBytes, 'x')}};
  EXPECT_EQ(StatusOf([&] { backend->Authenticate(credential, "", true); }), 400);
}

TEST_F(EmbeddedBackendTest, LogoutRevokesTheTokenItsRefreshTokenAndTheirSocket) {
  struct Sink final : IRealtimeSink {
    void OnNotification(const Notification&) override {}
    void OnChannelMessage(const ChannelMessage&) override {}
    void OnChannelPresence(const ChannelPresenceEvent&) override {}
    void OnClosed() override { ++closed; }
    int closed = 0;
  };
  // This session descends from a's sign-in, while the next one is a separate sign-in of the same
  // user. Logging out must end the first family of tokens and spare the second.
  const Session refreshed = backend->SessionRefresh(a.RefreshToken);
  const Session other = backend->AuthenticateCustom("Guest-aaaaaaaaaaaaaaaa", "", false);  // a second sign-in
  auto sink = std::make_shared<Sink>();
  // Opened with the refreshed token, which is not among those given to SessionLogout, so the
  // socket closes only if revocation follows the sign-in and not the single token.
  backend->ConnectSocket(refreshed.AuthToken, sink);
  backend->SessionLogout(a.AuthToken, "", a.RefreshToken);
  EXPECT_EQ(StatusOf([&] { backend->GetAccount(a.AuthToken); }), 401);
  EXPECT_EQ(StatusOf([&] { backend->GetAccount(refreshed.AuthToken); }), 401) << "refreshed from the same sign-in";
  EXPECT_EQ(StatusOf([&] { backend->SessionRefresh(a.RefreshToken); }), 401);
  EXPECT_EQ(sink->closed, 1);
  EXPECT_EQ(backend->GetAccount(other.AuthToken).User.Id, a.UserId) << "another sign-in of the user goes on";
  // Passes b's tokens from a's session. The call does not throw, and b's session must survive it.
  backend->SessionLogout(other.AuthToken, b.AuthToken, b.RefreshToken);
  EXPECT_EQ(backend->GetAccount(b.AuthToken).User.Id, b.UserId) << "no one logs out another user";
  backend.reset();  // revocations are kept with the database
  EmbeddedBackend::Options options;
  options.databaseFile = harness.DataDir() / "backend.db";
  backend = std::make_unique<EmbeddedBackend>(options);
  // This backend has never seen the logout, so the refusal can only come from what was stored in
  // the file.
  EXPECT_EQ(StatusOf([&] { backend->SessionRefresh(a.RefreshToken); }), 401);
}

TEST_F(EmbeddedBackendTest, ListingWithoutAUserIdGivesThePublicObjectsOfEveryOwner) {
  // Only t1 should be listed from this call: "mine" can be read by its owner alone, and the caller
  // below is b. On the next line t3 is left out because it lies in another collection.
  backend->WriteStorageObjects(a.AuthToken, {{"team", "t1", R"({"n":1})", "", 2, 1}, {"team", "mine", "{}", "", 1, 1}});
  backend->WriteStorageObjects(b.AuthToken, {{"team", "t2", R"({"n":2})", "", 2, 1}, {"other", "t3", "{}", "", 2, 1}});
  backend->SeedServerObject("team", "t0", R"({"n":0})");
  std::vector<std::string> keys;
  std::string cursor;
  do {
    // Three objects match and a page holds at most two, so the loop has to follow the cursor at
    // least once. An empty cursor marks the last page.
    const StorageObjectList page = backend->ListStorageObjects(b.AuthToken, "team", "", 2, cursor);
    for (const auto& object : page.Objects) keys.push_back(object.Key + "@" + (object.UserId == a.UserId ? "a" : object.UserId == b.UserId ? "b" : "server"));
    cursor = page.Cursor;
  } while (!cursor.empty());
  EXPECT_EQ(keys, (std::vector<std::string>{"t0@server", "t1@a", "t2@b"}));
}

TEST_F(EmbeddedBackendTest, ADeleteThatNamesAVersionIsForThatVersionOnly) {
  const auto put = [&](const char* key, const char* value) {
    return backend->WriteStorageObjects(a.AuthToken, {{"Client", key, value, "", 1, 1}}).front().Version;
  };
  // The second put of "k" gives it a new version, which makes this one stale, while the version of
  // "other" stays current.
  const std::string first = put("k", R"({"v":1})");
  put("k", R"({"v":2})");
  const std::string kept = put("other", "{}");
  const auto exists = [&](const char* key) {
    return !backend->ReadStorageObjects(a.AuthToken, {{"Client", key, a.UserId}}).empty();
  };
  // The valid delete comes first on purpose: if the entries were applied one by one, "other" would
  // be gone before the stale version of "k" is refused.
  EXPECT_EQ(StatusOf([&] { backend->DeleteStorageObjects(a.AuthToken, {{"Client", "other", "", kept}, {"Client", "k", "", first}}); }), 409)
      << "the object moved on";
  EXPECT_TRUE(exists("k"));
  EXPECT_TRUE(exists("other")) << "a refused delete leaves the whole call undone";
  EXPECT_EQ(StatusOf([&] { backend->DeleteStorageObjects(a.AuthToken, {{"Client", "gone", "", first}}); }), 409)
      << "a version of an object that is not there";
  backend->DeleteStorageObjects(a.AuthToken, {{"Client", "other", "", kept}, {"Client", "k"}});
  EXPECT_FALSE(exists("other"));
  EXPECT_FALSE(exists("k")) << "no version: deleted whatever it holds";
}

TEST_F(EmbeddedBackendTest, TheDatabaseIsOwnerOnlyAndAKeyOthersCouldReadIsRefused) {
  namespace fs = std::filesystem;
  // Neither "new" nor "server" exists yet, so the backend has to create both levels, and each must
  // be closed to other users.
  const fs::path folder = harness.DataDir() / "new" / "server";
  EmbeddedBackend::Options options;
  options.databaseFile = folder / "backend.db";
  auto made = std::make_unique<EmbeddedBackend>(options);
  const Session before = made->AuthenticateCustom("Guest-kkkkkkkkkkkkkkkk", "", true);
  const auto mode = [](const fs::path& path) { return fs::status(path).permissions() & fs::perms::all; };
  EXPECT_EQ(mode(folder), fs::perms::owner_all);
  EXPECT_EQ(mode(folder.parent_path()), fs::perms::owner_all);
  EXPECT_EQ(mode(options.databaseFile), fs::perms::owner_read | fs::perms::owner_write);
  // SQLite's write-ahead log holds recently written data, so it needs the same mode as the
  // database. It is checked while the backend is open, because SQLite normally removes the file
  // when the last connection closes.
  ASSERT_TRUE(fs::exists(folder / "backend.db-wal"));
  EXPECT_EQ(mode(folder / "backend.db-wal"), fs::perms::owner_read | fs::perms::owner_write);
  made.reset();

  // The mode is loosened while no backend is open, since the check takes place when the file is
  // opened.
  fs::permissions(options.databaseFile, fs::perms::group_read | fs::perms::others_read, fs::perm_options::add);
  core::LogCapture log;
  made = std::make_unique<EmbeddedBackend>(options);
  EXPECT_TRUE(log.Contains("could be read by other users, so its token-signing key is refused")) << "said once";
  EXPECT_EQ(mode(options.databaseFile), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(StatusOf([&] { made->GetAccount(before.AuthToken); }), 401) << "a token of the exposed key";
  // Only the signing key was replaced: signing in without permission to create still finds the
  // account in the same file.
  const Session after = made->AuthenticateCustom("Guest-kkkkkkkkkkkkkkkk", "", false);
  EXPECT_EQ(after.UserId, before.UserId) << "the player signs in again to the same account";
  made.reset();
  // Cleared so that the check below sees only what the third opening logs. The second opening had
  // tightened the mode, so there should be nothing to report and no reason to change the key
  // again.
  log.Clear();
  made = std::make_unique<EmbeddedBackend>(options);
  EXPECT_FALSE(log.Contains("could be read by other users"));
  EXPECT_EQ(made->GetAccount(after.AuthToken).User.Id, before.UserId) << "the new key is kept";
}

TEST_F(EmbeddedBackendTest, TokensAreCheckedOnEveryCall) {
  EXPECT_EQ(StatusOf([&] { backend->Rpc(a.AuthToken + "x", "servertime", ""); }), 401);
  EXPECT_EQ(StatusOf([&] { backend->Rpc(a.RefreshToken, "servertime", ""); }), 401) << "a refresh token is no session";
  // Moves the harness's clock, so no real time passes. The session token is past its life after
  // 7201 seconds, while the refresh token is still accepted.
  harness.Clock().AdvanceSeconds(7201);
  EXPECT_EQ(StatusOf([&] { backend->Rpc(a.AuthToken, "servertime", ""); }), 401) << "expired";
  const Session refreshed = backend->SessionRefresh(a.RefreshToken);
  EXPECT_EQ(refreshed.UserId, a.UserId);
  EXPECT_EQ(backend->Rpc(refreshed.AuthToken, "servertime", "").Payload,
            std::to_string(harness.Clock().UnixSeconds()));
}

TEST_F(EmbeddedBackendTest, CredentialsLinkToOneUserAndPasswordsAreNotKept) {
  EXPECT_EQ(StatusOf([&] { backend->AuthenticateCustom("Guest-cccccccccccccccc", "", false); }), 404);
  // Linked with capitals and signed in with below in lower case: the address is matched without
  // regard to case, while the password must be exact.
  backend->Link(a.AuthToken, Credential::EmailAndPassword("Player@Example.com", "correct-horse"));
  EXPECT_EQ(backend->Authenticate(Credential::EmailAndPassword("player@example.com", "correct-horse"), "", false).UserId, a.UserId);
  EXPECT_EQ(StatusOf([&] { backend->Authenticate(Credential::EmailAndPassword("player@example.com", "wrong-horse"), "", false); }), 401);
  // An address that belongs to a conflicts even when b offers a different password, so linking
  // cannot take it over.
  EXPECT_EQ(StatusOf([&] { backend->Link(b.AuthToken, Credential::EmailAndPassword("player@example.com", "another-horse")); }), 409);
  EXPECT_EQ(StatusOf([&] { backend->Unlink(b.AuthToken, Credential::Custom("Guest-bbbbbbbbbbbbbbbb")); }), 403)
      << "the last credential stays";
  // The backend is closed before the raw bytes are searched, so that SQLite has folded its log
  // into the main file, the only one read here.
  backend.reset();
  std::ifstream file(harness.DataDir() / "backend.db", std::ios::binary);
  std::stringstream bytes;
  bytes << file.rdbuf();
  EXPECT_EQ(bytes.str().find("correct-horse"), std::string::npos);
}

TEST_F(EmbeddedBackendTest, DirectMessagesReachTheOtherUsersSocket) {
  struct Sink final : IRealtimeSink {
    void OnNotification(const Notification&) override {}
    void OnChannelMessage(const ChannelMessage& m) override { messages.push_back(m.Content); }
    void OnChannelPresence(const ChannelPresenceEvent&) override { ++presences; }
    void OnClosed() override { ++closed; }
    std::vector<std::string> messages;
    int presences = 0, closed = 0;
  };
  auto sinkA = std::make_shared<Sink>();
  auto sinkB = std::make_shared<Sink>();
  const std::string socketA = backend->ConnectSocket(a.AuthToken, sinkA);
  const std::string socketB = backend->ConnectSocket(b.AuthToken, sinkB);
  // B joins first and is already in the channel when A arrives. Over both joins B's sink gets a
  // single presence event.
  const Channel fromB = backend->JoinChat(socketB, a.UserId, ChannelType::DirectMessage, true, false);
  const Channel fromA = backend->JoinChat(socketA, b.UserId, ChannelType::DirectMessage, true, false);
  EXPECT_EQ(fromA.Id, fromB.Id) << "either side finds the same channel";
  EXPECT_EQ(sinkB->presences, 1);
  backend->WriteChatMessage(socketA, fromA.Id, R"({"text":"hi"})");
  // Checked straight after the write with no wait, so delivery to the other socket has to be
  // finished when WriteChatMessage returns.
  EXPECT_EQ(sinkB->messages, (std::vector<std::string>{R"({"text":"hi"})"}));
  const Session c = backend->AuthenticateCustom("Guest-cccccccccccccccc", "", true);
  // Knowing the channel's id is not enough: a third user is refused, while b, one of the two
  // members, can list the message.
  EXPECT_EQ(StatusOf([&] { backend->ListChannelMessages(c.AuthToken, fromA.Id, 10, true, ""); }), 403);
  EXPECT_EQ(backend->ListChannelMessages(b.AuthToken, fromA.Id, 10, true, "").Messages.size(), 1u);
  backend->DropSockets();
  EXPECT_EQ(sinkA->closed + sinkB->closed, 2);
}

}  // namespace
}  // namespace tilvane::backend
