/*
 * Binds the share button once and, on each press, asks ReferralManager to share the code. The
 * press and failure handlers hold a Ref instead of a bare pointer and check it on entry, so a view
 * destroyed in the meantime is left alone.
 */
#include "social/screens/ShareReferralCodeBtnController.h"

#include "platform/di/Injector.h"
#include "platform/engine/Object.h"
#include "social/ReferralManager.h"
#include "social/screens/SocialScreenHelpers.h"
#include "ui/kit/UIEventManager.h"
#include "ui/kit/UIMessageManager.h"

namespace tilvane::social {

void ShareReferralCodeBtnController::Inject(di::Injector& in) {
  in.Optional(_referralManager).Optional(_uiEventManager).Optional(_messages);
}

void ShareReferralCodeBtnController::Setup() {
  if (_bound) return;
  // Set even when `button` is null, so the button must be assigned before the first call.
  _bound = true;
  const engine::Ref<ShareReferralCodeBtnController> self(this);
  BindPress(_uiEventManager, button, [self] {
    ShareReferralCodeBtnController* me = self.Get();
    if (me == nullptr || me->_referralManager == nullptr) return;
    me->_referralManager->ShareReferralCode(
        [self] {
          if (ShareReferralCodeBtnController* view = self.Get(); view != nullptr && view->_messages != nullptr)
            view->_messages->Show(ui::UIMessage::ShowReferralCodeShareFailureMessage);
        },
        nullptr);
  });
}

}  // namespace tilvane::social
