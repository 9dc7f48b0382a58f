// One page of the team chat's history as the chat page shows it, headless: 30 stored messages of the kinds
// members write and the server posts, read into chat records, filtered (the player's own marked, bad words
// starred, join requests placed by time) and made into one row each on the chat page, then cleared.
//
// And two members of one team on tilvane-server's listener over loopback, each with the game's own chat
// services over the wire client: 1,000 messages from A's SendMessage until B's receiver hands the message
// on (what makes B's row), both games pumping frames at 60 frames a second, so the hand-off waits for B's
// next frame. The server's clock is the test clock, moved past its write limit between messages. Reports
// the median and the 95th percentile in milliseconds.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

#include "app/composition/GameRoot.h"
#include "platform/backend/BackendTypes.h"
#include "platform/backend/EmbeddedBackend.h"
#include "platform/backend/ISocket.h"
#include "platform/backend/WireClient.h"
#include "platform/core/Clock.h"
#include "server/BackendRequestSender.h"
#include "server/ServerData.h"
#include "server/functions/GameServerFunctions.h"
#include "server/functions/TeamChatServerFunctions.h"
#include "server_host/BackendHttpServer.h"
#include "teams/chat/ChatHistoryNetwork.h"
#include "teams/chat/ChatJoinerNetwork.h"
#include "teams/chat/MessageReceiverNetwork.h"
#include "teams/chat/MessageSenderNetwork.h"
#include "teams/filters/BadWordsFilterManager.h"
#include "teams/state/ITeamLoadingOverlay.h"
#include "teams/state/NakamaUtils.h"
#include "teams/state/PlayerTeamCurrentData.h"
#include "teams/state/TeamGeneralData.h"
#include "teams/state/TeamLoadingManager.h"
#include "teams/state/TeamSignals.h"
#include "platform/di/DiContainer.h"
#include "platform/di/EngineBindings.h"
#include "platform/engine/GameObject.h"
#include "support/Harness.h"
#include "teams/chat/ChatFilterManager.h"
#include "teams/chat/IChatHistoryNetwork.h"
#include "teams/network/ChatMessageContent.h"
#include "teams/network/requests/LifeDonationNetwork.h"
#include "teams/network/requests/MessageEditNetwork.h"
#include "teams/screens/JoinRequestSpecialMessage.h"
#include "teams/screens/LifeRequestMessage.h"
#include "teams/screens/NewMessageController.h"
#include "teams/screens/SeasonPassRewardMessageController.h"
#include "teams/screens/TeamChatTabController.h"
#include "teams/screens/TeamMemberSpecialMessage.h"
#include "teams/state/TeamBlackBoardEvents.h"

