#include "economy/shop/IAPManager.h"

namespace tilvane::economy {

void IAPManager::Initialize() {}

}  // namespace tilvane::economy
