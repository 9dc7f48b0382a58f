#include "meta/flow/DefaultState.h"

#include "app/audio/UiSfxManager.h"
#include "app/services/IsolateModeManager.h"
#include "economy/shop/ShopData.h"
#include "meta/flow/AutomaticActionManager.h"
#include "meta/flow/DayManager.h"
#include "meta/flow/MetaGameStateManager.h"
#include "meta/flow/MetaSceneData.h"
#include "meta/flow/MetaTaskManager.h"
#include "meta/flow/PopupManager.h"

namespace tilvane::meta {

void DefaultState::Inject(di::Injector& in) {
  in(_metaGameStateManager)(_popupManager)(_automaticActionManager)(_isolateModeManager)(_metaSceneData)(
      _shopData)(_taskManager)(_dayManager)(_uiSfxManager);
}

void DefaultState::Initialize() {
  if (_metaGameStateManager->IsFirstEntranceInDefaultState) {
    _metaGameStateManager->IsFirstEntranceInDefaultState = false;
    _uiSfxManager->PlayPreloadMetaSfx();
  }
  if (_isolateModeManager->IsGeneralIsolateModeActive) return;
  _taskManager->InitializeTaskManager();
  _routines.Start(CheckForShowingPopup());
}

async::Task<> DefaultState::CheckForShowingPopup() {
  _taskManager->Initialize();
  _dayManager->Initialize();
  if (_metaSceneData->IsInTutorial()) co_return;
  _shopData->FireOnDefaultStateActivated();
  if (_popupManager->GetQueuedPopupsCount() > 0) {
    _popupManager->ShowRemainingPopups();
    co_return;
  }
  co_await _automaticActionManager->RunAutomaticAction();
}

}  // namespace tilvane::meta