namespace {

using namespace tilvane;

// Answers the filter's request for history with the same stored page at once. The task is already
// finished, so the benchmark measures the reading, filtering and row making, and no network.
struct PageOfHistory final : teams::IChatHistoryNetwork {
  backend::ChannelMessageList page;
  async::Task<std::optional<backend::ChannelMessageList>> GetHistory(bool) override {
    return async::FromResult(std::optional<backend::ChannelMessageList>(page));
  }
};
// Nothing of the page has run out: no edits are sent.
struct NoEdits final : teams::MessageEditNetwork {};
struct NoDonations final : teams::LifeDonationNetwork {};

// Builds a fixed mix: with i % 10 equal to 3 three joins (3, 13, 23), with 7 three life requests
// (7, 17, 27), and 24 normal messages. The same i % 6 sets the display name, sender id and user
// name, so the page reads as six people.
backend::ChannelMessageList ThirtyMessages(std::int64_t now) {
  backend::ChannelMessageList list;
  for (int i = 0; i < 30; ++i) {
    teams::ChatMessage m;
    m.messageType = i % 10 == 3   ? teams::MessageType::Joined
                    : i % 10 == 7 ? teams::MessageType::LifeDonateRequest
                                  : teams::MessageType::Normal;
    m.displayName = "member " + std::to_string(i % 6);
    m.avatarUrl = std::to_string(i % 9);
    m.mainMessage = "see you at level " + std::to_string(100 + i) + ", the garden looks lovely today";
    m.reportedList = std::vector<std::string>{};
    // A minute apart and in the past: i = 0 is 1,800 seconds old, i = 29 is 60 seconds old, so the
    // times rise with i.
    m.createdTime = now - 60 * (30 - i);
    if (m.messageType == teams::MessageType::LifeDonateRequest) {
      m.userNames = std::vector<std::string>{"a", "b"};
      m.expirationDate = now + 3600;
    }
    backend::ChannelMessage message;
    message.ChannelId = "3.team..";
    message.MessageId = "m" + std::to_string(i);
    message.SenderId = "user" + std::to_string(i % 6);
    message.Username = "member" + std::to_string(i % 6);
    message.Content = teams::ToChatContent(m);
    list.Messages.insert(list.Messages.begin(), message);  // newest first, as the backend lists them
  }
  return list;
}

void TeamChatHistoryPage(benchmark::State& state) {
  testing::Harness harness;
  app::GameRoot root{harness.Engine()};
  app::GameRoot::RegisterTemplates();
  root.Start();
  // A scope over the game's container: the network services bound here take the place of the
  // game's, and what is not bound here comes from the parent.
  di::DiContainer container(&root.Container());
  PageOfHistory history;
  history.page = ThirtyMessages(core::Clock::Current().UnixSeconds());
  NoEdits edits;
  NoDonations donations;
  container.Bind<teams::IChatHistoryNetwork>().FromInstance(static_cast<teams::IChatHistoryNetwork&>(history));
  container.Bind<teams::MessageEditNetwork>().FromInstance(static_cast<teams::MessageEditNetwork&>(edits));
  container.Bind<teams::LifeDonationNetwork>().FromInstance(static_cast<teams::LifeDonationNetwork&>(donations));
  container.Bind<teams::ChatFilterManager>().AsSingle();
  container.Bind<teams::TeamBlackBoardEvents>().AsSingle();
  teams::NewMessageController::RegisterTemplate("Bench/NormalMessage");
  teams::TeamMemberSpecialMessage::RegisterTemplate("Bench/TeamMemberSpecialMessage");
  teams::LifeRequestMessage::RegisterTemplate("Bench/LifeRequestMessage");
  container.BindFactory<teams::NewMessageController::Factory>().FromComponentInNewTemplate("Bench/NormalMessage");
  container.BindFactory<teams::TeamMemberSpecialMessage::Factory>().FromComponentInNewTemplate(
      "Bench/TeamMemberSpecialMessage");
  container.BindFactory<teams::LifeRequestMessage::Factory>().FromComponentInNewTemplate("Bench/LifeRequestMessage");

  engine::GameObject& holder = harness.Engine().CreateGameObject("ChatPage");
  auto& page = holder.AddComponent<teams::TeamChatTabController>();
  page.BuildPage(holder);
  container.Inject(page);
  auto& filter = container.Resolve<teams::ChatFilterManager>();
  std::size_t rows = 0;
  for (auto _ : state) {
    auto read = filter.GetChatHistory(true);
    while (!read.IsCompleted()) harness.Frame(0.0f);
    for (const teams::ChatMessage& record : read.Result()) rows += page.CreateNewMessage(record, false, false);
    harness.Frame(0.0f);
    page.ClearMessages();
    // Runs what the clearing leaves for the next frame, so a round pays for its own clean-up and
    // the next starts on an empty page.
    harness.Frame(0.0f);
  }
  if (rows != 30 * static_cast<std::size_t>(state.iterations())) state.SkipWithError("a row was not made");
  // The page goes while the container and the services it was given still exist, and the frame
  // after it carries the removal out.
  engine::Destroy(holder);
  harness.Frame(0.0f);
}
BENCHMARK(TeamChatHistoryPage)->Unit(benchmark::kMillisecond);

constexpr const char* kServerKey = "bench-server-key";

struct NoOverlay final : teams::ITeamLoadingOverlay {
  void StartLoading(bool, bool, float, bool, bool) override {}
  void FinishLoading(bool) override {}
};

// One member's connection and chat services, in a scope of its own over the game's context, as the map
// scene binds them for the player.
struct ChatMember {
  ChatMember(di::DiContainer& parent, std::shared_ptr<backend::IClient> client, backend::Session signedIn)
      : session(std::move(signedIn)), scope(&parent) {
    // AsSingle here means one object in this member's scope. In the shared parent, both members
    // would use one ServerData, and so one session and one socket.
    scope.Bind<server::ServerData>().AsSingle();
    scope.Bind<server::BackendRequestSender>().AsSingle();
    scope.Bind<teams::ITeamLoadingOverlay>().FromInstance(overlay);
    scope.Bind<di::SignalBus>().AsSingle();
    scope.BindInterfacesAndSelfTo<teams::BadWordsFilterManager>().AsSingle();
    scope.Bind<teams::NakamaUtils>().AsSingle();
    scope.BindInterfacesAndSelfTo<teams::TeamGeneralData>().AsSingle();
    scope.Bind<teams::PlayerTeamCurrentData>().AsSingle();
    scope.Bind<teams::TeamLoadingManager>().AsSingle();
    scope.Bind<teams::IChatJoinerNetwork>().To<teams::ChatJoinerNetwork>().AsSingle();
    scope.Bind<teams::IChatHistoryNetwork>().To<teams::ChatHistoryNetwork>().AsSingle();
    scope.Bind<teams::IMessageSender>().To<teams::MessageSenderNetwork>().AsSingle();
    scope.Bind<teams::IMessageReceiver>().To<teams::MessageReceiverNetwork>().AsSingle();
    scope.Bind<teams::MessageEditNetwork>().AsSingle();
    scope.Bind<teams::LifeDonationNetwork>().AsSingle();
    scope.Bind<teams::ChatFilterManager>().AsSingle();
    scope.Resolve<di::SignalBus>().DeclareSignal<teams::TeamLoading>();
    scope.Resolve<teams::BadWordsFilterManager>().Initialize();
    scope.Resolve<teams::TeamGeneralData>().Initialize();
    auto& data = Data();
    data.Client = std::move(client);
    data.Session = session;
  }
  // The receiver lets go before the socket does, while the scope can still resolve both. After
  // this body the fields go in reverse order: scope, overlay, session. A's receiver is disposed
  // too, though the benchmark initialises just B's.
  ~ChatMember() {
    Receiver().Dispose();
    Data().socket.reset();
  }
  server::ServerData& Data() { return scope.Resolve<server::ServerData>(); }
  // The cast holds as long as IMessageReceiver is bound to MessageReceiverNetwork in the
  // constructor; with another class there it would be undefined behaviour.
  teams::MessageReceiverNetwork& Receiver() {
    return static_cast<teams::MessageReceiverNetwork&>(scope.Resolve<teams::IMessageReceiver>());
  }

