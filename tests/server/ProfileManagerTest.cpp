// The account metadata against the embedded backend: what a run sends, and what the backend lets it change.
#include "server/ProfileManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ServerTestScope.h"
#include "app/services/CoroutineHandler.h"
#include "app/services/NetworkHelper.h"
#include "platform/engine/GameObject.h"
#include "platform/json/Json.h"
#include "platform/json/JsonUtility.h"
#include "storage/SettingsData.h"

namespace tilvane::server::testing {
namespace {

// Holds one signed-in user whose account lives in the embedded backend. A test first sets the
// account's metadata, and RecordPushes if it wants to see payloads, then calls Connect, because
// the manager compares and pushes during its start.
class ProfileManagerTest : public ServerTest {
 protected:
  ProfileManagerTest() {
    session = NewUser("profile-owner");
    BindRun("Mina");
  }
  // The manager's bindings in the current run, over a player with 40 stars at level 31.
  void BindRun(const std::string& playerName) {
    // The bindings belong to the current run's container, so a test that calls Restart has to call
    // BindRun again before Connect.
    auto& c = run->container;
    coroutines = &engine::GameObject::Create("Coroutines").AddComponent<app::CoroutineHandler>();
    c.Bind<app::CoroutineHandler>().FromInstance(*coroutines);
    c.Bind<app::NetworkHelper>().AsSingle();
    c.Bind<ProfileManager>().AsSingle();
    // These are the local values the manager compares with the account: metadata with 40 stars,
    // level 31 and the same name needs no push.
    Prefs().ResourcesData->SetStars(40);
    Prefs().CoreGameData->SetCurrentLevel(31);
    Prefs().SettingsData->SetPlayerName(playerName);
  }
  storage::PlayerPrefsManager& Prefs() { return run->Prefs(); }
  // Writes straight into the backend, past the manager's RPC, so the account can be given any
  // starting state.
  void SetAccountMetadata(const std::string& metadata) { backend->SetUserMetadata(session.UserId, metadata, "av://7"); }
  // Records every metadata push instead of applying it.
  void RecordPushes() {
    // Takes over the RPC id the manager pushes to. The account's metadata therefore stays as the
    // test set it, however many pushes are answered with success.
    backend->RegisterRpc(ProfileManager::UpdateMetadataRpcId,
                         [this](const backend::EmbeddedBackend::RpcContext&, const std::string& payload) {
                           pushes.push_back(*json::Parse(payload));
                           return std::string(R"({"success":true})");
                         });
  }
  ProfileManager& Connect() {
    // Client and session have to be in the run's data before Initialize, which starts reading the
    // account with them.
    run->Data().Client = run->client;
    run->Data().Session = session;
    auto& manager = run->Get<ProfileManager>();
    manager.Initialize();
    harness.RunUntil([&] { return manager.CurrentUserAccount().has_value(); }, 300);
    // The account's arrival is what may trigger a push, so further frames let it reach the
    // backend. Without them an expected push could be missed, and a test that expects none would
    // prove little.
    harness.RunFrames(20);
    return manager;
  }

