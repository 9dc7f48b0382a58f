#include "meta/flow/AutomaticActionManager.h"

#include <algorithm>
#include <typeindex>
#include <typeinfo>

#include "app/services/CoreMetaData.h"
#include "live_events/ActionHandler.h"
#include "meta/flow/MetaGameStateManager.h"
#include "platform/di/Injector.h"

namespace tilvane::meta {

void AutomaticActionManager::Inject(di::Injector& in) {
  in(_actionHandlers)(_coreMetaData).Optional(_metaGameStateManager);
}

async::Task<> AutomaticActionManager::RunAutomaticAction() {
  RunOnce();
  co_return;
}

bool AutomaticActionManager::IsEligible(live_events::ActionHandler& handler) const {
  if (!handler.ShouldRunMoreThanOncePerSession() && _coreMetaData->ShownActions.contains(std::type_index(typeid(handler))))
    return false;
  return handler.ShouldRun();
}

bool AutomaticActionManager::RunOnce() {
  // Every handler is asked, once, whether it wants to run; the wanted ones are tried by priority, the earlier
  // bound first on a tie.
  std::vector<live_events::ActionHandler*> wanted;
  for (live_events::ActionHandler* handler : _actionHandlers)
    if (IsEligible(*handler)) wanted.push_back(handler);
  std::stable_sort(wanted.begin(), wanted.end(), [](live_events::ActionHandler* a, live_events::ActionHandler* b) {
    return a->GetPriority() > b->GetPriority();
  });
  for (live_events::ActionHandler* candidate : wanted) {
    const int run = ++_runCount;
    // Recorded as it starts, so that an action that releases at once is not chosen again by the next choice,
    // and taken back when it could not run: it is chosen once it can.
    const auto [shown, recorded] = _coreMetaData->ShownActions.insert(std::type_index(typeid(*candidate)));
    const bool ran = candidate->Run([this, run] {
      if (run != _runCount) return;
      if (_metaGameStateManager && _metaGameStateManager->CurrentState() != MetaSceneState::Default) return;
      RunOnce();
    });
    if (ran) return true;
    if (recorded) _coreMetaData->ShownActions.erase(shown);
  }
  return false;
}

}  // namespace tilvane::meta
