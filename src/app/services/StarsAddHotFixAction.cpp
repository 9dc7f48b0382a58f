/*
 * Grants the stars only to a balance below zero: -1 qualifies, 0 does not.
 */
#include "app/services/StarsAddHotFixAction.h"

#include "app/config/ShopItem.h"
#include "app/services/IHotFixPlayerData.h"

namespace tilvane::app {

void StarsAddHotFixAction::PerformAction() {
  _playerPrefsManager->GrantItem(ShopItem{ResourceType::Star, StarsGranted});
}

bool StarsAddHotFixAction::HasActionCondition() const { return _playerPrefsManager->Stars() < 0; }

}  // namespace tilvane::app
