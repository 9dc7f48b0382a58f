#include "ui/WelcomeBackManager.h"

namespace tilvane::ui {

void WelcomeBackManager::Initialize() {}

}  // namespace tilvane::ui
