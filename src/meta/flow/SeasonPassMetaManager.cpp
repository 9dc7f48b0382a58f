/*
 * Decides what the season pass shows on the map and records when its activation scenario is over.
 * In the active phase a tap leads either to StartActivationScenario or to OpenPopup, never both.
 * The scenario runs as a task, and its completion callback stores the flag and queues the
 * activation popup, so control returns here only after the map has played it.
 */
#include "meta/flow/SeasonPassMetaManager.h"

#include <exception>
#include <functional>
#include <memory>
#include <string>

#include "app/config/SeasonPassConfigs.h"
#include "app/services/LogHelper.h"
#include "live_events/season_pass/SeasonPassManager.h"
#include "meta/flow/LiveEventPopupHandlers.h"
#include "meta/flow/PopupManager.h"
#include "meta/map/tasks/TaskManager.h"
#include "platform/di/Injector.h"
#include "storage/CoreGameData.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/SeasonPassData.h"
#include "ui/kit/UIMessageManager.h"

namespace tilvane::meta {

void SeasonPassMetaManager::Inject(di::Injector& in) {
  in.Optional(_seasonPassConfigs)
      .Optional(_metaTaskManager)
      .Optional(_popupManager)
      .Optional(_playerPrefsManager)
      .Optional(_seasonPassManager)
      .Optional(_uiMessageManager);
}

void SeasonPassMetaManager::CheckAndOpenProperPopup() {
  if (!_seasonPassManager || !_playerPrefsManager) return;
  _data = _playerPrefsManager->SeasonPassData;
  // The phases are tested in order and the first match wins; when none matches, the tap does
  // nothing.
  if (_seasonPassManager->IsEventPreActive()) {
    // An unlock level of 15 gives the message at level 14 and the popup at level 15. Missing
    // configs lower the bound to 0.
    const int unlock = _seasonPassConfigs ? _seasonPassConfigs->seasonPassUnlockLevelNumber : 0;
    // The button opens the activation popup from the unlock level on, a level before the event activates.
    if (_playerPrefsManager->CoreGameData->CurrentLevel() < unlock) {
      if (_uiMessageManager) _uiMessageManager->Show(ui::UIMessage::ShowSeasonPassPreActive, std::function<void()>{});
    } else if (_popupManager) {
      _popupManager->ShowPopupLast<SeasonPassActivationPopupHandler>();
    }
  } else if (_seasonPassManager->IsEventActive()) {
    if (ShouldShowActivationScenario())
      StartActivationScenario();
    else
      OpenPopup();
  } else if (_seasonPassManager->IsEventPostActive()) {
    OpenPopup();
  }
}

bool SeasonPassMetaManager::ShouldShowActivationScenario() {
  if (!_seasonPassManager || !_playerPrefsManager) return false;
  // Keep this order: the activation check may change the event's state, and the short circuit
  // would skip it if an already set flag were tested first.
  return _seasonPassManager->CheckEventActivation() &&
         !_playerPrefsManager->SeasonPassData->IsSeasonPassActivationScenarioShown();
}

void SeasonPassMetaManager::StartActivationScenario() {
  if (!_playerPrefsManager) return;
  // Shared ending for a played, an unavailable and a failed scenario. The flag is stored before
  // the popup is queued, even if there is no popup manager.
  auto opened = [this] {
    _playerPrefsManager->SeasonPassData->SetIsSeasonPassActivationScenarioShown(true);
    if (_popupManager) _popupManager->ShowPopupLast<SeasonPassActivationPopupHandler>();
  };
  if (!_metaTaskManager || !_seasonPassConfigs) {
    opened();
    return;
  }
  const int task = _seasonPassConfigs->seasonPassInitialScenario.scenarioNumber;
  // A scenario the map cannot play counts as played: the pass opens all the same.
  auto done = std::make_shared<bool>(false);
  // DoTask may throw before or after its callback has run. The shared done flag tells the two
  // apart, so the ending runs once: from the callback, or from the catch if the callback was not
  // reached.
  try {
    _metaTaskManager->DoTask(task, TaskContext::Scenario, [opened, done] {
      *done = true;
      opened();
    });
  } catch (const std::exception& e) {
    app::LogHelper::WriteError("[SeasonPassMetaManager]: the activation scenario " + std::to_string(task) +
                               " could not play: " + e.what());
    if (!*done) opened();
  }
}

void SeasonPassMetaManager::OpenPopup() {
  if (_popupManager) _popupManager->ShowPopupLast<SeasonPassPopupHandler>();
  PopupShown.Invoke();
}

}  // namespace tilvane::meta
