/*
 * Plays the chest's opening as a two-part exchange with the popup: OpenChest stores the popup's
 * completion and moves the chest, and OnCollectClick settles the treasure and hands control back.
 * The popup should ask ShouldOpen first, since OpenChest does not check it.
 */
#include "level_scene/popups/WinCanvasIslandTreasureController.h"

#include <utility>

#include "live_events/parrot/IslandTreasureManager.h"
#include "platform/anim/AnimationState.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/Button.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/WidgetTweens.h"
#include "platform/tween/Tweens.h"
#include "storage/CoreGameData.h"
#include "storage/GameData.h"
#include "storage/PlayerPrefsManager.h"

namespace tilvane::level {

void WinCanvasIslandTreasureController::Inject(di::Injector& in) {
  in(_islandTreasureManager)(_playerPrefsManager);
}

void WinCanvasIslandTreasureController::Start() {
  if (collectButton != nullptr) {
    collectButton->onClick.Add([this] { OnCollectClick(); });
    collectButton->gameObject().SetActive(false);
  }
}

bool WinCanvasIslandTreasureController::ShouldOpen() const {
  return _islandTreasureManager->ShouldUnlockCurrentTreasure;
}

void WinCanvasIslandTreasureController::OpenChest(std::function<void()> onComplete) {
  _onComplete = std::move(onComplete);
  // Cleared together with storing the new completion, because OnCollectClick refuses to run while
  // it is set.
  _collected = false;
  auto showCollect = [this] {
    // With no button there is nothing to tap, so the treasure is collected at once and the popup
    // still goes on.
    if (collectButton == nullptr) {
      OnCollectClick();
      return;
    }
    collectButton->gameObject().SetActive(true);
    if (collectGroup != nullptr) {
      collectGroup->alpha = 0.0f;
      gui::DOFade(*collectGroup, 1.0f, CollectFadeDuration);
    }
  };
  if (chest != nullptr) chest->GetAnimationState().SetAnimation(0, MoveAnimation, false);
  if (chestRect == nullptr) {
    // No rect means nothing to move, but the wait is kept so the skeleton's one-second clip has
    // the same time to play.
    tween::DelayedCall(MoveDuration, showCollect).SetTarget(this);
    return;
  }
  gui::DOAnchorPos(*chestRect, {0, 0}, MoveDuration).OnComplete(showCollect);
}

void WinCanvasIslandTreasureController::OnCollectClick() {
  // Drops a second tap, and a tap that comes before OpenChest has supplied a completion.
  if (_collected || !_onComplete) return;
  _collected = true;
  if (collectButton != nullptr) collectButton->interactable = false;
  _islandTreasureManager->OpenTreasure();
  _islandTreasureManager->ResetTreasureData();
  // Moved to a local first, so the running callback does not depend on this controller's member.
  std::function<void()> done = std::move(_onComplete);
  done();
}

}  // namespace tilvane::level
