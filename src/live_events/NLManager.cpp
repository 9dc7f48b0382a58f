#include "live_events/NLManager.h"

namespace tilvane::live_events {

void NLManager::Initialize() {}
void NLManager::Dispose() {}

}  // namespace tilvane::live_events