  app::CoroutineHandler* coroutines = nullptr;
  backend::Session session;
  std::vector<json::Json> pushes;
};

TEST_F(ProfileManagerTest, AStartPushesOnlyWhenStarsLevelOrNameDiffer) {
  struct Case {
    const char* name;
    const char* accountMetadata;
    const char* playerName;
    bool expectPush;
  };
  // The middle rows change one value each, so every comparison is shown to trigger a push by
  // itself. In the row with spaces the names differ too, but a blank local name is ignored while
  // stars and level match.
  const Case cases[] = {
      {"all match", R"({"displayName":"Mina","stars":40,"maxLevel":31})", "Mina", false},
      {"stars differ", R"({"displayName":"Mina","stars":39,"maxLevel":31})", "Mina", true},
      {"level differs", R"({"displayName":"Mina","stars":40,"maxLevel":30})", "Mina", true},
      {"name differs", R"({"displayName":"Old","stars":40,"maxLevel":31})", "Mina", true},
      {"a name of spaces never counts", R"({"displayName":"Old","stars":40,"maxLevel":31})", "   ", false},
      {"no metadata yet", "{}", "Mina", true},
  };
  for (const Case& c : cases) {
    // Each case needs a manager that has not yet read an account. The recorded pushes belong to
    // the fixture and outlive the restart, so they are cleared by hand.
    Restart();
    pushes.clear();
    RecordPushes();
    BindRun(c.playerName);
    SetAccountMetadata(c.accountMetadata);
    Connect();
    // The count is exact: an account without metadata differs in all three values and still gets a
    // single push.
    EXPECT_EQ(pushes.size(), c.expectPush ? 1u : 0u) << c.name;
  }
}

TEST_F(ProfileManagerTest, APushCarriesTheSessionUserTheAvatarAndFreshMetadata) {
  RecordPushes();
  // Only the stars differ, 12 against the local 40, which is enough to cause the push whose whole
  // payload is checked below.
  SetAccountMetadata(R"({"displayName":"Mina","stars":12,"maxLevel":31})");
  core::ManualClock clock(core::TimePoint{std::chrono::seconds{1704067200}});  // 2024-01-01 00:00 UTC
  // The clock has to be replaced before Connect, since the push is stamped during the start. It is
  // declared after the manual clock and so is destroyed before the clock it refers to.
  core::ScopedClock scoped(clock);
  Connect();

  ASSERT_EQ(pushes.size(), 1u);
  const json::Json& push = pushes[0];
  EXPECT_EQ(push.at("user_id"), session.UserId);
  EXPECT_EQ(push.at("avatar_url"), "av://7");
  const json::Json& meta = push.at("metadata");
  EXPECT_EQ(meta.at("displayName"), "Mina");
  EXPECT_EQ(meta.at("stars"), 40);
  EXPECT_EQ(meta.at("maxLevel"), 31);
  EXPECT_TRUE(meta.at("avatar").is_null());
  EXPECT_EQ(meta.at("donatedResources"), 0);
  // A Windows file time counts 100 ns steps from 1601, which is 11644473600 s before the Unix
  // epoch. So (1704067200 + 11644473600) * 10000000 gives this number.
  EXPECT_EQ(meta.at("lastUpdatedFileTimeUtc").get<std::int64_t>(), 133485408000000000);
}

TEST_F(ProfileManagerTest, ConfirmingANewNameSendsEachTimeAgainstTheMetadataReadAtStart) {
  RecordPushes();
  SetAccountMetadata(R"({"displayName":"Mina","stars":40,"maxLevel":31})");
  ProfileManager& manager = Connect();
  ASSERT_TRUE(pushes.empty());

  manager.TryUpdateDisplayName();
  harness.RunFrames(10);
  EXPECT_TRUE(pushes.empty()) << "the name is the account's";

  Prefs().SettingsData->SetPlayerName("Shirin");
  manager.TryUpdateDisplayName();
  harness.RunFrames(10);
  // The name has not changed since the last call, but it is still compared with the "Mina" read at
  // start, so a second push goes out. An accepted push does not update that copy.
  manager.TryUpdateDisplayName();
  harness.RunFrames(10);
  ASSERT_EQ(pushes.size(), 2u);
  EXPECT_EQ(pushes[1].at("metadata").at("displayName"), "Shirin");
}

TEST_F(ProfileManagerTest, TheBackendChangesOnlyTheSessionUsersMetadata) {
  const backend::Session other = NewUser("someone-else");
  backend->SetUserMetadata(other.UserId, R"({"displayName":"Other"})", "");
  SetAccountMetadata(R"({"displayName":"Old","stars":1,"maxLevel":1})");
  ProfileManager& manager = Connect();
  // RecordPushes is not called here, so the backend's own handler applies the push. Waiting for
  // the new name in the stored metadata makes sure that the start's push is finished before the
  // forged one is sent.
  harness.RunUntil([&] { return backend->GetAccount(session.AuthToken).User.Metadata.find("Mina") != std::string::npos; },
                   300);
  EXPECT_EQ(json::GetInt(*json::Parse(backend->GetAccount(session.AuthToken).User.Metadata), "stars"), 40);

  UserAccountMatedata forged;
  forged.displayName = "Hijacked";
  run->Data().Session->UserId = other.UserId;  // the payload names the other user; the session stays ours
  auto push = manager.UpdateMetadata(forged);
  harness.RunUntil([&] { return push.IsCompleted(); }, 300);
  // The other account is read with its own token and still holds the name set at the top of the
  // test, so the user id in the payload did not choose the account to change.
  EXPECT_EQ(json::GetString(*json::Parse(backend->GetAccount(other.AuthToken).User.Metadata), "displayName"), "Other");
}

}  // namespace
}  // namespace tilvane::server::testing
