#include "economy/offers/ChainOfferManager.h"

namespace tilvane::economy {

void ChainOfferManager::Initialize() {}
void ChainOfferManager::Tick() {}

}  // namespace tilvane::economy
