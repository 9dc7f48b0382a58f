/*
 * Switches the icon's object on or off without destroying it, so Initialize can run again with
 * another context.
 */
#include "economy/screens/LuckyBetIconController.h"

#include "economy/offers/LuckyBetManager.h"
#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"

namespace tilvane::economy {

void LuckyBetIconController::Inject(di::Injector& in) { in.Optional(_luckyBetManager); }

void LuckyBetIconController::Initialize(app::CoreLevelContext context) {
  // Without a bound manager the icon is hidden.
  gameObject().SetActive(_luckyBetManager != nullptr && _luckyBetManager->IsLuckyBetActiveInContext(context));
}

}  // namespace tilvane::economy
