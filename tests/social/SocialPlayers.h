// Players signed in to one backend (embedded in the process, or behind tilvane-server over loopback), each
// with its own saved data, lives and the game's social managers; a frame driver that settles their work.
#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/config/DesignConfigs.h"
#include "app/config/SecurityConfig.h"
#include "economy/shop/LifeManager.h"
#include "platform/async/Scheduler.h"
#include "platform/backend/ApiResponseException.h"
#include "platform/backend/EmbeddedBackend.h"
#include "platform/backend/EmbeddedClient.h"
#include "platform/backend/ISocket.h"
#include "platform/backend/WireClient.h"
#include "platform/di/Context.h"
#include "platform/engine/GameObject.h"
#include "server/ServerData.h"
#include "server_host/BackendHttpServer.h"
#include "social/ChatMessageManager.h"
#include "social/FriendManager.h"
#include "social/NakamaNotificationManager.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/ResourcesData.h"
#include "support/Harness.h"
#include "support/TestSecurity.h"
#include "teams/state/TeamGeneralData.h"

namespace tilvane::social::testing {

// Gives social tests a ready fixture: one backend per test, in the process or behind an HTTP
// server, and any number of signed-in players. A test class derives from SocialPlayersTest, picks
// the route in the constructor and calls SignIn with a function that binds the managers it wants
// to test. Each player has its own preferences, team, lives and container, so players meet only
// through the backend. Work moves on only while Settle, Await or Pump run frames.
enum class Route { InProcess, Loopback };

struct SocialPlayer {
  // prefs is built from security, so security has to stay declared before it: members are
  // initialized in the order of their declaration.
  SocialPlayer() : prefs(security, nullptr) {}
  app::SecurityConfig security = tilvane::testing::TestSecurity();
  storage::PlayerPrefsManager prefs;
  app::DesignConfigs design;
  server::ServerData data;
  teams::TeamGeneralData team;
  // Points to a component owned by its game object; the player does not delete it.
  economy::LifeManager* lives = nullptr;
  di::Context context;
  backend::Session session;

  template <class T>
  T& Get() {
    return context.Container().Resolve<T>();
  }
  ChatMessageManager& Chat() { return Get<ChatMessageManager>(); }
  FriendManager& Friends() { return Get<FriendManager>(); }
  const std::string& Id() const { return session.UserId; }
};

class SocialPlayersTest : public ::testing::Test {
 protected:
  static constexpr const char* kServerKey = "test-server-key";

  explicit SocialPlayersTest(Route route = Route::InProcess) {
    async::Scheduler::Main().Reset();
    backend::EmbeddedBackend::Options options;
    options.databaseFile = harness.DataDir() / "server.db";
    options.tokenLifetimeSeconds = 30 * 24 * 3600;  // tests move the clock by days
    embedded = std::make_unique<backend::EmbeddedBackend>(options);
    if (route == Route::Loopback)
      server = std::make_unique<server_host::BackendHttpServer>(*embedded, kServerKey, "127.0.0.1", 0);
  }
  // Closes the sockets and drops scheduled work while the players still exist, then destroys the
  // players, and stops the server last because their clients talk to it.
  ~SocialPlayersTest() override {
    for (auto& player : players) player->data.socket.reset();
    async::Scheduler::Main().Reset();
    players.clear();
    if (server) server->Stop();
  }

  std::shared_ptr<backend::IClient> NewClient() {
    if (server)
      return std::make_shared<backend::WireClient>(backend::ServerAddress{"http", "127.0.0.1", server->Port()},
                                                   kServerKey, 5.0);
    return std::make_shared<backend::EmbeddedClient>(*embedded);
  }

  // Stops as soon as done holds, or silently after 5000 frames, so the caller has to check the
  // result. The sleep gives the server real time to answer.
  void Settle(const std::function<bool()>& done) {
    for (int i = 0; i < 5000 && !done(); ++i) {
      harness.Frame();
      if (server) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  // For work with no completion to watch; a test picks enough frames for it to finish.
  void Pump(int frames) {
    for (int i = 0; i < frames; ++i) {
      harness.Frame();
      if (server) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }
  template <class T>
  decltype(auto) Await(async::Task<T>&& task) {
    Settle([&] { return task.IsCompleted(); });
    EXPECT_TRUE(task.IsCompleted());
    if constexpr (!std::is_void_v<T>)
      return task.Result();
    else
      task.Result();
  }

  // Signs a player in with a connected socket; `bind` adds the managers under test before the container starts.
  SocialPlayer& SignIn(const std::string& id, const std::string& username,
                       const std::function<void(SocialPlayer&, di::DiContainer&)>& bind) {
    auto player = std::make_unique<SocialPlayer>();
    player->data.Client = NewClient();
    player->session = Await(player->data.Client->AuthenticateAsync(backend::Credential::Custom(id), username, true));
    player->data.Session = player->session;
    player->data.socket = player->data.Client->NewSocket();
    Await(player->data.socket->ConnectAsync(player->session, true, 5));
    player->design.MaxLife = 5;
    // Three lives of at most five leave room for two more. Both values are set before the
    // container starts, so the managers never see a player without them.
    player->prefs.ResourcesData->SetLives(3);
    player->lives = &engine::GameObject::Create("Lives " + username).AddComponent<economy::LifeManager>();
    di::DiContainer& c = player->context.Container();
    c.Bind<storage::PlayerPrefsManager>().FromInstance(player->prefs);
    c.Bind<app::DesignConfigs>().FromInstance(player->design);
    c.Bind<server::ServerData>().FromInstance(player->data);
    c.Bind<teams::TeamGeneralData>().FromInstance(player->team);
    c.Bind<economy::LifeManager>().FromInstance(*player->lives);
    c.Bind<ChatMessageManager>().AsSingle();
    c.Bind<FriendManager>().AsSingle();
    c.Bind<NakamaNotificationManager>().AsSingle();
    // Runs after the common bindings and before Start, so the test's managers can depend on
    // everything bound above. An empty function is skipped.
    if (bind) bind(*player, c);
    player->context.Start();
    // The engine created this component, not the container, so its dependencies are injected by
    // hand once everything is bound.
    c.Inject(*player->lives);
    // Only the pointer moves into the vector; the player stays where it is, and the references
    // held by its container and by the test remain valid.
    players.push_back(std::move(player));
    return *players.back();
  }

  // Makes two players friends: a asks, b accepts by adding a back.
  void Befriend(SocialPlayer& a, SocialPlayer& b) {
    Await(a.Friends().AddUserToFriendListWithUserId(b.Id()));
    Await(b.Friends().AddUserToFriendListWithUserId(a.Id()));
  }
  // Reads the first page, up to ChannelReadLimit messages, of p's direct channel with the given
  // user id.
  std::vector<ApiChannelMessageAndDeserializedContent> Channel(SocialPlayer& p, const std::string& with) {
    return p.Chat().GetApiChannelMessageAndDeserializedContents(
        Await(p.Chat().GetDirectChannelMessagesWithUser(with, ChatMessageManager::ChannelReadLimit)));
  }

  // Declared first and so destroyed last: the backend's database file lies in its data directory.
  tilvane::testing::Harness harness;
  std::unique_ptr<backend::EmbeddedBackend> embedded;
  std::unique_ptr<server_host::BackendHttpServer> server;
  std::vector<std::unique_ptr<SocialPlayer>> players;
};

}  // namespace tilvane::social::testing
