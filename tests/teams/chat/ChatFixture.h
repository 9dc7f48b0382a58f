// Players of one team chat over the embedded backend: each has its own server connection (session and
// connected socket), team state and the game's chat services, in a scope of its own over the shared run.
// The RPCs a test scripts answer with the text they were given and keep the payloads they received.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../network/requests/TeamRequestsFixture.h"
#include "platform/backend/ISocket.h"
#include "server/BackendRequestSender.h"
#include "server/ServerData.h"
#include "teams/chat/ChatFilterManager.h"
#include "teams/chat/ChatHistoryNetwork.h"
#include "teams/chat/ChatJoinerNetwork.h"
#include "teams/chat/ChatSpecialMessageSendNetwork.h"
#include "teams/chat/LeaveChatNetwork.h"
#include "teams/chat/MessageReceiverNetwork.h"
#include "teams/chat/MessageSenderNetwork.h"
#include "teams/chat/OnlineUsersInChatNetwork.h"
#include "teams/network/ChatMessageContent.h"
#include "teams/network/requests/LifeDonationNetwork.h"
#include "teams/network/requests/MessageEditNetwork.h"

namespace tilvane::teams::testing {

// One player's side of the chat. Members are destroyed in reverse order, so scope and its services
// go first, while received, which the listener writes to, still exists.
struct ChatPlayer {
  ChatPlayer(di::DiContainer& parent, std::shared_ptr<backend::IClient> client, backend::Session session,
             const TeamConfig& config, const app::BadWordsData& words, ITeamLoadingOverlay& overlay)
      : session(std::move(session)), scope(&parent) {
    // Bound in the player's own scope and not in the shared parent, so two players in one run keep
    // separate connections, teams and channels.
    scope.Bind<server::ServerData>().AsSingle();
    scope.Bind<server::BackendRequestSender>().AsSingle();
    scope.Bind<TeamConfig>().FromInstance(config);
    scope.Bind<app::BadWordsData>().FromInstance(words);
    scope.Bind<ITeamLoadingOverlay>().FromInstance(overlay);
    scope.Bind<di::SignalBus>().AsSingle();
    scope.BindInterfacesAndSelfTo<BadWordsFilterManager>().AsSingle();
    scope.Bind<NakamaUtils>().AsSingle();
    scope.BindInterfacesAndSelfTo<TeamGeneralData>().AsSingle();
    scope.Bind<PlayerTeamCurrentData>().AsSingle();
    scope.Bind<TeamLoadingManager>().AsSingle();
    scope.Bind<IChatJoinerNetwork>().To<ChatJoinerNetwork>().AsSingle();
    scope.Bind<ILeaveChatNetwork>().To<LeaveChatNetwork>().AsSingle();
    scope.Bind<IChatHistoryNetwork>().To<ChatHistoryNetwork>().AsSingle();
    scope.Bind<IMessageSender>().To<MessageSenderNetwork>().AsSingle();
    scope.Bind<IMessageReceiver>().To<MessageReceiverNetwork>().AsSingle();
    scope.Bind<IOnlineUsersInChatNetwork>().To<OnlineUsersInChatNetwork>().AsSingle();
    scope.Bind<MessageEditNetwork>().AsSingle();
    scope.Bind<LifeDonationNetwork>().AsSingle();
    scope.Bind<ChatFilterManager>().AsSingle();
    scope.Bind<ChatSpecialMessageSendNetwork>().AsSingle();
    scope.Resolve<di::SignalBus>().DeclareSignal<TeamLoading>();
    // Initialize is called by hand for these two services. The receiver's is left to Listen, so a
    // test chooses when a player starts to receive.
    scope.Resolve<BadWordsFilterManager>().Initialize();
    scope.Resolve<TeamGeneralData>().Initialize();
    auto& data = Data();
    data.Client = std::move(client);
    // The parameter of the same name was moved from in the initializer list, so the member must be
    // named through this.
    data.Session = this->session;
  }
  // Both steps resolve from the scope and so must run before it is destroyed. The socket's handler
  // also holds a reference to the server data, which the scope provides.
  ~ChatPlayer() {
    Receiver().Dispose();
    Data().socket.reset();
  }

  template <class T>
  T& Get() {
    return scope.Resolve<T>();
  }
  server::ServerData& Data() { return Get<server::ServerData>(); }
  // The cast relies on the binding above to MessageReceiverNetwork; binding another implementation
  // would make it undefined behaviour. Sender() depends on its binding in the same way.
  MessageReceiverNetwork& Receiver() { return static_cast<MessageReceiverNetwork&>(Get<IMessageReceiver>()); }
  MessageSenderNetwork& Sender() { return static_cast<MessageSenderNetwork&>(Get<IMessageSender>()); }
  PlayerTeamCurrentData& Current() { return Get<PlayerTeamCurrentData>(); }

