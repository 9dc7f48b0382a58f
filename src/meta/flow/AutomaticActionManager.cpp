#include "meta/flow/AutomaticActionManager.h"

#include <typeinfo>

#include "live_events/ActionHandler.h"
#include "meta/flow/MetaGameStateManager.h"
#include "platform/di/Injector.h"

namespace tilvane::meta {

void AutomaticActionManager::Inject(di::Injector& in) { in(_actionHandlers).Optional(_metaGameStateManager); }

async::Task<> AutomaticActionManager::RunAutomaticAction() {
  RunOnce();
  co_return;
}

bool AutomaticActionManager::IsEligible(live_events::ActionHandler& handler) const {
  if (!handler.ShouldRunMoreThanOncePerSession() && _shownActions.contains(std::type_index(typeid(handler)))) return false;
  return handler.ShouldRun();
}

bool AutomaticActionManager::RunOnce() {
  live_events::ActionHandler* candidate = nullptr;
  // Every handler is asked, also once a candidate exists.
  for (live_events::ActionHandler* handler : _actionHandlers) {
    if (!IsEligible(*handler)) continue;
    if (candidate == nullptr || handler->GetPriority() > candidate->GetPriority()) candidate = handler;
  }
  if (candidate == nullptr) return false;
  const int run = ++_runCount;
  _shownActions.insert(std::type_index(typeid(*candidate)));
  candidate->Run([this, run] {
    if (run != _runCount) return;
    if (_metaGameStateManager && _metaGameStateManager->CurrentState() != MetaSceneState::Default) return;
    RunOnce();
  });
  return true;
}

}  // namespace tilvane::meta
