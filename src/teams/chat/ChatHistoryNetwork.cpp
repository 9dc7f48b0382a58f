/*
 * Fetches one page of stored channel messages per call and remembers where the next one starts.
 * The cursor moves on after a successful read, so a failed call can simply be repeated for the
 * same page. Each call needs a joined team chat and a backend session, and the result also updates
 * the team's all-received flag.
 */
#include "teams/chat/ChatHistoryNetwork.h"

#include <algorithm>
#include <exception>

#include "app/services/LogHelper.h"
#include "platform/backend/IClient.h"
#include "platform/di/Injector.h"
#include "server/ServerData.h"
#include "teams/state/PlayerTeamCurrentData.h"
#include "teams/state/TeamConfig.h"
#include "teams/state/TeamGeneralData.h"

namespace tilvane::teams {

namespace {
// The backend's bounds of a page.
constexpr int MinPage = 1;
constexpr int MaxPage = 100;
}  // namespace

void ChatHistoryNetwork::Inject(di::Injector& in) {
  in(_serverData)(_playerTeamCurrentData)(_teamGeneralData)(_teamConfig);
}

async::Task<std::optional<backend::ChannelMessageList>> ChatHistoryNetwork::GetHistory(bool reset) {
  // Expires when this object is destroyed during the wait; after that no member may be touched, so
  // both paths test it first.
  const std::weak_ptr<bool> alive = _alive;
  std::optional<backend::ChannelMessageList> page;
  try {
    if (!_playerTeamCurrentData->TeamChat) throw std::runtime_error("no team chat joined");
    if (!_serverData->Client || !_serverData->Session) throw std::runtime_error("no backend session");
    const std::string cursor = reset ? std::string() : _nextCursor.value_or(std::string());
    // A configured count of 0 asks for 1 message, and 250 asks for 100.
    const int limit = std::clamp(_teamConfig->ChatHistoryMessageCount(), MinPage, MaxPage);
    page = co_await _serverData->Client->ListChannelMessagesAsync(*_serverData->Session,
                                                                  _playerTeamCurrentData->TeamChat->Id, limit, false,
                                                                  cursor);
  } catch (const std::exception& e) {
    if (!alive.expired()) app::LogHelper::WriteError(std::string("[ChatHistoryNetwork]: ") + e.what());
    co_return std::nullopt;
  }
  if (alive.expired()) co_return std::nullopt;
  if (page->NextCursor.empty()) {
    _nextCursor.reset();
  } else {
    _nextCursor = page->NextCursor;
  }
  // This flag tells that paging has ended: the cursor is now cleared, so another call would begin
  // at the newest message.
  _teamGeneralData->AreAllChatMessagesReceived = page->NextCursor.empty();
  co_return page;
}

}  // namespace tilvane::teams
