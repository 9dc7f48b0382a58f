// The costs of analytics and of the direct-message channel: one event appended to the analytics file, one
// family call passed to three recording services, a won level's in-house event built and sent to the
// attribution service, and a channel of 100 direct messages listed from the embedded backend and parsed into
// payloads.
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
#include "analytics/FirebaseAdNetworkEventEmitter.h"
#include "analytics/GameAnalyticsAdEventEmitter.h"
#include "platform/backend/EmbeddedBackend.h"
#include "platform/backend/EmbeddedClient.h"
#include "platform/backend/ISocket.h"
#include "platform/di/Context.h"
#include "platform/services/AnalyticsRecorder.h"
#include "social/ChatMessageManager.h"
#include "social/DirectChatMessageContent.h"
#include "support/Harness.h"

namespace {

using namespace tilvane;

void BM_AnalyticsEventAppendedToTheFile(benchmark::State& state) {
  testing::Harness harness;
  services::AnalyticsRecorder recorder(harness.DataDir() / services::AnalyticsRecorder::FileName);
  for (auto _ : state) {
    recorder.Record({"Adjust", "ad_ready", {{"zone", std::string("FreeGem")}, {"network", std::int64_t{2}}}});
  }
  state.SetLabel("one JSON line");
}

struct FirstAdNetwork final : analytics::RecordedAdNetworkEventEmitter {
  FirstAdNetwork() : RecordedAdNetworkEventEmitter("Adjust") {}
};

void BM_FamilyCallThroughThreeServices(benchmark::State& state) {
  testing::Harness harness;
  services::AnalyticsRecorder recorder(harness.DataDir() / services::AnalyticsRecorder::FileName);
  di::Context context;
  di::DiContainer& c = context.Container();
  c.Bind<services::AnalyticsRecorder>().FromInstance(recorder);
  c.Bind<analytics::AdNetworkEventEmitter>().AsSingle();
  c.Bind<analytics::IAdNetworkEventEmitter>().To<FirstAdNetwork>().AsSingle();
  c.Bind<analytics::IAdNetworkEventEmitter>().To<analytics::GameAnalyticsAdEventEmitter>().AsSingle();
  c.Bind<analytics::IAdNetworkEventEmitter>().To<analytics::FirebaseAdNetworkEventEmitter>().AsSingle();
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
  world.levelData.LevelModel = &level;
  analytics::NuvelaCoreGameEvent family{world.helper, world.levelData};
  analytics::AdjustCoreGameEventEmitter provider{world.adjust, family, world.tokens, world.levelData};
  for (auto _ : state) provider.Win(level, 4, 120, app::CoreLevelContext::Main);
  state.SetLabel("one attribution line a win");
}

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
    const backend::ChannelMessageList list = await(client.ListChannelMessagesAsync(bob, channel.Id, 100, true, ""));
    const auto pairs = chat.GetApiChannelMessageAndDeserializedContents(list);
    if (pairs.size() != 100) state.SkipWithError("the channel lost messages");
    benchmark::DoNotOptimize(pairs.data());
  }
}

BENCHMARK(BM_AnalyticsEventAppendedToTheFile)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FamilyCallThroughThreeServices)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LevelWinEventBuiltAndSent)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ChannelOfHundredMessagesListedAndParsed)->Unit(benchmark::kMicrosecond);

}  // namespace
