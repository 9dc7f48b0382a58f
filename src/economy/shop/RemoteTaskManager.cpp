/*
 * Starting and disposing this manager do nothing: both bodies are empty.
 */
#include "economy/shop/RemoteTaskManager.h"

namespace tilvane::economy {

void RemoteTaskManager::Initialize() {}
void RemoteTaskManager::Dispose() {}

}  // namespace tilvane::economy
