#include "storage/PlayerPrefsManager.h"

namespace tilvane::storage {

// The data objects are read here once the store is complete.
void PlayerPrefsManager::Initialize() {}

}  // namespace tilvane::storage
