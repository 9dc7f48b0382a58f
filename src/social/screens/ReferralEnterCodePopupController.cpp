/*
 * Start binds the enter button to OnCodeEnter, which checks the connection, hands the typed text
 * to FriendReferralManager and closes without waiting for a result.
 */
#include "social/screens/ReferralEnterCodePopupController.h"

#include "platform/di/Injector.h"
#include "platform/engine/Object.h"
#include "platform/gui/InputField.h"
#include "server/ServerData.h"
#include "social/FriendReferralManager.h"
#include "social/screens/SocialScreenHelpers.h"
#include "ui/kit/UIEventManager.h"
#include "ui/kit/UIMessageManager.h"

namespace tilvane::social {

void ReferralEnterCodePopupController::Inject(di::Injector& in) {
  in.Optional(_friendReferralManager).Optional(_serverData).Optional(_uiMessageManager).Optional(_uiEventManager);
}

void ReferralEnterCodePopupController::Start() {
  // The handler goes through a Ref, so a press after the popup is gone does nothing.
  const engine::Ref<ReferralEnterCodePopupController> self(this);
  BindPress(_uiEventManager, _EnterButton, [self] {
    if (ReferralEnterCodePopupController* me = self.Get()) me->OnCodeEnter();
  });
}

void ReferralEnterCodePopupController::OnCodeEnter() {
  // Missing server data counts as no connection. Returning before ClosePopup keeps the typed code
  // in the field for another try.
  if (_serverData == nullptr || !_serverData->IsConnected()) {
    if (_uiMessageManager != nullptr) _uiMessageManager->Show(ui::UIMessage::ShowNoInternetConnectionGeneral, nullptr);
    return;
  }
  if (_friendReferralManager != nullptr) _friendReferralManager->SendFriendRequest(code != nullptr ? code->GetText() : std::string());
  ClosePopup();
}

}  // namespace tilvane::social
