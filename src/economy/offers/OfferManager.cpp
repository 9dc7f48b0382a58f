#include "economy/offers/OfferManager.h"

namespace tilvane::economy {

void OfferManager::Initialize() {}
void OfferManager::Tick() {}
void OfferManager::Dispose() {}

}  // namespace tilvane::economy
