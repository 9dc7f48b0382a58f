#include "economy/shop/PiggyBankManager.h"

namespace tilvane::economy {

PiggyBankManager::~PiggyBankManager() = default;

}  // namespace tilvane::economy
