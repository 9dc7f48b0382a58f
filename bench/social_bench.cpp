// The costs of analytics and of the direct-message channel: one event appended to the analytics file, one
// family call passed to three recording services, a won level's in-house event built and sent to the
// attribution service, and a channel of 100 direct messages listed from the embedded backend and parsed into
// payloads; the bad-word mask of a chat-sized text against a long list, and a reading of the hearts in the
// channels with 50 friends.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "analytics/AdNetworkEventEmitter.h"
#include "analytics/AdjustCoreGameEventEmitter.h"
#include "analytics/NuvelaCoreGameEvent.h"
#include "analytics/RecordedAdNetworkEventEmitter.h"
#include "analytics/testing/NuvelaTestWorld.h"
#include "board/model/data/LevelModel.h"
#include "analytics/GameAnalyticsAdEventEmitter.h"
#include "platform/async/Scheduler.h"
#include "platform/backend/EmbeddedBackend.h"
#include "platform/backend/EmbeddedClient.h"
#include "platform/backend/ISocket.h"
#include "platform/di/Context.h"
#include "platform/services/AnalyticsRecorder.h"
#include "app/config/SecurityConfig.h"
#include "economy/shop/LifeManager.h"
#include "platform/engine/GameObject.h"
#include "server/ServerData.h"
#include "social/BadWordsFilteringManager.h"
#include "social/ChatMessageManager.h"
#include "social/DirectChatMessageContent.h"
#include "social/FriendHeartExchangeManager.h"
#include "social/FriendManager.h"
#include "storage/PlayerPrefsManager.h"
#include "support/Harness.h"
#include "support/TestSecurity.h"
#include "teams/state/TeamGeneralData.h"

