#include "app/services/CacheManager.h"

namespace tilvane::app {

void CacheManager::Initialize() {}

}  // namespace tilvane::app
