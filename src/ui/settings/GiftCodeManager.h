// Applies redeemed gift codes. A Resource code grants its items. A Progression code restores a lost
// account's progress: it grants its items, raises the running mission-league scores and the NL medals to the
// code's values (never lowers them), raises the level and the last done task, restores the tasks done out of
// order above it, then marks the account-retrieved message and reloads the game after a second. A code of
// neither kind does nothing. Map-scene service; main thread only.
#pragma once
#include <functional>
#include <string>

#include "ui/settings/GiftCode.h"

namespace tilvane::di {
class Injector;
}
namespace tilvane::economy {
class RewardManager;
}
namespace tilvane::live_events {
class NLManager;
class NewSquidGameMissionsManager;
class SquidGameMissionsManager;
}  // namespace tilvane::live_events
namespace tilvane::server {
class IGameReloader;
}
namespace tilvane::storage {
class PlayerPrefsManager;
}

namespace tilvane::ui {

class IGiftCodeNetwork;

class GiftCodeManager {
 public:
  static constexpr int ReloadDelayMilliseconds = 1000;

  void Inject(di::Injector& in);

  // Redeems the code; on success applies it first, then calls `onGiftCodeSuccess`.
  void CheckGiftCode(const std::string& giftCode, std::function<void(const GiftCode&)> onGiftCodeSuccess,
                     std::function<void(const std::string&)> onGiftCodeFailed);
  void ClaimGiftCodeReward(const GiftCode& giftCode);
  // True once after a progression code reloaded the game; answering true clears the mark.
  bool ShouldShowAccountRetrieved();

 private:
  void SaveNewTaskNumber(int taskNumber);
  void SaveOutOfOrderTaskNumbers(const std::vector<int>& taskNumbers);

  economy::RewardManager* _rewardManager = nullptr;
  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  server::IGameReloader* _gameStateManager = nullptr;
  live_events::SquidGameMissionsManager* _squidGameMissionsManager = nullptr;
  live_events::NewSquidGameMissionsManager* _newSquidGameMissionsManager = nullptr;
  live_events::NLManager* _nlManager = nullptr;
  IGiftCodeNetwork* _giftCodeNetwork = nullptr;
};

}  // namespace tilvane::ui
