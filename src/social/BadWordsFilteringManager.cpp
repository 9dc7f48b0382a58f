#include "social/BadWordsFilteringManager.h"

namespace tilvane::social {

void BadWordsFilteringManager::Initialize() {}

}  // namespace tilvane::social
