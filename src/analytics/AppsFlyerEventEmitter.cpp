#include "analytics/AppsFlyerEventEmitter.h"

namespace tilvane::analytics {

void AppsFlyerEventEmitter::Initialize() {}

}  // namespace tilvane::analytics
