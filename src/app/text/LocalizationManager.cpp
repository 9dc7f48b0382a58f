#include "app/text/LocalizationManager.h"

namespace tilvane::app {

void LocalizationManager::Initialize() {}

}  // namespace tilvane::app