  backend::Session session;
  // Declared before the scope, which holds a binding to it and therefore has to be destroyed
  // first.
  NoOverlay overlay;
  di::DiContainer scope;
};

// Message path: A's sender, the wire, the listener and backend, B's socket, B's OnSocketMsgRcvd,
// B's receiver, then the flag received. One message is under way at a time, so that flag is enough
// to pair an arrival with its send.
void TeamChatTwoClientsOverLoopback(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  testing::Harness harness;
  backend::EmbeddedBackend::Options options;
  options.databaseFile = harness.DataDir() / "backend.db";
  backend::EmbeddedBackend embedded(options);
  server::GameServerFunctions::Install(embedded, harness.DataDir());
  // Port 0 lets the system choose a free port, so runs do not collide; host.Port() then tells the
  // client which it is.
  server_host::BackendHttpServer host(embedded, kServerKey, "127.0.0.1", 0);
  auto client = std::make_shared<backend::WireClient>(backend::ServerAddress{"http", "127.0.0.1", host.Port()},
                                                      kServerKey, 5.0);
  app::GameRoot root{harness.Engine()};
  root.Start();

  // Runs frames at 60 a second of real time until `done` or `seconds` have passed.
  const auto frame = std::chrono::microseconds(16667);
  // Kept outside pump, so the frame rhythm carries on from one call to the next instead of
  // starting afresh.
  auto next = Clock::now();
  auto pump = [&](auto done, double seconds) {
    const auto until = Clock::now() + std::chrono::duration<double>(seconds);
    while (!done() && Clock::now() < until) {
      harness.Frame(1.0f / 60.0f);
      if (done()) break;  // what arrived in this frame counts now, not after the wait for the next one
      // The deadline moves by a whole frame, so sleep times do not add up to a drift: after 4 ms
      // of work the thread sleeps about 12.7 ms. After 40 ms the deadline lies in the past and is
      // reset to now, which avoids a burst of catch-up frames.
      next += frame;
      if (next > Clock::now()) std::this_thread::sleep_until(next);
      else next = Clock::now();
    }
    return done();
  };
  auto await = [&](auto task) {
    pump([&] { return task.IsCompleted(); }, 10.0);
    return task.Result();
  };

  const backend::Session ann = await(client->AuthenticateCustomAsync("Guest-bench-chat-ann-0001", "ann", true));
  const backend::Session bob = await(client->AuthenticateCustomAsync("Guest-bench-chat-bob-0001", "bob", true));
  const backend::Group team = await(client->CreateGroupAsync(ann, backend::GroupCreate{"Cedar", "", "en", "1", true, 50}));
  await(client->JoinGroupAsync(bob, team.Id));
  // Built in place, because a member's scope is bound to its own overlay and a moved member would
  // leave that binding behind. The pointer lets both members end before the function does.
  auto members = std::make_unique<std::pair<ChatMember, ChatMember>>(
      std::piecewise_construct, std::forward_as_tuple(root.Container(), client, ann),
      std::forward_as_tuple(root.Container(), client, bob));
  ChatMember& a = members->first;
  ChatMember& b = members->second;
  std::vector<double> latencies;
  bool received = false;
  for (ChatMember* member : {&a, &b}) {
    member->scope.Resolve<teams::PlayerTeamCurrentData>().Team = backend::UserGroup{team, backend::GroupMemberState::Member};
    auto& data = member->Data();
    data.socket = data.Client->NewSocket();
    // Subscribed before connecting, so no early message is missed. data is a reference, so the
    // capture refers to the ServerData in the member's scope and stays valid after this loop
    // round.
    data.socket->ReceivedChannelMessage.Add([&data](const backend::ChannelMessage& m) { data.OnSocketMsgRcvd.Invoke(m); });
    await(data.socket->ConnectAsync(member->session, true, 5));
    bool joined = false;
    await(member->scope.Resolve<teams::IChatJoinerNetwork>().JoinTeamChat([&] { joined = true; }, [] {}));
    if (!joined) state.SkipWithError("a member could not join the team's chat");
  }
  b.Receiver().Initialize();
  b.Receiver().MessageReceived.Add([&](const teams::ChatMessage& m) {
    // mainMessage may be absent, so it is tested first. rfind from position 0 compares just the
    // start, so "bench 12" counts and a text that begins otherwise does not.
    if (m.mainMessage && m.mainMessage->rfind("bench ", 0) == 0) received = true;
  });

  auto& sender = a.scope.Resolve<teams::IMessageSender>();
  core::ManualClock& testClock = harness.Clock();
  int sent = 0;
  for (auto _ : state) {
    // The thousand messages are one iteration, so the library's own time covers the whole
    // exchange; the figures per message come from the counters.
    for (int i = 0; i < 1000 && !state.error_occurred(); ++i) {
      // Past the server's write limit: as many writes as the window allows, spread over it.
      testClock.AdvanceSeconds(static_cast<double>(server::TeamChatServerFunctions::WriteWindowSeconds) /
                               server::TeamChatServerFunctions::MaxWrites);
      teams::ChatMessage message;
      message.messageType = teams::MessageType::Normal;
      message.mainMessage = "bench " + std::to_string(sent++);
      message.createdTime = testClock.UnixSeconds();
      // Cleared before the send; cleared after it, a quick arrival could be wiped out and the wait
      // would run to its limit.
      received = false;
      bool failed = false;
      const auto start = Clock::now();
      // The send's own task is not awaited and A's success callback does nothing: B's receipt ends
      // the measurement, and a failure ends the wait early.
      async::Forget(sender.SendMessage(std::move(message), [](const teams::ChatMessage&) {}, [&] { failed = true; }));
      // Two ways to fail: five seconds without an arrival, or the sender's failure callback. The
      // break leaves the inner loop, and the error ends the outer one.
      if (!pump([&] { return received || failed; }, 5.0) || failed) {
        state.SkipWithError("a message did not arrive");
        break;
      }
      latencies.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
  }
  if (!latencies.empty()) {
    std::sort(latencies.begin(), latencies.end());
    state.counters["median_ms"] = latencies[latencies.size() / 2];
    // Picked by index from the sorted list: 1,000 samples give index 500 for the median and 950
    // for this one. A single sample gives index 0 for both.
    state.counters["p95_ms"] = latencies[std::min(latencies.size() - 1, latencies.size() * 95 / 100)];
    state.counters["messages"] = static_cast<double>(latencies.size());
  }
  // The members' scopes end before the game's context.
  members.reset();
  root.Shutdown();
  host.Stop();
}
BENCHMARK(TeamChatTwoClientsOverLoopback)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
