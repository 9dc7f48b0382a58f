#include "economy/shop/DailyRewardManager.h"

namespace tilvane::economy {

void DailyRewardManager::Initialize() {}
void DailyRewardManager::Dispose() {}

}  // namespace tilvane::economy
