#include "economy/shop/LuckyWheelSponsoringManager.h"

namespace tilvane::economy {

void LuckyWheelSponsoringManager::Initialize() {}
void LuckyWheelSponsoringManager::Dispose() {}

}  // namespace tilvane::economy
