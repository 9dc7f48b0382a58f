#include "analytics/GameAnalyticsRemoteConfigProvider.h"

namespace tilvane::analytics {

void GameAnalyticsRemoteConfigProvider::Initialize() {}
void GameAnalyticsRemoteConfigProvider::Dispose() {}

}  // namespace tilvane::analytics
