/*
 * Decides whether the activation scenario is due, plays it as a map task and then records it as
 * shown and opens the popup. Finish is the common end, reached from the task's callback or
 * directly when no task could be started.
 */
#include "meta/flow/DoubleCoinMetaManager.h"

#include <exception>
#include <string>

#include "app/config/ShopLiveopsConfig.h"
#include "app/services/LogHelper.h"
#include "economy/offers/DoubleCoinManager.h"
#include "meta/flow/OfferPopupHandlers.h"
#include "meta/flow/PopupManager.h"
#include "meta/map/tasks/TaskManager.h"
#include "platform/di/Injector.h"
#include "storage/MonetizationEventsData.h"
#include "storage/PlayerPrefsManager.h"

namespace tilvane::meta {

void DoubleCoinMetaManager::Inject(di::Injector& in) {
  // All five are optional, so each use in this class tests for null first.
  in.Optional(_doubleCoinManager).Optional(_prefs).Optional(_config).Optional(_taskManager).Optional(_popupManager);
}

bool DoubleCoinMetaManager::ShouldShowActivationScenario() {
  if (_playing || _doubleCoinManager == nullptr || !_doubleCoinManager->IsEventActive()) return false;
  return _prefs != nullptr && _prefs->MonetizationEventsData != nullptr &&
         !_prefs->MonetizationEventsData->IsDoubleCoinActivationScenarioShown();
}

void DoubleCoinMetaManager::StartActivationScenario() {
  // A missing config gives 0, which skips the task and goes straight to Finish.
  const int number = _config ? _config->doubleCoinInitialScenarioNumber : 0;
  if (number > 0 && _taskManager != nullptr) {
    // Set before DoTask, so ShouldShowActivationScenario answers false while the task plays and
    // the stored flag is still unset.
    _playing = true;
    try {
      _taskManager->DoTask(number, TaskContext::Scenario, [this] { Finish(); });
      return;
    } catch (const std::exception& e) {
      // A number that names no task must not hold the event back: it is marked shown as if played.
      app::LogHelper::WriteError(std::string("[DoubleCoinMetaManager]: the activation scenario could not start: ") + e.what());
    }
  }
  Finish();
}

void DoubleCoinMetaManager::Finish() {
  _playing = false;
  // Stored before the popup is requested, so the scenario is no longer due once the popup comes
  // up.
  if (_prefs && _prefs->MonetizationEventsData) _prefs->MonetizationEventsData->SetIsDoubleCoinActivationScenarioShown(true);
  if (_popupManager) _popupManager->ShowPopup<DoubleCoinPopupHandler>();
}

}  // namespace tilvane::meta
