/*
 * Binds the press during injection; the handler captures only the factory, so it does not depend
 * on this component, and without a factory nothing is bound.
 */
#include "social/screens/ReferralEnterCodeButtonController.h"

#include "platform/di/Injector.h"
#include "social/screens/SocialScreenHelpers.h"
#include "ui/kit/UIEventManager.h"

namespace tilvane::social {

void ReferralEnterCodeButtonController::Inject(di::Injector& in) {
  in.Optional(_enterCodeFactory).Optional(_uiEventManager);
  ReferralEnterCodePopupController::Factory* factory = _enterCodeFactory;
  if (factory == nullptr) return;
  BindPress(_uiEventManager, btn, [factory] { factory->Create(); });
}

}  // namespace tilvane::social
