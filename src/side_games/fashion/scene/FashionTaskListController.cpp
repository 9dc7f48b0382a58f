/*
 * Ties the task list popup to the fashion scene's states and gift storage, with one flag, raised
 * by ClosePopup and read by OnClose, deciding whether closing leads to Default.
 */
#include "side_games/fashion/scene/FashionTaskListController.h"

#include "app/config/FashionGameConfig.h"
#include "economy/shop/ResourceManager.h"
#include "side_games/fashion/FashionGameStateManager.h"
#include "side_games/fashion/FashionProgressBarGifts.h"
#include "storage/PlayerPrefsManager.h"

namespace tilvane::side_games {

void FashionTaskListController::Inject(di::Injector& in) {
  in(_stateManager)(_prefs)(_sceneData)(_resourceManager)(_config);
}

void FashionTaskListController::ClosePopup() {
  // Raised before the base class starts closing, so that OnClose finds it set whenever it runs.
  // Nothing here lowers it again.
  _ignoreDefaultState = true;
  ui::PopupController::ClosePopup();
}

void FashionTaskListController::OnReceiveRewardContextSpecific() {
  FashionProgressBarGifts gifts(_config->fashionProgressBarGifts, *_prefs->FashionData, *_sceneData);
  // The gift helper supplies the rewards and this callback does the granting.
  gifts.OnReceiveReward([this](const std::vector<app::ShopItem>& rewards) { _resourceManager->GrantItems(rewards); });
}

void FashionTaskListController::ChangeStateToTaskList() { _stateManager->ChangeState(FashionState::TaskList); }

void FashionTaskListController::OnClose() {
  if (!_ignoreDefaultState) _stateManager->ChangeState(FashionState::Default);
}

}  // namespace tilvane::side_games
