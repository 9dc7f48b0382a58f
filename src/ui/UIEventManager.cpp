/*
 * Keeps the overlay's three flags in step: the first start sets them and an accepted finish clears
 * them together.
 */
#include "ui/UIEventManager.h"

namespace tilvane::ui {

void UIEventManager::Initialize() {}

void UIEventManager::StartLoading(bool, bool, float, bool isForceLoading, bool isForMatchMake) {
  // Starts are not counted, so one accepted finish ends the loading.
  if (_isLoading) return;
  _isLoading = true;
  _isForced = isForceLoading;
  _isMatchMake = isForMatchMake;
}

void UIEventManager::FinishLoading(bool stopForcedLoading) {
  if (_isForced && !stopForcedLoading) return;
  _isLoading = false;
  _isForced = false;
  _isMatchMake = false;
}

}  // namespace tilvane::ui
