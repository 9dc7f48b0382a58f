// Application-wide object of the teams: keeps the special chat messages the player's own actions leave for
// the team (a bought pass ticket's gift) in the device-only team data, with their expiry, until the team chat
// posts them. Main thread only.
#pragma once
#include <cstdint>

#include "storage/ChatMessage.h"

namespace tilvane::app {
class IServerSession;
}
namespace tilvane::di {
class Injector;
}
namespace tilvane::storage {
class PlayerPrefsManager;
}

namespace tilvane::teams {

class ChatSpecialMessageCacher {
 public:
  void Inject(di::Injector& in);

  // Appends a gift message of `messageType` (SeasonPassReward or RewardPassReward) expiring at
  // `expirationDate` (Unix seconds) to the cached messages and saves. Sent by the player (name and avatar
  // from the settings, the session's user name as its one user); created now. Nothing without a data store.
  void CacheSpecialBaseSeasonPassMessage(std::int64_t expirationDate, MessageType messageType);

 private:
  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  app::IServerSession* _serverSession = nullptr;
};

}  // namespace tilvane::teams
