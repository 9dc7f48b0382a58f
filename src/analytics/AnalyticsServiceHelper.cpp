/*
 * Reads the player's purchase total from stored analytics data, with the build's isForeign flag
 * choosing the figure; Inject must have run first.
 */
#include "analytics/AnalyticsServiceHelper.h"

#include "app/config/BuildConfigs.h"
#include "platform/di/Injector.h"
#include "storage/AnalyticsData.h"
#include "storage/PlayerPrefsManager.h"

namespace tilvane::analytics {

void AnalyticsServiceHelper::Inject(di::Injector& in) { in(_playerPrefsManager)(_buildConfigs); }

int AnalyticsServiceHelper::GetUserPurchase() const {
  return _playerPrefsManager->AnalyticsData->GetPurchaseAmount(_buildConfigs->isForeign);
}

}  // namespace tilvane::analytics
