#include "teams/chat/OnlineUsersInChatNetwork.h"

#include <algorithm>

#include "platform/di/Injector.h"
#include "teams/state/PlayerTeamCurrentData.h"

namespace tilvane::teams {

void OnlineUsersInChatNetwork::Inject(di::Injector& in) { in(_playerTeamCurrentData); }

async::Task<int> OnlineUsersInChatNetwork::GetOnlineUsersCount() {
  int count = 0;
  if (_playerTeamCurrentData->TeamChat) {
    const auto& presences = _playerTeamCurrentData->TeamChat->Presences;
    count = static_cast<int>(
        std::count_if(presences.begin(), presences.end(), [](const auto& p) { return p.Status == "online"; }));
  }
  return async::FromResult(count);
}

}  // namespace tilvane::teams
