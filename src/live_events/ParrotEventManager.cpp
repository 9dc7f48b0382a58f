/*
 * Initialize, Tick and Dispose satisfy the lifecycle interfaces and do nothing.
 */
#include "live_events/ParrotEventManager.h"

namespace tilvane::live_events {

void ParrotEventManager::Initialize() {}
void ParrotEventManager::Tick() {}
void ParrotEventManager::Dispose() {}

}  // namespace tilvane::live_events
