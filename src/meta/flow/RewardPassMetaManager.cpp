/*
 * Maps the reward pass's phase to a message, a popup or a map task. There are two ways into the
 * activation scenario: the button's tap through CheckAndOpenProperPopup, and callers that use
 * ShouldShowActivationScenario and StartActivationScenario directly. Both rely on the same stored
 * flag, which is set when the scenario ends. All dependencies are optional, so the methods check
 * the pointers they use.
 */
#include "meta/flow/RewardPassMetaManager.h"

#include <exception>
#include <functional>
#include <memory>
#include <string>

#include "app/config/RewardPassConfigs.h"
#include "app/services/LogHelper.h"
#include "live_events/season_pass/RewardPassManager.h"
#include "meta/flow/LiveEventPopupHandlers.h"
#include "meta/flow/PopupManager.h"
#include "meta/map/tasks/TaskManager.h"
#include "platform/di/Injector.h"
#include "storage/CoreGameData.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/RewardPassData.h"
#include "ui/kit/UIMessageManager.h"

namespace tilvane::meta {

void RewardPassMetaManager::Inject(di::Injector& in) {
  in.Optional(_rewardPassConfigs)
      .Optional(_metaTaskManager)
      .Optional(_popupManager)
      .Optional(_playerPrefsManager)
      .Optional(_rewardPassManager)
      .Optional(_uiMessageManager);
}

void RewardPassMetaManager::CheckAndOpenProperPopup() {
  if (!_rewardPassManager || !_playerPrefsManager) return;
  _data = _playerPrefsManager->RewardPassData;
  if (_rewardPassManager->IsEventPreActive()) {
    // With an unlock level of 30, level 29 gets the message and level 30 the popup. Without
    // configs the bound is 0, so level 1 already gets the popup.
    const int unlock = _rewardPassConfigs ? _rewardPassConfigs->seasonPassUnlockLevelNumber : 0;
    // The button opens the activation popup from the unlock level on, a level before the event activates.
    if (_playerPrefsManager->CoreGameData->CurrentLevel() < unlock) {
      if (_uiMessageManager) _uiMessageManager->Show(ui::UIMessage::ShowRewardPassPreActive, std::function<void()>{});
    } else if (_popupManager) {
      _popupManager->ShowPopupLast<RewardPassActivationPopupHandler>();
    }
  } else if (_rewardPassManager->IsEventActive()) {
    if (ShouldShowActivationScenario())
      StartActivationScenario();
    else
      OpenPopup();
  } else if (_rewardPassManager->IsEventPostActive()) {
    OpenPopup();
  }
}

bool RewardPassMetaManager::ShouldShowActivationScenario() {
  if (!_rewardPassManager || !_playerPrefsManager) return false;
  // The activation check stands first because it can activate the event. Behind the flag, it would
  // be skipped once the scenario had been shown.
  return _rewardPassManager->CheckEventActivation() &&
         !_playerPrefsManager->RewardPassData->IsSeasonPassActivationScenarioShown();
}

void RewardPassMetaManager::StartActivationScenario() {
  if (!_playerPrefsManager) return;
  // The flag is written only here, so a scenario that never reports its end is still due the next
  // time.
  auto opened = [this] {
    _playerPrefsManager->RewardPassData->SetIsSeasonPassActivationScenarioShown(true);
    if (_popupManager) _popupManager->ShowPopupLast<RewardPassActivationPopupHandler>();
  };
  // With no task manager or no configs there is no scenario to play, so it counts as shown at
  // once.
  if (!_metaTaskManager || !_rewardPassConfigs) {
    opened();
    return;
  }
  const int task = _rewardPassConfigs->seasonPassInitialScenario.scenarioNumber;
  // A scenario the map cannot play counts as played: the pass opens all the same.
  auto done = std::make_shared<bool>(false);
  // The done flag is shared with the callback. If DoTask throws before calling back, the catch
  // runs opened; if it calls back and then throws, opened is not run twice.
  try {
    _metaTaskManager->DoTask(task, TaskContext::Scenario, [opened, done] {
      *done = true;
      opened();
    });
  } catch (const std::exception& e) {
    app::LogHelper::WriteError("[RewardPassMetaManager]: the activation scenario " + std::to_string(task) +
                               " could not play: " + e.what());
    if (!*done) opened();
  }
}

void RewardPassMetaManager::OpenPopup() {
  if (_popupManager) _popupManager->ShowPopupLast<RewardPassPopupHandler>();
  PopupShown.Invoke();
}

}  // namespace tilvane::meta
