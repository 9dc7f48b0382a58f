// The piggy bank: from its activation level each won main level drops coins into it, multiplied by the
// active pack's factor, up to the pack's capacity. A component of the application's object.
#pragma once
#include "platform/engine/Component.h"

namespace tilvane::app {
struct PiggyBankConfigs;
struct PiggyBankPack;
}  // namespace tilvane::app
namespace tilvane::di {
class Injector;
}
namespace tilvane::storage {
class PlayerPrefsManager;
}

namespace tilvane::economy {

class PiggyBankManager : public engine::Component {
 public:
  ~PiggyBankManager() override;
  void Inject(di::Injector& in);

  // The current main level has reached the activation level.
  bool IsActive() const;
  // The coins a level's reward puts in the bank.
  int GetPiggyBankLevelReward(int amount) const;
  bool IsPiggyBankFull() const;
  // Adds the level reward's coins, capped at the active pack's capacity.
  void IncreasePiggyBankCoin(int amount);

  // The first pack whose running sum of frequencies exceeds the piggy banks bought; the last pack after
  // them all. Throws std::out_of_range when the configuration has no pack.
  const app::PiggyBankPack& GetActivePack() const;

 private:
  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  const app::PiggyBankConfigs* _configs = nullptr;
};

}  // namespace tilvane::economy