namespace {

using namespace tilvane;

// Harness and recorder are made once, so the loop times Record alone. Successive rounds append to
// the same file, which therefore grows for as long as the benchmark runs.
void BM_AnalyticsEventAppendedToTheFile(benchmark::State& state) {
  testing::Harness harness;
  services::AnalyticsRecorder recorder(harness.DataDir() / services::AnalyticsRecorder::FileName);
  for (auto _ : state) {
    recorder.Record({"Adjust", "ad_ready", {{"zone", std::string("FreeGem")}, {"network", std::int64_t{2}}}});
  }
  state.SetLabel("one JSON line");
}

// The container is given a type to construct, not an object, so the service name sits in a
// constructor without arguments, and two recorders with different names need two types.
struct FirstAdNetwork final : analytics::RecordedAdNetworkEventEmitter {
  FirstAdNetwork() : RecordedAdNetworkEventEmitter("Adjust") {}
};
struct ThirdAdNetwork final : analytics::RecordedAdNetworkEventEmitter {
  ThirdAdNetwork() : RecordedAdNetworkEventEmitter("Firebase") {}
};

// One call on the family emitter fans out to the three bindings of IAdNetworkEventEmitter: two
// plain recorders around the game's GameAnalyticsAdEventEmitter. The recorder is declared before
// the context, so it outlives the services that write to it.
void BM_FamilyCallThroughThreeServices(benchmark::State& state) {
  testing::Harness harness;
  services::AnalyticsRecorder recorder(harness.DataDir() / services::AnalyticsRecorder::FileName);
  di::Context context;
  di::DiContainer& c = context.Container();
  c.Bind<services::AnalyticsRecorder>().FromInstance(recorder);
  c.Bind<analytics::AdNetworkEventEmitter>().AsSingle();
  c.Bind<analytics::IAdNetworkEventEmitter>().To<FirstAdNetwork>().AsSingle();
  c.Bind<analytics::IAdNetworkEventEmitter>().To<analytics::GameAnalyticsAdEventEmitter>().AsSingle();
  c.Bind<analytics::IAdNetworkEventEmitter>().To<ThirdAdNetwork>().AsSingle();
  context.Start();
  auto& family = c.Resolve<analytics::AdNetworkEventEmitter>();
  for (auto _ : state) family.OnAdRequest(storage::AdZone::FreeGem, storage::AdNetwork::AdMob);
  state.SetLabel("three recorded lines a call");
}

// Default parameters, the win map with its two transactions, and one attribution line appended.
void BM_LevelWinEventBuiltAndSent(benchmark::State& state) {
  analytics::testing::NuvelaTestWorld world;
  board::LevelModel level;
  level.levelNumber = 12;
  level.moves = 25;
  // The level data holds a plain pointer to this local, which has to outlive the calls to Win.
  world.levelData.LevelModel = &level;
  analytics::NuvelaCoreGameEvent family{world.helper, world.levelData};
  analytics::AdjustCoreGameEventEmitter provider{world.adjust, family, world.tokens, world.levelData};
  for (auto _ : state) provider.Win(level, 4, 120, app::CoreLevelContext::Main);
  state.SetLabel("one attribution line a win");
}

// Ann writes and Bob reads. Accounts, socket and messages are prepared before the loop; a timed
// round is one listing through the client, with the frames it needs, and the parsing of its
// contents.
void BM_ChannelOfHundredMessagesListedAndParsed(benchmark::State& state) {
  testing::Harness harness;
  backend::EmbeddedBackend::Options options;
  options.databaseFile = harness.DataDir() / "backend.db";
  backend::EmbeddedBackend embedded(options);
  backend::EmbeddedClient client(embedded);
  const auto await = [&](auto task) {
    while (!task.IsCompleted()) harness.Frame(0.0f);
    return task.Result();
  };
  const backend::Session ann = await(client.AuthenticateCustomAsync("Guest-aaaaaaaaaaaaaaaa", "ann", true));
  const backend::Session bob = await(client.AuthenticateCustomAsync("Guest-bbbbbbbbbbbbbbbb", "bob", true));
  auto socket = client.NewSocket();
  // The end of a connect task is not taken for a connection: the socket itself is asked, and a
  // failed attempt is followed by another.
  while (!socket->IsConnected()) {
    auto connect = socket->ConnectAsync(ann, true, 5);
    while (!connect.IsCompleted()) harness.Frame(0.0f);
  }
  const backend::Channel channel = await(socket->JoinChatAsync(bob.UserId, backend::ChannelType::DirectMessage, true, false));
  for (int i = 0; i < 100; ++i)
    await(socket->WriteChatMessageAsync(
        channel.Id, social::DirectChatMessageContent{social::DirectMessageType::SendHeart, std::to_string(i)}.ToJson()));
  social::ChatMessageManager chat;
  for (auto _ : state) {
    // The limit equals the 100 messages written above, so one page holds the channel.
    const backend::ChannelMessageList list = await(client.ListChannelMessagesAsync(bob, channel.Id, 100, true, ""));
    const auto pairs = chat.GetApiChannelMessageAndDeserializedContents(list);
    if (pairs.size() != 100) state.SkipWithError("the channel lost messages");
    benchmark::DoNotOptimize(pairs.data());
  }
}

void BM_BadWordsMaskedInAChatText(benchmark::State& state) {
  social::BadWordsFilteringManager filter;
  std::vector<std::string> words;
  // 7919 shares no factor with 100000, so the 500 words differ: i = 1 gives w7919x, and i = 13
  // gives 102947 % 100000, so w2947x. None can match, as the text contains no digits.
  for (int i = 0; i < 500; ++i) words.push_back("w" + std::to_string(i * 7919 % 100000) + "x");
  words.push_back("badword");
  filter.SetBadWords(std::move(words));
  // The phrase takes 29 bytes in UTF-8, two of them for the Arabic letter, so the loop stops after
  // seven copies at 203 bytes, with seven matches in a different case from the listed word.
  std::string text;
  while (text.size() < 200) text += "hello BadWord and friends \u064A ";
  // Cutting 203 bytes to 200 drops the last space and the letter's two bytes, so no half character
  // is left at the end. A phrase of another length could be cut inside the letter.
  text.resize(200);
  for (auto _ : state) benchmark::DoNotOptimize(filter.FindBadWordAndReplaceWithStar(text));
  state.SetLabel("200 characters, 500 words");
}

void BM_HeartsOfFiftyFriendsRead(benchmark::State& state) {
  testing::Harness harness;
  // The main scheduler is shared by the whole process, so work left by an earlier benchmark would
  // otherwise run in the frames pumped here.
  async::Scheduler::Main().Reset();
  backend::EmbeddedBackend::Options options;
  options.databaseFile = harness.DataDir() / "backend.db";
  backend::EmbeddedBackend embedded(options);
  auto client = std::make_shared<backend::EmbeddedClient>(embedded);
  const auto await = [&](auto task) {
    while (!task.IsCompleted()) harness.Frame(0.0f);
    return task.Result();
  };
  const auto connect = [&](backend::ISocket& socket, const backend::Session& session) {
    while (!socket.IsConnected()) {
      auto connecting = socket.ConnectAsync(session, true, 5);
      while (!connecting.IsCompleted()) harness.Frame(0.0f);
    }
  };
  const backend::Session me = await(client->AuthenticateCustomAsync("Guest-0000000000000000", "me", true));
  for (int i = 0; i < 50; ++i) {
    // Sixteen digits as in the player's own id: i = 7 gives 1000000000000007. Different ids make
    // different accounts, and the digits after the f keep the user names apart as well.
    std::string id = std::to_string(1000000000000000LL + i);
    const backend::Session friendSession = await(client->AuthenticateCustomAsync("Guest-" + id, "f" + id, true));
    auto add = client->AddFriendsAsync(friendSession, {me.UserId}, {});
    while (!add.IsCompleted()) harness.Frame(0.0f);
    auto accept = client->AddFriendsAsync(me, {friendSession.UserId}, {});
    while (!accept.IsCompleted()) harness.Frame(0.0f);
    // This socket lives for one round of the loop. The heart stays stored in the channel, so the
    // friends need no open connection during the measurement.
    auto socket = client->NewSocket();
    connect(*socket, friendSession);
    const backend::Channel channel =
        await(socket->JoinChatAsync(me.UserId, backend::ChannelType::DirectMessage, true, false));
    await(socket->WriteChatMessageAsync(channel.Id,
                                        social::DirectChatMessageContent{social::DirectMessageType::SendHeart, ""}.ToJson()));
  }
  {
    // This block ends the game's services before the client, backend and harness declared outside
    // it. Inside, prefs, data, team and lives come before the context, which is bound to these
    // very objects.
    const app::SecurityConfig security = tilvane::testing::TestSecurity();
    storage::PlayerPrefsManager prefs(security, nullptr);
    server::ServerData data;
    teams::TeamGeneralData team;
    data.Client = client;
    data.Session = me;
    data.socket = client->NewSocket();
    connect(*data.socket, me);
    auto& lives = engine::GameObject::Create("Lives").AddComponent<economy::LifeManager>();
    di::Context context;
    di::DiContainer& c = context.Container();
    c.Bind<storage::PlayerPrefsManager>().FromInstance(prefs);
    c.Bind<server::ServerData>().FromInstance(data);
    c.Bind<teams::TeamGeneralData>().FromInstance(team);
    c.Bind<economy::LifeManager>().FromInstance(lives);
    c.Bind<social::ChatMessageManager>().AsSingle();
    c.Bind<social::FriendManager>().AsSingle();
    c.Bind<social::FriendHeartExchangeManager>().AsSingle();
    context.Start();
    // The engine made this component, not the container, so its dependencies are injected by hand
    // once the bindings exist and the context has started.
    c.Inject(lives);
    auto& hearts = c.Resolve<social::FriendHeartExchangeManager>();
    for (auto _ : state) {
      bool done = false;
      hearts.CacheClaimableHeartsAndHeartRequests([&] { done = true; });
      while (!done) harness.Frame(0.0f);
      // Exactly 50 in each round also shows that a refresh replaces the cache: if it appended, the
      // second round would find 100.
      if (hearts.CachedClaimableHearts().size() != 50) state.SkipWithError("hearts went missing");
    }
    // The socket closes first and then the scheduler is emptied, while the objects that pending
    // work may refer to still exist.
    data.socket.reset();
    async::Scheduler::Main().Reset();
  }
  state.SetLabel("50 channels, one heart each");
}

BENCHMARK(BM_BadWordsMaskedInAChatText)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HeartsOfFiftyFriendsRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AnalyticsEventAppendedToTheFile)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FamilyCallThroughThreeServices)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LevelWinEventBuiltAndSent)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ChannelOfHundredMessagesListedAndParsed)->Unit(benchmark::kMicrosecond);

}  // namespace
