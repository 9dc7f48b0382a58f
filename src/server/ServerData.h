// Everything that identifies the connection to the game backend: the client, the session, the realtime
// socket and its chat channels, the authentication flags, and the server write lock with its write token.
//
// The first session opens the realtime socket behind the "servertime" connection test; the socket stays
// open for the process and is reopened whenever it closes: 5 s after the close, then with the design
// configuration's growing delay until it connects, one attempt loop at a time. A new socket (after
// ResetData and a new session) closes and unsubscribes the old one first.
//
// Socket events are raised on the socket's thread, as the client reports them; subscribers marshal to the
// main thread. Everything else runs on the main thread. Events may be subscribed from any thread.
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/async/Task.h"
#include "platform/backend/BackendTypes.h"
#include "platform/core/Clock.h"
#include "server/LockFreeEvent.h"
#include "server/PellionInfoConfig.h"
#include "server/ReconnectionDelay.h"

namespace tilvane::app {
class CoroutineHandler;
}
namespace tilvane::backend {
class IClient;
class ISocket;
}  // namespace tilvane::backend
namespace tilvane::di {
class Injector;
}
namespace tilvane::storage {
class PlayerPrefsManager;
}

namespace tilvane::server {

class ConfigsManager;

class ServerData {
 public:
  static constexpr int ShortTestPauseMilliseconds = 5000;
  static constexpr int LongTestPauseMilliseconds = 60000;
  static constexpr int ReconnectPauseMilliseconds = 5000;
  static constexpr int SocketConnectTimeoutSeconds = 30;
  static constexpr double GetSocketPollSeconds = 0.5;

  ServerData();
  ~ServerData();
  void Inject(di::Injector& in);

  ConfigsManager* configsManager = nullptr;
  app::CoroutineHandler* coroutineHandler = nullptr;
  int CurrentCoreGameLevel = 0;
  std::shared_ptr<backend::IClient> Client;
  std::unique_ptr<backend::ISocket> socket;
  std::optional<backend::Session> Session;
  std::optional<backend::Channel> GroupChatChannel;
  std::vector<backend::Channel> DirectChatChannels;
  LockFreeEvent<> OnConnect;
  LockFreeEvent<backend::Notification> OnNotificationReceived;
  LockFreeEvent<backend::ChannelMessage> OnSocketMsgRcvd;
  LockFreeEvent<> OnSocketInitialized;
  bool isOnConnectInvoked = false;
  bool IsAuthenticatedGuest = false;
  bool IsAuthenticatedUser = false;
  // The backend's store was started afresh this run (a damaged one moved aside): a sign-in with the player's
  // stored credentials makes their account again, and the local data becomes its server copy.
  bool BackendStartedAfresh = false;
  core::TimePoint MedalRaceServerTime{};
  bool IsServerWriteLocked = false;
  int ServerWriteToken = 0;
  int socketConnectionTestCount = 0;
  // The live general configuration of this run; none before it arrives or when the market has none.
  std::optional<PellionInfoConfig> BackendGeneralConfigData;

  void SetAuthData(std::optional<backend::Session> session, storage::PlayerPrefsManager* playerPrefsManager,
                   bool isGuest, bool isInitialConnection);
  bool IsConnected() const;
  async::Task<> WaitToConnect();
  async::Task<bool> WaitToConnect(int timeoutMiliSeconds);
  async::Task<> WaitForBackendConnection();
  async::Task<backend::ISocket*> GetSocket();
  // A channel kind outside the three raises std::out_of_range naming "channelType".
  void SetChannel(const backend::Channel& channel, backend::ChannelType channelType);
  async::Task<backend::Channel> GetDirectChatChannelWithUser(std::string targetUserId);
  static bool DoesChannelContainBothUsers(const backend::Channel& channel, const std::string& userId1,
                                          const std::string& userId2);
  async::Task<std::string> FetchDisplayName(std::string userName);
  void LockSavingToServer() { IsServerWriteLocked = true; }
  void UnlockSavingToServer() { IsServerWriteLocked = false; }
  void InvalidateServerWrites() { ++ServerWriteToken; }
  void ResetData();

 private:
  int ReconnectionDelayMilliseconds() const;
  async::Task<> InitSocket();
  // Connects the socket, retrying with the growing delay until it is open. One loop at a time.
  async::Task<> ConnectUntilOpen(int firstPauseMilliseconds);
  void OnSocketClosed();
  void DropSocket();
  void RunInMainThread(std::function<void()> action);

  // Routines still waiting when this object goes check it before they touch it again.
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
  // Raised for every new socket: the routines and handlers of an older socket stand down.
  int _socketGeneration = 0;
  bool _socketOpened = false;
  bool _connectLoopRunning = false;
  bool _quitHandlerAdded = false;
  ReconnectionDelay _socketRetryDelay;
};

}  // namespace tilvane::server
