#include "level_scene/popups/WinCanvasCoinController.h"

#include "board/model/core/LevelEndingData.h"
#include "board/model/core/SessionDataContainer.h"
#include "economy/offers/LuckyBetManager.h"
#include "platform/anim/AnimationState.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/di/Injector.h"
#include "platform/engine/Transform.h"
#include "platform/gui/Text.h"
#include "platform/tween/Tweens.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/ResourcesData.h"
#include "ui/kit/CoinBarController.h"

namespace tilvane::level {

void WinCanvasCoinController::Inject(di::Injector& in) {
  board::SessionDataContainer* session = nullptr;
  in(session)(_luckyBetManager)(_playerPrefsManager);
  _amount = session->GetData<board::LevelEndingData>().FinalScore;
}

void WinCanvasCoinController::Start() {
  if (amountText != nullptr) amountText->SetText(std::to_string(_amount));
  if (coinBar != nullptr) {
    coinBar->SetCoinBarText(_playerPrefsManager->ResourcesData->Coins() - _luckyBetManager->GetRewardCount(_amount));
  }
}

void WinCanvasCoinController::OnContinueButtonClick() {
  if (coinBar == nullptr) return;
  ui::CoinBarController* bar = coinBar;
  storage::ResourcesData* resources = _playerPrefsManager->ResourcesData;
  tween::DelayedCall(BarCountDelay, [bar, resources] { bar->UpdateCoinBarText(resources->Coins()); }).SetTarget(bar);
}

void WinCanvasCoinController::PlayAnimationOnExit(std::function<void()> onComplete) {
  if (coinAnimation == nullptr) {
    if (onComplete) onComplete();
    return;
  }
  anim::SkeletonAnimation* coin = coinAnimation;
  if (coinBar != nullptr && coinBar->target != nullptr) {
    if (anim::Bone* bone = coin->FindBone(TargetBoneName)) coin->SetBoneWorldPosition(*bone, coinBar->target->Position());
  }
  coin->GetAnimationState().SetAnimation(0, RotateAnimation, false);
  tween::DelayedCall(animationLength, [coin, onComplete = std::move(onComplete)] {
    coin->GetAnimationState().ClearTrack(0);
    if (onComplete) onComplete();
  }).SetTarget(coin);
}

}  // namespace tilvane::level
