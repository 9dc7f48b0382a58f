// The members in the joined team channel, the player among them, once each; a presence with a status other
// than "online" ("away") is not counted. 0 with no channel.
#pragma once
#include "platform/di/Interfaces.h"
#include "teams/chat/IOnlineUsersInChatNetwork.h"

namespace tilvane::di {
class Injector;
}

namespace tilvane::teams {

struct PlayerTeamCurrentData;

class OnlineUsersInChatNetwork final : public IOnlineUsersInChatNetwork {
 public:
  using Interfaces = di::Interfaces<IOnlineUsersInChatNetwork>;
  void Inject(di::Injector& in);
  async::Task<int> GetOnlineUsersCount() override;

 private:
  const PlayerTeamCurrentData* _playerTeamCurrentData = nullptr;
};

// The offline double: always 5. Not bound.
class FakeOnlineUsersInChatNetwork final : public IOnlineUsersInChatNetwork {
 public:
  using Interfaces = di::Interfaces<IOnlineUsersInChatNetwork>;
  async::Task<int> GetOnlineUsersCount() override { return async::FromResult(5); }
};

}  // namespace tilvane::teams
