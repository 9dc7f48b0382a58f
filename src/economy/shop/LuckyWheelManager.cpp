#include "economy/shop/LuckyWheelManager.h"

namespace tilvane::economy {

void LuckyWheelManager::Initialize() {}
void LuckyWheelManager::Dispose() {}

}  // namespace tilvane::economy
