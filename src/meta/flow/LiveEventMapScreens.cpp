/*
 * Passes the live events' requests on to this map's services. Each service is optional and checked
 * before use, so a request whose service is absent does nothing, except that a scenario task still
 * reports its end. Initialize attaches the object and hands a callback to the mission league's
 * manager, and Dispose takes both back, so the two calls belong together. Both kinds of scenario
 * task run through PlayTask and differ only in their context.
 */
#include "meta/flow/LiveEventMapScreens.h"

#include <memory>
#include <typeindex>

#include "live_events/screens/LiveEventScreens.h"
#include "meta/flow/LiveEventPopupHandler.h"
#include "meta/flow/LiveEventPopupHandlers.h"
#include "meta/flow/SquidGameMetaManager.h"
#include "meta/flow/MetaGameStateManager.h"
#include "meta/flow/MetaSceneState.h"
#include "meta/flow/PopupManager.h"
#include "app/services/CoreMetaData.h"
#include "app/services/LogHelper.h"
#include "meta/map/tasks/TaskManager.h"
#include "platform/di/Injector.h"

namespace tilvane::meta {

void LiveEventMapScreens::Inject(di::Injector& in) {
  in.Optional(_screens).Optional(_stateManager).Optional(_popupManager).Optional(_taskManager).Optional(_squidGameMetaManager).Optional(_coreMetaData);
}

void LiveEventMapScreens::Initialize() {
  if (_screens) _screens->Attach(this);
  // The first mission league's main popup opens through this map's popup queue, not automatically.
  if (_squidGameMetaManager && _popupManager)
    _squidGameMetaManager->OpenMainPopup = [this] { _popupManager->ShowPopup<SquidGamePopupHandler>(false); };
}

void LiveEventMapScreens::Dispose() {
  if (_screens) _screens->Detach(this);
  // The callback captures this, so it is cleared here; left in place, it would reach into a map
  // that is gone.
  if (_squidGameMetaManager) _squidGameMetaManager->OpenMainPopup = nullptr;
}

bool LiveEventMapScreens::IsInMapState() const {
  // Without a state manager the map counts as not shown.
  return _stateManager && _stateManager->CurrentState() == MetaSceneState::Default;
}

void LiveEventMapScreens::ShowLiveEventPopup() {
  if (_popupManager) _popupManager->ShowPopup<LiveEventPopupHandler>(false);
}

void LiveEventMapScreens::QueueLiveEventPopupNext() {
  if (_popupManager) _popupManager->QueuePopupNext<LiveEventPopupHandler>(false);
}

// From the map idle or from the event's popup on it.
void LiveEventMapScreens::ShowLiveEventInfoPopup() {
  if (_stateManager == nullptr || _popupManager == nullptr) return;
  // A request made in any other state is dropped here, not kept for later.
  const MetaSceneState state = _stateManager->CurrentState();
  if (state == MetaSceneState::Default || state == MetaSceneState::Popup)
    _popupManager->ShowPopup<LiveEventInfoPopupHandler>(false);
}

void LiveEventMapScreens::PlayScenarioTask(int taskNumber, std::function<void()> onDone) {
  PlayTask(taskNumber, TaskContext::Scenario, std::move(onDone));
}

void LiveEventMapScreens::PlayMissionScenarioTask(int taskNumber, std::function<void()> onDone) {
  PlayTask(taskNumber, TaskContext::MissionLiveOps, std::move(onDone));
}

void LiveEventMapScreens::PlayTask(int taskNumber, TaskContext context, std::function<void()> onDone) {
  // The completion is shared, so that a task that fails after it started still ends the scenario only once.
  auto done = std::make_shared<std::function<void()>>(std::move(onDone));
  // Captures the shared pointer by value, so the copy given to DoTask and the one used in the
  // catch block see the same function. If the task calls finish and then throws, the second call
  // finds it empty and returns.
  auto finish = [done] {
    // Also covers a caller that passed no completion at all.
    if (!*done) return;
    // Moved out and cleared before it runs, so a completion that leads back into finish cannot run
    // twice.
    auto action = std::move(*done);
    *done = nullptr;
    action();
  };
  if (!_taskManager) {
    finish();
    return;
  }
  try {
    _taskManager->DoTask(taskNumber, context, finish);
  } catch (const std::exception& e) {
    app::LogHelper::WriteError("[LiveEventMapScreens]: the scenario task " + std::to_string(taskNumber) +
                               " could not play: " + e.what());
    finish();
  }
}

void LiveEventMapScreens::SetMapDefaultState() {
  // Skipped when the map is already in Default, so that state is not entered a second time.
  if (_stateManager && _stateManager->CurrentState() != MetaSceneState::Default)
    _stateManager->ChangeState(MetaSceneState::Default);
}

void LiveEventMapScreens::LiftMissionsPopupSessionLimit() {
  // The key is the handler's type, so a different handler class for the missions popup would need
  // this line changed with it.
  if (_coreMetaData) _coreMetaData->ActionSessionLimitLifts.insert(std::type_index(typeid(MissionsPopupHandler)));
}

}  // namespace tilvane::meta
