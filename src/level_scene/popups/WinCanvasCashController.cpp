#include "level_scene/popups/WinCanvasCashController.h"

#include "app/services/IsolateModeManager.h"
#include "board/model/core/LevelEndingData.h"
#include "board/model/core/SessionDataContainer.h"
#include "economy/offers/LuckyBetManager.h"
#include "live_events/FashionGameManager.h"
#include "platform/anim/AnimationState.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/gui/Text.h"
#include "platform/tween/Tweens.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/ResourcesData.h"
#include "ui/kit/CashBarController.h"

namespace tilvane::level {

void WinCanvasCashController::Inject(di::Injector& in) {
  board::SessionDataContainer* session = nullptr;
  live_events::FashionGameManager* fashion = nullptr;
  app::IsolateModeManager* isolate = nullptr;
  in(session)(_luckyBetManager)(_playerPrefsManager)(fashion).Optional(isolate);
  _amount = session->GetData<board::LevelEndingData>().FashionCash;
  _isIsolated = isolate != nullptr && isolate->IsIOSIsolateModeActive();
  // A mini-game level rewards no fashion cash.
  _isShown = fashion->IsFashionGameActive && !_isIsolated && !isForMiniGame;
}

void WinCanvasCashController::Start() {
  if (!_isShown) {
    gameObject().SetActive(false);
    return;
  }
  if (amountText != nullptr) amountText->SetText(std::to_string(_amount));
  if (cashBar != nullptr) {
    cashBar->SetBarText(_playerPrefsManager->ResourcesData->Cash() - _luckyBetManager->GetRewardCount(_amount));
  }
}

void WinCanvasCashController::OnContinueButtonClick() {
  if (!_isShown || cashBar == nullptr) return;
  ui::CashBarController* bar = cashBar;
  storage::ResourcesData* resources = _playerPrefsManager->ResourcesData;
  tween::DelayedCall(BarCountDelay, [bar, resources] { bar->UpdateBarText(resources->Cash()); }).SetTarget(bar);
}

void WinCanvasCashController::PlayAnimationOnExit(std::function<void()> onComplete) {
  if (!_isShown || cashAnimation == nullptr) {
    // Nothing to play; a popup waiting on this canvas still goes on.
    if (onComplete) onComplete();
    return;
  }
  anim::SkeletonAnimation* cash = cashAnimation;
  if (cashBar != nullptr && cashBar->target != nullptr) {
    if (anim::Bone* bone = cash->FindBone(TargetBoneName)) cash->SetBoneWorldPosition(*bone, cashBar->target->Position());
  }
  cash->GetAnimationState().SetAnimation(0, RotateAnimation, false);
  tween::DelayedCall(animationLength, [onComplete = std::move(onComplete)] {
    if (onComplete) onComplete();
  }).SetTarget(cash);
}

}  // namespace tilvane::level
