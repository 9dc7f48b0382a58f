/*
 * Removes the taxi at Start for players beyond the first level; otherwise Move shows the edition's
 * skeleton and queues its two clips. The caller's action hangs on a timer, not on the clips.
 */
#include "meta/map/camera/TaxiController.h"

#include <exception>

#include "app/config/BuildConfigs.h"
#include "app/services/CoroutineHandler.h"
#include "app/services/LogHelper.h"
#include "platform/anim/AnimationState.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/di/Injector.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "storage/CoreGameData.h"
#include "storage/PlayerPrefsManager.h"

namespace tilvane::meta {

void TaxiController::Inject(di::Injector& in) {
  in.Optional(playerPrefsManager).Optional(buildConfigs).Optional(coroutineHandler);
}

// Missing preferences or missing game data leave the taxi in place, as level 1 does; level 2
// already removes it.
void TaxiController::Start() {
  if (playerPrefsManager && playerPrefsManager->CoreGameData && playerPrefsManager->CoreGameData->CurrentLevel() > 1) {
    engine::Destroy(gameObject());
  }
}

void TaxiController::Move(std::function<void()> onComplete) {
  anim::SkeletonAnimation* taxi =
      buildConfigs && buildConfigs->isForeign ? foreignSkeletonAnimation : domesticSkeletonAnimation;
  if (taxi) {
    taxi->gameObject().SetActive(true);
    try {
      anim::AnimationState& state = taxi->GetAnimationState();
      state.SetAnimation(0, "come", false);
      // Queued on track 0 behind "come"; a second SetAnimation would replace the drive at once.
      state.AddAnimation(0, "Animation", false, 0.0f);
    } catch (const std::exception& e) {
      // A drive without its animation still ends on time.
      app::LogHelper::WriteLog(std::string("[TaxiController] ") + e.what());
    }
  }
  // Without a handler there is no wait: the action runs before Move returns.
  if (coroutineHandler) {
    coroutineHandler->ActionAfterDelay(waitForOnCompleteTime, std::move(onComplete));
  } else if (onComplete) {
    onComplete();
  }
}

}  // namespace tilvane::meta
