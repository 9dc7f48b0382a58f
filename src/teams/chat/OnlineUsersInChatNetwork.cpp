#include "teams/chat/OnlineUsersInChatNetwork.h"

#include <set>
#include <string>

#include "platform/di/Injector.h"
#include "teams/state/PlayerTeamCurrentData.h"

namespace tilvane::teams {

void OnlineUsersInChatNetwork::Inject(di::Injector& in) { in(_playerTeamCurrentData); }

// The channel's presences carry a status only where a client set one; the backend's own join leaves it empty,
// and a member who is in the channel is online. The player is in the channel too (its own presence is `Self`,
// not among the others), and a member on two devices counts once.
async::Task<int> OnlineUsersInChatNetwork::GetOnlineUsersCount() {
  if (!_playerTeamCurrentData->TeamChat) return async::FromResult(0);
  const backend::Channel& channel = *_playerTeamCurrentData->TeamChat;
  std::set<std::string> online;
  if (!channel.Self.UserId.empty()) online.insert(channel.Self.UserId);
  for (const backend::UserPresence& presence : channel.Presences) {
    if (presence.Status.empty() || presence.Status == "online") online.insert(presence.UserId);
  }
  return async::FromResult(static_cast<int>(online.size()));
}

}  // namespace tilvane::teams
