#include "level_scene/popups/WinCanvasReferralShareCodeController.h"

#include <algorithm>

#include "app/config/GroupFeatureConfig.h"
#include "platform/di/Injector.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "storage/CoreGameData.h"
#include "storage/PlayerPrefsManager.h"

namespace tilvane::level {

void WinCanvasReferralShareCodeController::Inject(di::Injector& in) {
  const app::GroupFeatureConfig* config = nullptr;
  storage::PlayerPrefsManager* prefs = nullptr;
  in(prefs).Optional(config);
  // The win has already moved the player on: the level just won is the one before the current one.
  const int wonLevel = prefs->CoreGameData->CurrentLevel() - 1;
  _isShown = config != nullptr && std::find(config->winLevelShareCode.begin(), config->winLevelShareCode.end(),
                                            wonLevel) != config->winLevelShareCode.end();
}

void WinCanvasReferralShareCodeController::Start() {
  if (!_isShown) engine::Destroy(gameObject());
}

}  // namespace tilvane::level
