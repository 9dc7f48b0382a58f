#include "economy/offers/EndlessTreasureManager.h"

namespace tilvane::economy {

void EndlessTreasureManager::Initialize() {}
void EndlessTreasureManager::Tick() {}

}  // namespace tilvane::economy
