#include "economy/shop/AdNetworkManager.h"

namespace tilvane::economy {

void AdNetworkManager::Initialize() {}

}  // namespace tilvane::economy
