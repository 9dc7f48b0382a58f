// Joins the group channel of the player's team: persistent (the server keeps the messages for the history),
// not hidden. The channel is stored in the team's current data and in the server data; on any failure
// nothing is stored and `onFailure` runs.
#pragma once
#include <memory>

#include "platform/di/Interfaces.h"
#include "teams/chat/IChatJoinerNetwork.h"

namespace tilvane::backend {
class ISocket;
}
namespace tilvane::di {
class Injector;
}
namespace tilvane::server {
class ServerData;
}

namespace tilvane::teams {

struct PlayerTeamCurrentData;

class ChatJoinerNetwork final : public IChatJoinerNetwork {
 public:
  using Interfaces = di::Interfaces<IChatJoinerNetwork>;
  void Inject(di::Injector& in);
  async::Task<> JoinTeamChat(std::function<void()> onSuccess, std::function<void()> onFailure) override;

 private:
  server::ServerData* _serverData = nullptr;
  PlayerTeamCurrentData* _playerTeamCurrentData = nullptr;
  backend::ISocket* _socket = nullptr;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace tilvane::teams
