#include "economy/offers/LuckyBetManager.h"

namespace tilvane::economy {

void LuckyBetManager::Initialize() {}
void LuckyBetManager::Tick() {}

}  // namespace tilvane::economy
