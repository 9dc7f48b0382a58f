#include "server/CohortManager.h"

namespace tilvane::server {

void CohortManager::Initialize() {}

}  // namespace tilvane::server
