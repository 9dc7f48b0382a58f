/*
 * Asks the server to leave the joined channel and then clears TeamChat, which the other chat
 * classes read as the sign of a joined channel. Exceptions end in one flag, so every kind of
 * failure shares the same log line and none reaches the caller.
 */
#include "teams/chat/LeaveChatNetwork.h"

#include <exception>
#include <string>

#include "app/services/LogHelper.h"
#include "platform/backend/ISocket.h"
#include "platform/di/Injector.h"
#include "server/ServerData.h"
#include "teams/state/PlayerTeamCurrentData.h"

namespace tilvane::teams {

void LeaveChatNetwork::Inject(di::Injector& in) { in(_serverData)(_playerTeamCurrentData); }

async::Task<> LeaveChatNetwork::Leave() {
  const std::weak_ptr<bool> alive = _alive;
  bool left = false;
  try {
    if (!_playerTeamCurrentData->TeamChat) throw std::runtime_error("no team chat joined");
    const std::string channelId = _playerTeamCurrentData->TeamChat->Id;
    // Asked afresh each time: the server data replaces its socket after a new sign-in.
    backend::ISocket* socket = co_await _serverData->GetSocket();
    if (alive.expired()) co_return;
    _socket = socket;
    co_await socket->LeaveChatAsync(channelId);
    left = true;
  } catch (const std::exception&) {
  }
  if (alive.expired()) co_return;
  if (!left) {
    app::LogHelper::WriteError("Failed to leave team chat!");
    co_return;
  }
  // Cleared after the server has confirmed; until then, sends still find the channel.
  _playerTeamCurrentData->TeamChat.reset();
}

}  // namespace tilvane::teams
