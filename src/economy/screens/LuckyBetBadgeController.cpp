/*
 * Removes the badge for good when the bet is inactive, so a later activation cannot bring this
 * object back.
 */
#include "economy/screens/LuckyBetBadgeController.h"

#include "economy/offers/LuckyBetManager.h"
#include "platform/di/Injector.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace tilvane::economy {

void LuckyBetBadgeController::Inject(di::Injector& in) { in(_luckyBetManager); }

void LuckyBetBadgeController::Setup(app::CoreLevelContext coreLevelContext) {
  // The manager is used unchecked, so injection must precede Setup.
  if (!_luckyBetManager->IsLuckyBetActiveInContext(coreLevelContext)) engine::Destroy(gameObject());
}

}  // namespace tilvane::economy
