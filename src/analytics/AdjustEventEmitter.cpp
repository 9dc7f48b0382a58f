#include "analytics/AdjustEventEmitter.h"

namespace tilvane::analytics {

void AdjustEventEmitter::Initialize() {}

}  // namespace tilvane::analytics
