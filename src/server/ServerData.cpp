#include "server/ServerData.h"

#include <stdexcept>

#include "app/config/DesignConfigs.h"
#include "app/services/CoroutineHandler.h"
#include "app/services/LogHelper.h"
#include "platform/async/Scheduler.h"
#include "platform/async/Waits.h"
#include "platform/backend/ApiResponseException.h"
#include "platform/backend/IClient.h"
#include "platform/backend/ISocket.h"
#include "platform/device/Application.h"
#include "platform/di/Injector.h"
#include "platform/json/Json.h"
#include "platform/json/JsonUtility.h"
#include "server/ConfigsManager.h"
#include "server/ServerConstants.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/UserData.h"

namespace tilvane::server {

using backend::ApiResponseException;

ServerData::ServerData() = default;

ServerData::~ServerData() {
  *_alive = false;
  ++_socketGeneration;
}

void ServerData::Inject(di::Injector& in) { in.Optional(configsManager).Optional(coroutineHandler); }

void ServerData::SetAuthData(std::optional<backend::Session> session, storage::PlayerPrefsManager* playerPrefsManager,
                             bool isGuest, bool isInitialConnection) {
  const bool hadSession = Session.has_value();
  Session = std::move(session);
  if (!hadSession && Session) InitSocket().Forget();
  IsAuthenticatedGuest = isGuest;
  IsAuthenticatedUser = !isGuest;
  if (isInitialConnection && !isOnConnectInvoked) {
    isOnConnectInvoked = true;
    OnConnect.Invoke();
  }
  if (Session && playerPrefsManager && playerPrefsManager->UserData) {
    playerPrefsManager->UserData->SetUsername(Session->Username);
    playerPrefsManager->UserData->SetUserId(Session->UserId);
  }
}

bool ServerData::IsConnected() const { return Session && !Session->IsExpired(); }

int ServerData::ReconnectionDelayMilliseconds() const {
  const int delay = configsManager ? configsManager->GetConfigOfType<app::DesignConfigs>().reconnectionDelay
                                   : app::DesignConfigs().reconnectionDelay;
  return std::max(delay, 1);
}

async::Task<> ServerData::WaitToConnect() {
  auto alive = _alive;
  while (!IsConnected()) {
    co_await async::Delay(ReconnectionDelayMilliseconds() / 1000.0);
    if (!*alive) co_return;
  }
}

async::Task<bool> ServerData::WaitToConnect(int timeoutMiliSeconds) {
  auto alive = _alive;
  long remaining = timeoutMiliSeconds;
  for (;;) {
    if (IsConnected()) co_return true;
    const int delay = ReconnectionDelayMilliseconds();
    co_await async::Delay(delay / 1000.0);
    if (!*alive) co_return false;
    remaining -= delay;
    if (remaining < 0) co_return IsConnected();
  }
}

async::Task<> ServerData::WaitForBackendConnection() {
  auto alive = _alive;
  for (;;) {
    bool refused = false;
    try {
      if (!Client || !Session)
        throw ApiResponseException(ApiResponseException::NoReply, "servertime: no client or session yet");
      auto call = Client->RpcAsync(*Session, ServerConstants::ServerTimeRpcId, std::nullopt);
      co_await std::move(call);
      co_return;
    } catch (const ApiResponseException&) {
      refused = true;
    }
    if (!refused || !*alive) co_return;
    int pause = LongTestPauseMilliseconds;
    if (socketConnectionTestCount <= 2) {
      ++socketConnectionTestCount;
      pause = ShortTestPauseMilliseconds;
    }
    co_await async::Delay(pause / 1000.0);
    if (!*alive) co_return;
  }
}

void ServerData::RunInMainThread(std::function<void()> action) {
  if (coroutineHandler) {
    coroutineHandler->RunInMainThread(std::move(action));
  } else {
    async::Scheduler::Main().Post(std::move(action));
  }
}

void ServerData::DropSocket() {
  ++_socketGeneration;
  _socketOpened = false;
  _connectLoopRunning = false;
  if (!socket) return;
  // The old socket's events are cleared before it closes, so its close starts no reconnection.
  socket->Connected.Clear();
  socket->Closed.Clear();
  socket->ReceivedNotification.Clear();
  socket->ReceivedChannelMessage.Clear();
  socket->ReceivedChannelPresence.Clear();
  if (socket->IsConnected()) {
    auto closing = socket->CloseAsync();
    // The embedded and wire sockets close at once; one that is still closing is kept until it has.
    if (!closing.IsCompleted()) std::move(closing).Forget();
  }
  socket.reset();
}

async::Task<> ServerData::InitSocket() {
  DropSocket();
  if (!Client) co_return;
  socket = Client->NewSocket();
  socket->Connected.Add([this] { OnSocketInitialized.Invoke(); });
  socket->ReceivedNotification.Add([this](const backend::Notification& n) { OnNotificationReceived.Invoke(n); });
  socket->ReceivedChannelMessage.Add([this](const backend::ChannelMessage& m) { OnSocketMsgRcvd.Invoke(m); });
  const int generation = _socketGeneration;
  auto alive = _alive;
  socket->Closed.Add([this, alive, generation] {
    RunInMainThread([this, alive, generation] {
      if (*alive && generation == _socketGeneration) OnSocketClosed();
    });
  });
  if (!_quitHandlerAdded) {
    _quitHandlerAdded = true;
    device::Application::OnQuitting([this, alive] {
      if (*alive && socket && socket->IsConnected()) socket->CloseAsync().Forget();
    });
  }
  co_await ConnectUntilOpen(0);
}

void ServerData::OnSocketClosed() {
  if (!_socketOpened) return;
  ConnectUntilOpen(ReconnectPauseMilliseconds).Forget();
}

async::Task<> ServerData::ConnectUntilOpen(int firstPauseMilliseconds) {
  if (_connectLoopRunning) co_return;
  _connectLoopRunning = true;
  const int generation = _socketGeneration;
  auto alive = _alive;
  const auto current = [&] { return *alive && generation == _socketGeneration; };
  int pause = firstPauseMilliseconds;
  for (;;) {
    if (pause > 0) co_await async::Delay(pause / 1000.0);
    if (!current()) co_return;
    bool connected = false;
    try {
      co_await WaitForBackendConnection();
      if (!current()) co_return;
      if (!Session || !socket) break;
      auto connect = socket->ConnectAsync(*Session, true, SocketConnectTimeoutSeconds);
      co_await std::move(connect);
      connected = true;
    } catch (const std::exception& e) {
      app::LogHelper::WriteWarning(std::string("[ServerData]: Socket connection failed: ") + e.what());
    }
    if (!current()) co_return;
    if (connected) {
      _socketRetryDelay.Reset();
      _socketOpened = true;
      break;
    }
    pause = configsManager ? _socketRetryDelay.Next(configsManager->GetConfigOfType<app::DesignConfigs>())
                           : _socketRetryDelay.Next(app::DesignConfigs());
  }
  _connectLoopRunning = false;
}

async::Task<backend::ISocket*> ServerData::GetSocket() {
  auto alive = _alive;
  while (!(socket && socket->IsConnected())) {
    co_await async::Delay(GetSocketPollSeconds);
    if (!*alive) throw std::runtime_error("[ServerData]: gone while waiting for the socket");
  }
  co_return socket.get();
}

void ServerData::SetChannel(const backend::Channel& channel, backend::ChannelType channelType) {
  switch (channelType) {
    case backend::ChannelType::Room: return;
    case backend::ChannelType::Group: GroupChatChannel = channel; return;
    case backend::ChannelType::DirectMessage:
      for (const auto& known : DirectChatChannels)
        if (known.Id == channel.Id) return;
      DirectChatChannels.push_back(channel);
      return;
  }
  throw std::out_of_range("channelType");
}

bool ServerData::DoesChannelContainBothUsers(const backend::Channel& channel, const std::string& userId1,
                                             const std::string& userId2) {
  return (channel.UserIdOne == userId1 && channel.UserIdTwo == userId2) ||
         (channel.UserIdOne == userId2 && channel.UserIdTwo == userId1);
}

async::Task<backend::Channel> ServerData::GetDirectChatChannelWithUser(std::string targetUserId) {
  const std::string self = Session ? Session->UserId : std::string();
  for (const auto& channel : DirectChatChannels)
    if (DoesChannelContainBothUsers(channel, self, targetUserId)) co_return channel;
  backend::ISocket* open = co_await GetSocket();
  auto join = open->JoinChatAsync(targetUserId, backend::ChannelType::DirectMessage, true, false);
  backend::Channel channel = co_await std::move(join);
  DirectChatChannels.push_back(channel);
  co_return channel;
}

async::Task<std::string> ServerData::FetchDisplayName(std::string userName) {
  if (!Client || !Session) throw std::runtime_error("[ServerData]: no session to fetch a display name with");
  auto fetch = Client->GetUsersAsync(*Session, {}, {userName});
  const std::vector<backend::User> users = co_await std::move(fetch);
  if (users.empty()) throw std::runtime_error("[ServerData]: no such user");
  const auto metadata = json::Parse(users.front().Metadata);
  if (!metadata || !metadata->is_object() || metadata->empty())
    throw std::runtime_error("[ServerData]: the user has no metadata");
  co_return json::GetString(*metadata, "displayName");
}

void ServerData::ResetData() {
  Session.reset();
  IsAuthenticatedGuest = false;
  IsAuthenticatedUser = false;
}

}  // namespace tilvane::server
