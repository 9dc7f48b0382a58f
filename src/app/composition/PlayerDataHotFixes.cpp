/*
 * Lets the one-time fixes read and change the player's saved data through PlayerPrefsManager,
 * looking up the data object on each call. The record of fixes done and the grants are separate
 * calls: granting an item does not mark a fix as done, so the caller must do both.
 */
#include "app/composition/PlayerDataHotFixes.h"

#include <stdexcept>
#include <string>

#include "app/config/ShopItem.h"
#include "platform/di/Injector.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/ResourcesData.h"
#include "storage/UserData.h"

namespace tilvane::app {

void PlayerDataHotFixes::Inject(di::Injector& in) { in(_playerPrefsManager); }

const std::vector<int>& PlayerDataHotFixes::DoneHotFixActions() const {
  // The reference leads into the current user data; do not keep it across a player data reset,
  // which replaces that object.
  return _playerPrefsManager->UserData->DoneHotFixActions();
}

void PlayerDataHotFixes::AddHotFixActionDoneId(int id) { _playerPrefsManager->UserData->AddHotFixActionDoneId(id); }

int PlayerDataHotFixes::Stars() const { return _playerPrefsManager->ResourcesData->Stars(); }

void PlayerDataHotFixes::GrantItem(const ShopItem& item) {
  storage::ResourcesData& resources = *_playerPrefsManager->ResourcesData;
  switch (item.ResourceType) {
    // The count is added to the balance as it stands: 5 stars and an item of 3 give 8.
    case ResourceType::Star: resources.SetStars(resources.Stars() + item.Count); return;
    case ResourceType::Coin: resources.SetCoins(resources.Coins() + item.Count); return;
    default:
      throw std::invalid_argument("[PlayerDataHotFixes]: cannot grant resource type " +
                                  std::to_string(static_cast<int>(item.ResourceType)));
  }
}

}  // namespace tilvane::app
