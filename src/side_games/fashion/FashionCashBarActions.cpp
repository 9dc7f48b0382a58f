/*
 * Turns a tap on the cash bar into a switch to the shop state, closing an open task list on the
 * way; either part is skipped when its injected object is null.
 */
#include "side_games/fashion/FashionCashBarActions.h"

#include "platform/di/Injector.h"
#include "side_games/fashion/FashionGameStateManager.h"
#include "side_games/fashion/FashionSceneData.h"

namespace tilvane::side_games {

void FashionCashBarActions::Inject(di::Injector& in) { in.Optional(_sceneData).Optional(_stateManager); }

void FashionCashBarActions::OnCashBarClicked() {
  if (_sceneData != nullptr && _sceneData->TaskListController != nullptr) {
    // Set before ClosePopup, so that code run by the close already sees it.
    _sceneData->IgnoreMovingInObjects = true;
    _sceneData->TaskListController->ClosePopup();
  }
  if (_stateManager != nullptr) _stateManager->ChangeState(FashionState::Shop);
}

}  // namespace tilvane::side_games
