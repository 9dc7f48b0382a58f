/*
 * Keeps the piggy bank's coin count within the active pack's capacity. The stored number of
 * purchases selects the pack, and that pack's factor and capacity drive the reward, the full check
 * and the increase, so a purchase can change all three at once.
 */
#include "economy/shop/PiggyBankManager.h"

#include <algorithm>
#include <stdexcept>

#include "app/config/PiggyBankConfigs.h"
#include "platform/di/Injector.h"
#include "storage/CoreGameData.h"
#include "storage/MonetizationEventsData.h"
#include "storage/PlayerPrefsManager.h"

namespace tilvane::economy {

PiggyBankManager::~PiggyBankManager() = default;

void PiggyBankManager::Inject(di::Injector& in) { in(_playerPrefsManager)(_configs); }

bool PiggyBankManager::IsActive() const {
  return _playerPrefsManager->CoreGameData->CurrentLevel() >= _configs->activationMinimumLevel;
}

const app::PiggyBankPack& PiggyBankManager::GetActivePack() const {
  const app::PiggyBankPack* pack =
      _configs->GetActivePack(_playerPrefsManager->MonetizationEventsData->PiggyBankTotalPurchasedCount());
  // The methods that need a pack pass through here, so with no pack configured they throw too.
  if (pack == nullptr) throw std::out_of_range("PiggyBankConfigs packs: no pack");
  return *pack;
}

int PiggyBankManager::GetPiggyBankLevelReward(int amount) const { return amount * GetActivePack().multiplyFactor; }

bool PiggyBankManager::IsPiggyBankFull() const {
  return _playerPrefsManager->MonetizationEventsData->PiggyBankCoin() >= GetActivePack().coinMax;
}

void PiggyBankManager::IncreasePiggyBankCoin(int amount) {
  storage::MonetizationEventsData& data = *_playerPrefsManager->MonetizationEventsData;
  const app::PiggyBankPack& pack = GetActivePack();
  // With 90 coins, an amount of 5, a factor of 3 and a capacity of 100, the sum is 105 and 100 is
  // stored.
  data.SetPiggyBankCoin(std::min(data.PiggyBankCoin() + amount * pack.multiplyFactor, pack.coinMax));
}

}  // namespace tilvane::economy
