#include "economy/offers/DoubleCoinManager.h"

namespace tilvane::economy {

void DoubleCoinManager::Initialize() {}
void DoubleCoinManager::Tick() {}

}  // namespace tilvane::economy
