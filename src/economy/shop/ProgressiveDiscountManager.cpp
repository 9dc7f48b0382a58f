#include "economy/shop/ProgressiveDiscountManager.h"

namespace tilvane::economy {

void ProgressiveDiscountManager::Initialize() {}
void ProgressiveDiscountManager::Tick() {}

}  // namespace tilvane::economy
