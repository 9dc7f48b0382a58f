#include "app/services/HotFixActionManager.h"

#include "app/services/HotFixAction.h"
#include "platform/di/Injector.h"

namespace tilvane::app {

void HotFixActionManager::Inject(di::Injector& in) { in(_hotFixActions); }

void HotFixActionManager::Initialize() {}

}  // namespace tilvane::app
