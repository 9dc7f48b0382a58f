/*
 * Does nothing at start or on disposal; both steps are empty.
 */
#include "economy/shop/SplashSponsoringManager.h"

namespace tilvane::economy {

void SplashSponsoringManager::Initialize() {}
void SplashSponsoringManager::Dispose() {}

}  // namespace tilvane::economy
