#include "social/HelpTeammateEventManager.h"

namespace tilvane::social {

void HelpTeammateEventManager::Initialize() {}
void HelpTeammateEventManager::Tick() {}

}  // namespace tilvane::social
