/*
 * Enters the idle map in two stages. Initialize does the immediate part, the sound and any
 * message, then starts CheckForShowingPopup without waiting for it; that routine readies tasks and
 * days before it picks what to show.
 */
#include "meta/flow/DefaultState.h"

#include <utility>

#include "app/audio/UiSfxManager.h"
#include "app/services/CoreMetaData.h"
#include "app/services/IsolateModeManager.h"
#include "economy/shop/ShopData.h"
#include "meta/flow/AutomaticActionManager.h"
#include "meta/map/tasks/DayManager.h"
#include "meta/flow/MetaGameStateManager.h"
#include "meta/flow/MetaSceneData.h"
#include "meta/flow/MetaTaskManager.h"
#include "meta/flow/PopupManager.h"
#include "ui/kit/UIMessageManager.h"

namespace tilvane::meta {

void DefaultState::Inject(di::Injector& in) {
  // These are used without null checks, so they must be bound; the two optional ones below are
  // tested first.
  in(_metaGameStateManager)(_popupManager)(_automaticActionManager)(_isolateModeManager)(_metaSceneData)(
      _shopData)(_taskManager)(_dayManager)(_uiSfxManager);
  in.Optional(_coreMetaData).Optional(_uiMessageManager);
}

void DefaultState::Initialize() {
  if (_metaGameStateManager->IsFirstEntranceInDefaultState) {
    _metaGameStateManager->IsFirstEntranceInDefaultState = false;
    _uiSfxManager->PlayPreloadMetaSfx();
  }
  // Said once, the first time the map is idle after it was left for it.
  if (_coreMetaData && _uiMessageManager && !_coreMetaData->MapMessage.empty())
    _uiMessageManager->ShowSimpleMessage(std::exchange(_coreMetaData->MapMessage, {}), nullptr);
  // Placed after the sound and the message, so both still come in isolate mode.
  if (_isolateModeManager->IsGeneralIsolateModeActive) return;
  _taskManager->InitializeTaskManager();
  _routines.Start(CheckForShowingPopup());
}

async::Task<> DefaultState::CheckForShowingPopup() {
  _taskManager->Initialize();
  _dayManager->Initialize();
  if (_metaSceneData->IsInTutorial()) co_return;
  // Fired before the queue is counted, so a popup queued during this call is included.
  _shopData->FireOnDefaultStateActivated();
  // Queued popups end the routine, so no automatic action runs in that pass.
  if (_popupManager->GetQueuedPopupsCount() > 0) {
    _popupManager->ShowRemainingPopups();
    co_return;
  }
  (void)co_await _automaticActionManager->RunAutomaticAction();
}

}  // namespace tilvane::meta
