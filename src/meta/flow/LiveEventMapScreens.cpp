#include "meta/flow/LiveEventMapScreens.h"

#include "live_events/screens/LiveEventScreens.h"
#include "meta/flow/LiveEventPopupHandler.h"
#include "meta/flow/MetaGameStateManager.h"
#include "meta/flow/MetaSceneState.h"
#include "meta/flow/PopupManager.h"
#include "platform/di/Injector.h"

namespace tilvane::meta {

void LiveEventMapScreens::Inject(di::Injector& in) {
  in.Optional(_screens).Optional(_stateManager).Optional(_popupManager);
}

void LiveEventMapScreens::Initialize() {
  if (_screens) _screens->Attach(this);
}

void LiveEventMapScreens::Dispose() {
  if (_screens) _screens->Detach(this);
}

bool LiveEventMapScreens::IsInMapState() const {
  return _stateManager && _stateManager->CurrentState() == MetaSceneState::Default;
}

void LiveEventMapScreens::ShowLiveEventPopup() {
  if (_popupManager) _popupManager->ShowPopup<LiveEventPopupHandler>(false);
}

void LiveEventMapScreens::QueueLiveEventPopupNext() {
  if (_popupManager) _popupManager->QueuePopupNext<LiveEventPopupHandler>(false);
}

void LiveEventMapScreens::ShowLiveEventInfoPopup() {
  if (_popupManager) _popupManager->ShowPopup<LiveEventInfoPopupHandler>(false);
}

void LiveEventMapScreens::PlayScenarioTask(int taskNumber, std::function<void()> onDone) {
  (void)taskNumber;
  if (onDone) onDone();
}

void LiveEventMapScreens::SetMapDefaultState() {
  if (_stateManager && _stateManager->CurrentState() != MetaSceneState::Default)
    _stateManager->ChangeState(MetaSceneState::Default);
}

}  // namespace tilvane::meta
