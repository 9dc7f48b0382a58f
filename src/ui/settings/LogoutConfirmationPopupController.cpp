/*
 * Wires the two buttons and runs the sign-out as a detached coroutine. The coroutine can outlast
 * the popup, so it holds the popup through a Ref and takes its own copy of the action.
 */
#include "ui/settings/LogoutConfirmationPopupController.h"

#include "platform/di/Injector.h"
#include "platform/engine/Object.h"
#include "ui/kit/UIEventManager.h"
#include "ui/settings/IAccountActions.h"

namespace tilvane::ui {
namespace {

async::Task<> SignOut(IAccountActions& accounts, engine::Ref<LogoutConfirmationPopupController> popup,
                      std::function<void()> onLogOutConfirmed) {
  const bool signedOut = co_await accounts.SignOut(true);
  // The popup may be gone after the wait, so the Ref is asked again before closing it.
  if (signedOut)
    if (LogoutConfirmationPopupController* alive = popup.Get()) alive->ClosePopup();
  if (onLogOutConfirmed) onLogOutConfirmed();
}

}  // namespace

void LogoutConfirmationPopupController::Inject(di::Injector& in) {
  in.Arg(_onLogOutConfirmed);
  in(_accountManager)(_uiEventManager);
  _uiEventManager->SetButtonListener(logOutConfirmButton, [this] { OnLogOutClicked(); }, true, 0.5f);
  _uiEventManager->SetButtonListener(logOutCancelButton, [this] { OnLogOutCancelled(); }, true, 0.5f);
}

void LogoutConfirmationPopupController::OnLogOutClicked() {
  // Only the account actions are held by reference, so they must outlive the sign-out.
  SignOut(*_accountManager, engine::Ref<LogoutConfirmationPopupController>(this), _onLogOutConfirmed).Forget();
}

}  // namespace tilvane::ui
