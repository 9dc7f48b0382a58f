#include "economy/shop/PowerUpsManager.h"

namespace tilvane::economy {

PowerUpsManager::~PowerUpsManager() = default;

}  // namespace tilvane::economy
