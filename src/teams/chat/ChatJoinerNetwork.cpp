/*
 * Obtains the socket, joins the team's group channel and publishes the result for the other chat
 * classes, which read TeamChat to learn whether a channel is joined. Errors are collected as text
 * inside the try block, and the outcome is handled after it, so an exception thrown by a callback
 * is not taken for a failed join.
 */
#include "teams/chat/ChatJoinerNetwork.h"

#include <exception>
#include <optional>
#include <string>

#include "app/services/LogHelper.h"
#include "platform/backend/ISocket.h"
#include "platform/di/Injector.h"
#include "server/ServerData.h"
#include "teams/state/PlayerTeamCurrentData.h"

namespace tilvane::teams {

void ChatJoinerNetwork::Inject(di::Injector& in) { in(_serverData)(_playerTeamCurrentData); }

async::Task<> ChatJoinerNetwork::JoinTeamChat(std::function<void()> onSuccess, std::function<void()> onFailure) {
  const std::weak_ptr<bool> alive = _alive;
  std::optional<backend::Channel> channel;
  std::string problem;
  try {
    if (!_playerTeamCurrentData->Team) throw std::runtime_error("the player has no team");
    const std::string groupId = _playerTeamCurrentData->Team->Group.Id;
    backend::ISocket* socket = co_await _serverData->GetSocket();
    if (alive.expired()) co_return;
    _socket = socket;
    channel = co_await socket->JoinChatAsync(groupId, backend::ChannelType::Group, true, false);
  } catch (const std::exception& e) {
    problem = e.what();
  }
  // If the object was destroyed during a wait, neither callback runs.
  if (alive.expired()) co_return;
  if (!channel) {
    app::LogHelper::WriteError("[ChatJoinerNetwork]: could not join the team chat: " + problem);
    if (onFailure) onFailure();
    co_return;
  }
  // Stored before onSuccess, so that the callback and the code awaiting the join can already use
  // the channel.
  _playerTeamCurrentData->TeamChat = *channel;
  _serverData->SetChannel(*channel, backend::ChannelType::Group);
  if (onSuccess) onSuccess();
}

}  // namespace tilvane::teams
