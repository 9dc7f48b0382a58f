#include "economy/offers/DecorativeItemsOfferManager.h"

namespace tilvane::economy {

void DecorativeItemsOfferManager::Initialize() {}
void DecorativeItemsOfferManager::Tick() {}

}  // namespace tilvane::economy
