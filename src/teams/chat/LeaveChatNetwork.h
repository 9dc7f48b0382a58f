// Leaves the team's chat channel. A failure, or no joined channel, logs "Failed to leave team chat!" and
// leaves the team's current data as it was.
#pragma once
#include <memory>

#include "platform/async/Task.h"
#include "platform/di/Interfaces.h"
#include "teams/chat/ILeaveChatNetwork.h"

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

class LeaveChatNetwork final : public ILeaveChatNetwork {
 public:
  using Interfaces = di::Interfaces<ILeaveChatNetwork>;
  void Inject(di::Injector& in);
  void LeaveTeamChat() override { async::Forget(Leave()); }
  // The same leave, for a caller that waits for it.
  async::Task<> Leave();

 private:
  server::ServerData* _serverData = nullptr;
  PlayerTeamCurrentData* _playerTeamCurrentData = nullptr;
  backend::ISocket* _socket = nullptr;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace tilvane::teams
