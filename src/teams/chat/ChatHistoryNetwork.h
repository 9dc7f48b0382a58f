// Pages through the team channel's stored messages, newest first, `TeamConfig.messageCount` at a time. The
// cursor of the next older page lives as long as the object; a reset starts again from the newest message.
// A page that could not be read is nothing, and leaves the cursor and the all-received flag as they were.
#pragma once
#include <memory>
#include <optional>
#include <string>

#include "platform/di/Interfaces.h"
#include "teams/chat/IChatHistoryNetwork.h"

namespace tilvane::di {
class Injector;
}
namespace tilvane::server {
class ServerData;
}

namespace tilvane::teams {

class TeamGeneralData;
struct PlayerTeamCurrentData;
struct TeamConfig;

class ChatHistoryNetwork final : public IChatHistoryNetwork {
 public:
  using Interfaces = di::Interfaces<IChatHistoryNetwork>;
  void Inject(di::Injector& in);
  async::Task<std::optional<backend::ChannelMessageList>> GetHistory(bool reset) override;

 private:
  server::ServerData* _serverData = nullptr;
  PlayerTeamCurrentData* _playerTeamCurrentData = nullptr;
  TeamGeneralData* _teamGeneralData = nullptr;
  const TeamConfig* _teamConfig = nullptr;
  std::optional<std::string> _nextCursor;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace tilvane::teams
