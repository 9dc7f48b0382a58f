// Whether the player is banned from leaderboards by the authored rules (BanUsersConfig): banned when every
// condition of at least one entry holds. A condition holds when the player's value of its kind lies within
// [min, max], both bounds included; an entry without conditions, or a condition of no kind, bans nobody.
// The ban stays on the client: the player's own line is hidden from the boards (BannedUsersManager).
#pragma once
#include <cstdint>

#include "app/config/BanUsersConfig.h"
#include "platform/di/Lifecycle.h"

namespace tilvane::di {
class Injector;
}
namespace tilvane::storage {
class PlayerPrefsManager;
}

namespace tilvane::live_events {

class BanUsersManager : public di::IInitializable {
 public:
  void Inject(di::Injector& in);
  void Initialize() override;

  bool IsUserBanned() const;
  // The player's value of that kind (0 for None or without saved data).
  std::int64_t ValueOf(app::BanUsersConditionType type) const;
  static bool Holds(const app::BanUserCondition& condition, std::int64_t value);

  // For tests without a container.
  void Set(const app::BanUsersConfig* config, storage::PlayerPrefsManager* playerPrefsManager) {
    _config = config;
    _playerPrefsManager = playerPrefsManager;
  }

 private:
  const app::BanUsersConfig* _config = nullptr;
  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
};

}  // namespace tilvane::live_events
