/*
 * Does all its work in Inject: it writes the session's user name as the code and binds the press
 * to the share call. The handlers capture the manager and message pointers, not the controller, so
 * a late failure report does not touch the view.
 */
#include "social/screens/ShareReferralCodeButtonController.h"

#include "platform/di/Injector.h"
#include "platform/gui/Text.h"
#include "server/ServerData.h"
#include "social/FriendReferralManager.h"
#include "social/screens/SocialScreenHelpers.h"
#include "ui/kit/UIEventManager.h"
#include "ui/kit/UIMessageManager.h"

namespace tilvane::social {

void ShareReferralCodeButtonController::Inject(di::Injector& in) {
  in.Optional(_friendReferralManager).Optional(_serverData).Optional(_uiEventManager).Optional(_uiMessageManager);
  if (referralCode != nullptr && _serverData != nullptr && _serverData->Session) referralCode->SetPlainText(_serverData->Session->Username);
  FriendReferralManager* referral = _friendReferralManager;
  ui::UIMessageManager* messages = _uiMessageManager;
  // Without the manager the code is still shown, but the button stays unbound.
  if (referral == nullptr) return;
  BindPress(_uiEventManager, btn, [referral, messages] {
    referral->ShareWithOtherOptions(
        [messages] {
          if (messages != nullptr) messages->Show(ui::UIMessage::ShowReferralCodeShareFailureMessage);
        },
        nullptr);
  });
}

}  // namespace tilvane::social
