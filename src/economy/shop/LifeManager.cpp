#include "economy/shop/LifeManager.h"

namespace tilvane::economy {

LifeManager::~LifeManager() = default;

}  // namespace tilvane::economy
