/*
 * Inject, Awake and OnDestroy run the coin bar's own step and add the cash part to it, while
 * setting and counting the text stay with the base class. Awake relies on what Inject filled in,
 * so injection comes first.
 */
#include "ui/kit/CashBarController.h"

#include "app/audio/UiSfxManager.h"
#include "live_events/FashionGameManager.h"
#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/ResourcesData.h"
#include "ui/kit/IFashionCashBarActions.h"

namespace tilvane::ui {

void CashBarController::Inject(di::Injector& in) {
  CoinBarController::Inject(in);
  in.Optional(_fashionGameManager).Optional(_fashionScene);
}

void CashBarController::Awake() {
  CoinBarController::Awake();
  // Without a fashion manager the bar is left as it is.
  if (_fashionGameManager != nullptr && !_fashionGameManager->ShouldGiveCash()) gameObject().SetActive(false);
  if (_playerPrefsManager != nullptr && _playerPrefsManager->ResourcesData != nullptr) {
    storage::ResourcesData* resources = _playerPrefsManager->ResourcesData;
    // The notified value is ignored and the balance read through Cash(), so the bar shows what
    // that getter returns.
    _cashSubscription.Add(resources->CashRx.Subscribe([this, resources](const int&) { SetValue(resources->Cash()); }));
  }
}

void CashBarController::OnDestroy() {
  _cashSubscription.Dispose();
  CoinBarController::OnDestroy();
}

void CashBarController::PlayCountSfx() {
  if (_uiSfxManager != nullptr) _uiSfxManager->PlayCashSfx();
}

void CashBarController::OnButtonClick() {
  if (_fashionScene != nullptr) _fashionScene->OnCashBarClicked();
}

}  // namespace tilvane::ui
