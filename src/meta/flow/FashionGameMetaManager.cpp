/*
 * Gates the fashion game behind a one-time scenario: a check of the event, the stored flag and
 * `_playing` decides whether a tap starts the scenario task or changes the game state. Normal
 * completion and failure to start both end in FinishActivationScenario, which clears `_playing`,
 * stores the flag and queues the popup.
 */
#include "meta/flow/FashionGameMetaManager.h"

#include <exception>
#include <string>

#include "app/config/FashionGameConfig.h"
#include "app/services/LogHelper.h"
#include "live_events/FashionGameManager.h"
#include "meta/flow/OfferPopupHandlers.h"
#include "meta/flow/PopupManager.h"
#include "meta/map/tasks/TaskManager.h"
#include "platform/di/Injector.h"
#include "storage/FashionData.h"
#include "storage/PlayerPrefsManager.h"

namespace tilvane::meta {

void FashionGameMetaManager::Inject(di::Injector& in) {
  // Each dependency is optional, so any of these pointers may stay null and must be checked before
  // use.
  in.Optional(_gameStateManager)
      .Optional(_fashionGameManager)
      .Optional(_prefs)
      .Optional(_config)
      .Optional(_taskManager)
      .Optional(_popupManager);
}

bool FashionGameMetaManager::ShouldPlayActivationScenario() {
  if (_playing || _fashionGameManager == nullptr || _prefs == nullptr || _prefs->FashionData == nullptr) return false;
  return _fashionGameManager->IsFashionGameActive() && !_prefs->FashionData->IsFashionGameActivationScenarioShown();
}

void FashionGameMetaManager::StartActivationScenario() {
  const int number = _config != nullptr ? _config->fashionInitialScenarioTaskNumber : 0;
  if (number > 0 && _taskManager != nullptr) {
    // Set before DoTask, so that if the callback runs inside that call, its reset to false is not
    // overwritten.
    _playing = true;
    try {
      _taskManager->DoTask(number, TaskContext::Scenario, [this] { FinishActivationScenario(); });
      return;
    } catch (const std::exception& e) {
      app::LogHelper::WriteError("[FashionGameMetaManager]: the activation scenario " + std::to_string(number) +
                                 " could not play: " + e.what());
    }
  }
  // Reached with a number of 0 or less, no task manager, or a std::exception from DoTask; the
  // return above keeps a started task from finishing here early.
  FinishActivationScenario();
}

void FashionGameMetaManager::FinishActivationScenario() {
  _playing = false;
  if (_prefs != nullptr && _prefs->FashionData != nullptr) _prefs->FashionData->SetIsFashionGameActivationScenarioShown(true);
  if (_popupManager != nullptr) _popupManager->ShowPopupLast<FashionGameActivationPopupHandler>();
}

void FashionGameMetaManager::OnFashionButtonClicked() {
  // During the scenario this check is false too, so the `!_playing` test below is what makes such
  // a tap do nothing.
  if (ShouldPlayActivationScenario())
    StartActivationScenario();
  else if (!_playing && _gameStateManager != nullptr)
    _gameStateManager->ChangeState(app::GameState::FashionGame, app::CoreLevelContext::Main);
}

}  // namespace tilvane::meta
