#include "meta/flow/PowerupTutorialLevel7.h"

#include "app/config/DesignConfigs.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "storage/CoreGameData.h"
#include "storage/MetaGameData.h"
#include "storage/PlayerPrefsManager.h"

namespace tilvane::meta::flow::tutorials {

void PowerupTutorialLevel7::Inject(di::Injector& in) { in(_playerPrefsManager)(_designConfigs); }

bool PowerupTutorialLevel7::HasPowerUpTutorial() const {
  return !_playerPrefsManager->MetaGameData->IsPowerUpTutorialDone() &&
         _playerPrefsManager->CoreGameData->CurrentLevel() == _designConfigs->powerUpTutorialLevelNumber;
}

void PowerupTutorialLevel7::StartPowerUpTutorial(engine::Transform& buttonsContainer, const std::string& animation) {
  _playerPrefsManager->MetaGameData->SetIsPowerUpTutorialDone(true);
  for (anim::SkeletonAnimation* pointer : buttonsContainer.gameObject().GetComponentsInChildren<anim::SkeletonAnimation>(false))
    pointer->GetAnimationState().SetAnimation(0, animation, true);
}

}  // namespace tilvane::meta::flow::tutorials
