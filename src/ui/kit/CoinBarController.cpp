/*
 * Shows a whole number in a label. Each change of the number goes through SetValue, which also
 * records it in `_shown`, the starting point of the next count. The number comes from the balance
 * subscription made in Awake, from the language handler held between OnEnable and OnDisable, or
 * from a direct set or count. The tween and the subscriptions capture a plain `this`, so OnDestroy
 * has to end them both.
 */
#include "ui/kit/CoinBarController.h"

#include <cmath>
#include <string>

#include "analytics/AnalyticsEventEmitter.h"
#include "analytics/DesignEventEmitter.h"
#include "app/audio/UiSfxManager.h"
#include "app/text/StringDatabase.h"
#include "economy/shop/ShopData.h"
#include "economy/shop/ShopStateManager.h"
#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/Text.h"
#include "platform/tween/Tweens.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/ResourcesData.h"
#include "ui/kit/UIEventManager.h"

namespace tilvane::ui {

void CoinBarController::Inject(di::Injector& in) {
  in.Optional(_shopStateManager)
      .Optional(_shopData)
      .Optional(_playerPrefsManager)
      .Optional(_uiEventManager)
      .Optional(_analyticsEventEmitter)
      .Optional(_uiSfxManager)
      .Optional(_strings);
}

std::string CoinBarController::FormatNumber(std::int64_t value) {
  const bool negative = value < 0;
  std::string digits = std::to_string(negative ? -value : value);
  std::string shown;
  shown.reserve(digits.size() + digits.size() / 3 + 1);
  // Length of the first group. Five digits give 5 % 3 = 2, so the comma goes in before index 2
  // ("12,345"); six digits give a full group of 3 ("123,456") and no leading comma.
  const std::size_t lead = digits.size() % 3 == 0 ? 3 : digits.size() % 3;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i >= lead && (i - lead) % 3 == 0) shown.push_back(',');
    shown.push_back(digits[i]);
  }
  return negative ? "-" + shown : shown;
}

void CoinBarController::Awake() {
  // The collaborators must be injected before this point: a bar that lacks them here does not
  // subscribe later.
  if (followsBalance && _playerPrefsManager != nullptr && _playerPrefsManager->ResourcesData != nullptr) {
    _subscriptions.Add(_playerPrefsManager->ResourcesData->CoinsRx.Subscribe([this](const int& coins) { SetValue(coins); }));
  }
  if (_uiEventManager != nullptr) _uiEventManager->SetButtonListener(button, [this] { OnCoinClick(); });
}

void CoinBarController::Start() {
  if (_shopData == nullptr || plus == nullptr) return;
  _subscriptions.Add(_shopData->IsShopDeactivatedRx.Subscribe([this](const bool& off) {
    if (plus != nullptr) plus->SetActive(!off);
  }));
}

void CoinBarController::OnEnable() {
  if (_strings == nullptr || !followsBalance) return;
  // A new language leaves the balance as it is, so the subscription does not report it; the same
  // number is passed through Format again, which a subclass may override.
  _localeHandler = _strings->OnLocaleSelected.Add([this] {
    if (_playerPrefsManager != nullptr && _playerPrefsManager->ResourcesData != nullptr)
      SetValue(_playerPrefsManager->ResourcesData->Coins());
  });
}

void CoinBarController::OnDisable() {
  if (_strings != nullptr && _localeHandler != 0) _strings->OnLocaleSelected.Remove(_localeHandler);
  // Zero means no handler is held, so a second disable removes nothing.
  _localeHandler = 0;
}

void CoinBarController::OnDestroy() {
  tween::TweenManager::Instance().KillTarget(this);
  _subscriptions.Dispose();
}

void CoinBarController::SetCoinBarText(int value) {
  // A count still running would otherwise write over this value on its next step.
  tween::TweenManager::Instance().KillTarget(this);
  SetValue(value);
}

void CoinBarController::UpdateCoinBarText(int value) {
  tween::TweenManager::Instance().KillTarget(this);
  PlayCountSfx();
  // The tween runs on floats, so each step is rounded to a whole number. A float cannot hold every
  // int above 16,777,216 (16,777,217 becomes 16,777,216), so the completion writes the exact
  // target.
  tween::Virtual<float>(static_cast<float>(_shown), static_cast<float>(value), countDuration,
                        [this](float v) { SetValue(static_cast<int>(std::lround(v))); })
      .SetTarget(this)
      .OnComplete([this, value] { SetValue(value); });
}

void CoinBarController::PlayCountSfx() {
  if (_uiSfxManager != nullptr) _uiSfxManager->PlayCoinSfx();
}

void CoinBarController::OnCoinClick() {
  if (_analyticsEventEmitter != nullptr) _analyticsEventEmitter->Design().ShopOpenOnCoinBarClick();
  if (_shopStateManager != nullptr) _shopStateManager->OpenShopOnButtonClick();
}

void CoinBarController::SetValue(int value) {
  _shown = value;
  if (coinText != nullptr) coinText->SetText(Format(value));
}

}  // namespace tilvane::ui