  // A fresh connected socket whose channel messages reach the server data's event, as the game's own does.
  template <class WaitFn>
  void Connect(WaitFn&& wait) {
    // A second call replaces the socket but leaves TeamChat as it was, which is how tests play a
    // dropped connection: the player still believes it is in the channel.
    auto& data = Data();
    data.socket = data.Client->NewSocket();
    // Added before connecting, so no message can arrive without a handler.
    data.socket->ReceivedChannelMessage.Add([&data](const backend::ChannelMessage& m) { data.OnSocketMsgRcvd.Invoke(m); });
    // The caller supplies the waiting, since running frames is up to the fixture's harness.
    wait(data.socket->ConnectAsync(session, true, 5));
  }
  void Listen() {
    Receiver().Initialize();
    // The handler captures this, so the player must stay at one address; NewPlayer keeps it on the
    // heap.
    Receiver().MessageReceived.Add([this](const ChatMessage& m) { received.push_back(m); });
  }

  backend::Session session;
  std::vector<ChatMessage> received;
  di::DiContainer scope;
};

class ChatTest : public TeamRequestsTest {
 protected:
  ChatTest() {
    config.messageCount = 30;
    config.maxLifeDonationCount = 4;
  }
  // The players' scopes have the run's container as parent, so they go before the base fixture
  // does.
  ~ChatTest() override {
    b.reset();
    a.reset();
  }

  // Two members of one open team, both connected.
  void TwoMembers() {
    a = NewPlayer("device-ann", "ann");
    b = NewPlayer("device-bob", "bob");
    // Ann creates the group and is in it from the start, so only Bob has to join. The group is
    // open, and his join needs no approval.
    group = Wait(run->client->CreateGroupAsync(a->session, backend::GroupCreate{"Cedar", "", "en", "1", true, 50}));
    Wait(run->client->JoinGroupAsync(b->session, group.Id));
    for (ChatPlayer* p : {a.get(), b.get()}) {
      // The local team state is filled in by hand, as no team service runs here. It can therefore
      // disagree with the backend, which some tests use on purpose.
      p->Current().Team = backend::UserGroup{group, backend::GroupMemberState::Member};
      p->Connect([this](async::Task<> t) { Wait(std::move(t)); });
    }
  }
  std::unique_ptr<ChatPlayer> NewPlayer(const std::string& device, const std::string& name) {
    return std::make_unique<ChatPlayer>(run->container, run->client, backend->AuthenticateCustom(device, name, true),
                                        config, words, overlay);
  }
  // Tells whether the success callback ran. The failure callback is empty, so a refusal comes back
  // as false and the caller decides whether that is an error.
  bool Join(ChatPlayer& p) {
    bool joined = false;
    Wait(p.Get<IChatJoinerNetwork>().JoinTeamChat([&] { joined = true; }, [] {}));
    return joined;
  }

  // Runs frames until the task completes, up to the given limit, then takes its result, which
  // rethrows the task's failure.
  template <class T>
  T Wait(async::Task<T> task) {
    EXPECT_TRUE(harness.RunUntil([&] { return task.IsCompleted(); }, 2000));
    return task.Result();
  }
  void Wait(async::Task<> task) {
    EXPECT_TRUE(harness.RunUntil([&] { return task.IsCompleted(); }, 2000));
    // There is no value to return; the call is there to rethrow a failure.
    task.Result();
  }

  // The ids stay absent, as in a message not yet sent, while reportedList is present but empty.
  // With no time given, createdTime is 0.
  static ChatMessage Normal(const std::string& text, std::int64_t created = 0) {
    ChatMessage m;
    m.messageType = MessageType::Normal;
    m.displayName = "someone";
    m.avatarUrl = "3";
    m.mainMessage = text;
    m.reportedList = std::vector<std::string>{};
    m.createdTime = created;
    return m;
  }
  // A channel message as the socket raises it.
  static backend::ChannelMessage Envelope(const std::string& id, const ChatMessage& content,
                                          const std::string& username = "someone") {
    // The ids and the user name sit on the envelope and not in the content, so a test can tell
    // which of the two a service read.
    backend::ChannelMessage m;
    m.ChannelId = "3.g..";
    m.MessageId = id;
    m.SenderId = "user-" + username;
    m.Username = username;
    m.Content = ToChatContent(content);
    return m;
  }

  backend::Group group;
  std::unique_ptr<ChatPlayer> a, b;
};

}  // namespace tilvane::teams::testing
