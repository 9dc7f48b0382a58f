#include "server/RemoteConfigSelectionManager.h"

namespace tilvane::server {

void RemoteConfigSelectionManager::Initialize() {}

}  // namespace tilvane::server
