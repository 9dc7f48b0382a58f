/*
 * Runs the injected fixes one after another at start-up and logs those that fail.
 */
#include "app/services/HotFixActionManager.h"

#include <exception>
#include <string>

#include "app/services/HotFixAction.h"
#include "app/services/LogHelper.h"
#include "platform/di/Injector.h"

namespace tilvane::app {

void HotFixActionManager::Inject(di::Injector& in) { in(_hotFixActions); }

void HotFixActionManager::Initialize() {
  for (HotFixAction* action : _hotFixActions) {
    // The try block sits inside the loop, so a failure ends only its own fix and the next one
    // still gets its turn.
    try {
      action->CheckConditionAndPerformAction();
    } catch (const std::exception& e) {
      LogHelper::WriteError("[HotFixActionManager]: Fix " + std::to_string(action->ActionId()) +
                            " failed: " + e.what());
    }
  }
}

}  // namespace tilvane::app
