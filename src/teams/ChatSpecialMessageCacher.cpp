#include "teams/ChatSpecialMessageCacher.h"

#include <chrono>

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
  if (const auto* settings = _playerPrefsManager->SettingsData) {
    message.displayName = settings->PlayerName();
    message.avatarUrl = settings->AvatarUrl();
  }
  message.createdTime = std::chrono::duration_cast<std::chrono::seconds>(
                            core::Clock::Current().UtcNow().time_since_epoch())
                            .count();
  if (_serverSession != nullptr && _serverSession->HasSession()) message.userNames.push_back(_serverSession->UserName());
  message.expirationDate = expirationDate;
  _playerPrefsManager->TeamData->CacheChatMessage(message);
}

}  // namespace tilvane::teams
