/*
 * Start wires the app buttons to ShareCodeWithApp and the last button to ShareWithOtherOptions.
 * The handlers copy the manager pointers and do not refer to the popup, so a share result can
 * arrive after it has closed.
 */
#include "social/screens/ReferralSharePopupController.h"

#include "platform/di/Injector.h"
#include "social/FriendReferralManager.h"
#include "social/screens/SocialScreenHelpers.h"
#include "ui/kit/UIEventManager.h"
#include "ui/kit/UIMessageManager.h"

namespace tilvane::social {

// The press handlers keep pointers to these targets, which works because static objects outlive
// the popup.
const app::ShareTarget ReferralSharePopupController::WhatsApp{"com.whatsapp", ""};
const app::ShareTarget ReferralSharePopupController::Telegram{"org.telegram.messenger", "org.telegram.ui.LaunchActivity"};
const app::ShareTarget ReferralSharePopupController::Instagram{"com.instagram.android", ""};

void ReferralSharePopupController::Inject(di::Injector& in) {
  in.Optional(_friendReferralManager).Optional(_uiEventManager).Optional(_uiMessageManager);
}

void ReferralSharePopupController::Start() {
  FriendReferralManager* referral = _friendReferralManager;
  // Without the manager no button gets a handler, so the lambdas below can use it unchecked.
  if (referral == nullptr) return;
  // The init capture is needed because C++17 does not let a lambda capture a structured binding by
  // name.
  for (auto [button, target] : {std::pair{whatsappBtn, &WhatsApp}, std::pair{telegramBtn, &Telegram},
                                std::pair{instagramBtn, &Instagram}})
    BindPress(_uiEventManager, button, [referral, target = target] { referral->ShareCodeWithApp(*target); });
  ui::UIMessageManager* messages = _uiMessageManager;
  BindPress(_uiEventManager, moreOptionsBtn, [referral, messages] {
    referral->ShareWithOtherOptions(
        [messages] {
          if (messages != nullptr) messages->Show(ui::UIMessage::ShowReferralCodeShareFailureMessage);
        },
        nullptr);
  });
}

}  // namespace tilvane::social
