#include "economy/shop/HudButtonSponsoringManager.h"

namespace tilvane::economy {

void HudButtonSponsoringManager::Initialize() {}
void HudButtonSponsoringManager::Dispose() {}

}  // namespace tilvane::economy
