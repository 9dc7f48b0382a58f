/*
 * Both lifecycle calls are empty: nothing is set up or released.
 */
#include "economy/shop/MapObjectSponsoringManager.h"

namespace tilvane::economy {

void MapObjectSponsoringManager::Initialize() {}
void MapObjectSponsoringManager::Dispose() {}

}  // namespace tilvane::economy
