#include "server/RemoteContentManager.h"

namespace tilvane::server {

void RemoteContentManager::Initialize() {}
void RemoteContentManager::Tick() {}
void RemoteContentManager::Dispose() {}

}  // namespace tilvane::server
