/*
 * Gathers the player facts for a support mail from several saved data objects. Facts builds a
 * fresh snapshot by value on each call, so later changes to the player's data do not alter one
 * already taken. Inject must have filled both pointers first.
 */
#include "app/composition/PlayerDataSupportMail.h"

#include "app/config/BuildConfigs.h"
#include "platform/di/Injector.h"
#include "storage/AnalyticsData.h"
#include "storage/CoreGameData.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/ResourcesData.h"
#include "storage/SettingsData.h"
#include "storage/TasksData.h"

namespace tilvane::app {

void PlayerDataSupportMail::Inject(di::Injector& in) { in(_playerPrefsManager)(_buildConfigs); }

SupportMailFacts PlayerDataSupportMail::Facts() const {
  const storage::PlayerPrefsManager& prefs = *_playerPrefsManager;
  SupportMailFacts facts;
  facts.playerName = prefs.SettingsData->PlayerName();
  facts.currentLevel = prefs.CoreGameData->CurrentLevel();
  facts.lastDoneTask = prefs.TasksData->LastDoneTaskNumber();
  facts.coins = prefs.ResourcesData->Coins();
  facts.stars = prefs.ResourcesData->Stars();
  // The build's foreign flag goes into the query, so the same saved data can give another amount
  // in another build. The purchase count below does not depend on it.
  facts.purchaseAmount = prefs.AnalyticsData->GetPurchaseAmount(_buildConfigs->isForeign);
  facts.purchaseCount = prefs.AnalyticsData->UserPurchaseFrequency();
  facts.lastPurchasedPackage = prefs.AnalyticsData->LastPurchasedPackage();
  return facts;
}

}  // namespace tilvane::app
