/*
 * Closes a showing shop on a back press and reports whether the press was used up that way.
 */
#include "app/services/GameBackController.h"

#include "app/services/IShopState.h"
#include "platform/di/Injector.h"

namespace tilvane::app {

void GameBackController::Inject(di::Injector& in) { in.Optional(_shop); }

bool GameBackController::OnBack() {
  if (!_shop || !_shop->IsShopShowing()) return false;
  _shop->CloseShop();
  return true;
}

}  // namespace tilvane::app
