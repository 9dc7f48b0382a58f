#include "economy/shop/GooglePlayIAPManager.h"

namespace tilvane::economy {

GooglePlayIAPManager::~GooglePlayIAPManager() = default;

}  // namespace tilvane::economy
