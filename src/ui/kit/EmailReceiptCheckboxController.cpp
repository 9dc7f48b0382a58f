/*
 * Injection decides whether the check box stays. If it does, the saved flag is the only state:
 * OnClick inverts it and Refresh copies it to the tick.
 */
#include "ui/kit/EmailReceiptCheckboxController.h"

#include "economy/shop/ShopManager.h"
#include "platform/di/Injector.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/Button.h"
#include "storage/GameData.h"
#include "storage/PlayerPrefsManager.h"

namespace tilvane::ui {

void EmailReceiptCheckboxController::Inject(di::Injector& in) {
  in(_playerPrefsManager).Optional(_shopManager);
  // A missing shop counts as one that offers no receipts. Returning here leaves a removed check
  // box without a click listener.
  if (_shopManager == nullptr || !_shopManager->CanShowReceiptEmailCheckbox()) {
    engine::Destroy(gameObject());
    return;
  }
  Refresh();
  if (button != nullptr) button->onClick.Add([this] { OnClick(); });
}

void EmailReceiptCheckboxController::Refresh() {
  if (tickObject != nullptr) tickObject->SetActive(_playerPrefsManager->GameData->GetReceiptEmail());
}

void EmailReceiptCheckboxController::OnClick() {
  storage::GameData& data = *_playerPrefsManager->GameData;
  data.SetGetReceiptEmail(!data.GetReceiptEmail());
  Refresh();
}

}  // namespace tilvane::ui
