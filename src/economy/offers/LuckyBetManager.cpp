#include "economy/offers/LuckyBetManager.h"

#include "app/config/LuckyBetConfig.h"
#include "app/services/CoreMetaData.h"
#include "platform/di/Injector.h"

namespace tilvane::economy {

void LuckyBetManager::Inject(di::Injector& in) { in.Optional(_coreMetaData).Optional(_luckyBetConfig); }
void LuckyBetManager::Initialize() {}
void LuckyBetManager::Tick() {}

bool LuckyBetManager::IsLuckyBetActiveInContext(app::CoreLevelContext context) const {
  return _state.isActive && (_state.isBought || _state.isFree) && _state.contexts.contains(context);
}

bool LuckyBetManager::IsLuckyBetActiveInCoreGame() {
  return _coreMetaData != nullptr && IsLuckyBetActiveInContext(_coreMetaData->CoreLevelContext);
}

int LuckyBetManager::GetRewardCount(int reward) {
  if (_luckyBetConfig == nullptr || !IsLuckyBetActiveInCoreGame()) return reward;
  return reward * _luckyBetConfig->betCoefficient;
}

}  // namespace tilvane::economy
