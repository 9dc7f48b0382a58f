/*
 * Shows the star balance and counts it towards new values. Text changes pass through SetValue,
 * which keeps the shown number and the label in step. The balance subscription lasts from Awake to
 * OnDestroy, the language one from OnEnable to OnDisable.
 */
#include "meta/flow/StarBarController.h"

#include <cmath>

#include "app/audio/UiSfxManager.h"
#include "app/text/StringDatabase.h"
#include "meta/flow/PopupManager.h"
#include "meta/flow/CorePopupHandlers.h"
#include "platform/di/Injector.h"
#include "platform/gui/Text.h"
#include "platform/tween/Tweens.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/ResourcesData.h"
#include "ui/kit/CoinBarController.h"
#include "ui/kit/UIEventManager.h"

namespace tilvane::meta {

void StarBarController::Inject(di::Injector& in) {
  in(_playerPrefsManager).Optional(_uiSfxManager).Optional(_uiEventManager).Optional(_popupManager).Optional(_strings);
}

void StarBarController::Awake() {
  // Each change is read back from the saved balance, which the notice may run ahead of.
  _subscriptions.Add(_playerPrefsManager->ResourcesData->StarsRx.Subscribe([this](const int&) { ShowStars(); }));
}

void StarBarController::Start() {
  if (_uiEventManager == nullptr) return;
  _uiEventManager->SetButtonListener(showInfoButton, [this] {
    if (_popupManager != nullptr) _popupManager->ShowPopup<StarInfoPopupHandler>();
  });
}

void StarBarController::OnEnable() {
  // A handler id of 0 means not subscribed, so a second enable does not add a second handler.
  if (_strings == nullptr || _localeHandler != 0) return;
  _localeHandler = _strings->OnLocaleSelected.Add([this] { ShowStars(); });
}

void StarBarController::OnDisable() {
  if (_strings != nullptr && _localeHandler != 0) _strings->OnLocaleSelected.Remove(_localeHandler);
  _localeHandler = 0;
}

void StarBarController::OnDestroy() {
  // The tween's callbacks hold a bare `this`, so it must be stopped before the object goes.
  OnDisable();
  tween::TweenManager::Instance().KillTarget(this);
  _subscriptions.Dispose();
}

void StarBarController::ShowStars() { SetValue(_playerPrefsManager->ResourcesData->Stars()); }

void StarBarController::SetBarText(int value) {
  tween::TweenManager::Instance().KillTarget(this);
  SetValue(value);
}

// Counting starts from the number on screen. If a count from 10 to 20 is replaced at 14 by one to
// 25, the new one runs from 14.
void StarBarController::UpdateBarText(int value) {
  tween::TweenManager::Instance().KillTarget(this);
  if (_uiSfxManager != nullptr) _uiSfxManager->PlayStarSfx();
  // Steps are rounded, so 14.6 shows 15. The end writes the integer itself, since a float cannot
  // hold every large int: 16777217 would become 16777216.
  tween::Virtual<float>(static_cast<float>(_currentValue), static_cast<float>(value), CountDuration,
                        [this](float v) { SetValue(static_cast<int>(std::lround(v))); })
      .SetTarget(this)
      .OnComplete([this, value] { SetValue(value); });
}

void StarBarController::SetValue(int value) {
  _currentValue = value;
  if (amountText != nullptr) amountText->SetText(ui::CoinBarController::FormatNumber(value));
}

}  // namespace tilvane::meta
