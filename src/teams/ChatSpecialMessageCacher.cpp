/*
 * Builds one gift message from the settings, the clock and the session, then hands it to TeamData,
 * which appends and saves it. Both dependencies are optional: without the preferences manager or
 * its TeamData nothing is cached, while missing settings or a missing session only leave their
 * fields empty.
 */
#include "teams/ChatSpecialMessageCacher.h"

#include <chrono>
#include <string>
#include <vector>

#include "app/services/IServerSession.h"
#include "platform/core/Clock.h"
#include "platform/di/Injector.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/SettingsData.h"
#include "storage/TeamData.h"

namespace tilvane::teams {

void ChatSpecialMessageCacher::Inject(di::Injector& in) { in.Optional(_playerPrefsManager).Optional(_serverSession); }

void ChatSpecialMessageCacher::CacheSpecialBaseSeasonPassMessage(std::int64_t expirationDate, MessageType messageType) {
  if (_playerPrefsManager == nullptr || _playerPrefsManager->TeamData == nullptr) return;
  ChatMessage message;
  message.messageType = messageType;
  message.displayName = "";
  message.avatarUrl = "";
  if (const auto* settings = _playerPrefsManager->SettingsData) {
    message.displayName = settings->PlayerName();
    message.avatarUrl = settings->AvatarUrl();
  }
  // A gift carries empty ids, not absent ones, until the channel gives it its own.
  message.mainMessage = "";
  message.reportedList = std::vector<std::string>{};
  message.channelId = "";
  message.messageId = "";
  message.senderId = "";
  message.joinRequestedUserId = "";
  // Cut to whole seconds, the unit expirationDate also uses: 12.9 seconds become 12.
  message.createdTime = std::chrono::duration_cast<std::chrono::seconds>(
                            core::Clock::Current().UtcNow().time_since_epoch())
                            .count();
  // The list must exist before the next line appends through it; without a session it stays
  // present but empty.
  message.userNames = std::vector<std::string>{};
  if (_serverSession != nullptr && _serverSession->HasSession()) message.userNames->push_back(_serverSession->UserName());
  message.expirationDate = expirationDate;
  _playerPrefsManager->TeamData->CacheChatMessage(message);
}

}  // namespace tilvane::teams
