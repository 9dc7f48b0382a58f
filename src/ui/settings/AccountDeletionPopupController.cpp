#include "ui/settings/AccountDeletionPopupController.h"

#include "platform/di/Injector.h"
#include "platform/gui/Button.h"
#include "platform/gui/Toggle.h"
#include "ui/kit/UIEventManager.h"
#include "ui/settings/IAccountActions.h"

namespace tilvane::ui {

void AccountDeletionPopupController::Inject(di::Injector& in) {
  in(_accountManager)(_uiEventManager);
  for (gui::Toggle* box : {checkbox1, checkbox2, checkbox3})
    if (box != nullptr) box->onValueChanged.Add([this](bool) { OnToggleChanged(); });
  _uiEventManager->SetButtonListener(deleteButton, [this] { OnDeleteClicked(); }, true, 0.5f);
  _uiEventManager->SetButtonListener(cancelButton, [this] { ClosePopup(); }, true, 0.5f);
  OnToggleChanged();
}

void AccountDeletionPopupController::OnToggleChanged() {
  _condition1 = checkbox1 != nullptr && checkbox1->IsOn();
  _condition2 = checkbox2 != nullptr && checkbox2->IsOn();
  _condition3 = checkbox3 != nullptr && checkbox3->IsOn();
  if (deleteButton != nullptr) deleteButton->interactable = AllTicked();
}

void AccountDeletionPopupController::OnDeleteClicked() {
  if (AllTicked()) _accountManager->DeleteAccount();
}

}  // namespace tilvane::ui
