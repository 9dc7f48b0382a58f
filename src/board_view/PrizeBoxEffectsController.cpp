/*
 * Plays each step of the box as tweens and effect switches started side by side, and schedules the
 * step's end separately on the coroutine handler, so no callback hangs on a tween or a view.
 * Landing and opening effects are switched on by their own steps and switched off together when
 * the rewards are claimed. The items stored through SetItemsData steer that claim: each is sent
 * off by its resource type.
 */
#include "board_view/PrizeBoxEffectsController.h"

#include "app/services/CoroutineHandler.h"
#include "platform/anim/AnimationState.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/TrackEntry.h"
#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/WidgetTweens.h"
#include "platform/tween/Tweens.h"
#include "ui/kit/BezierCurve.h"
#include "ui/kit/ResourceItemController.h"

namespace tilvane::board_view {

using app::ResourceType;

std::string PrizeBoxEffectsController::RewardTargetTag(ResourceType type) {
  switch (type) {
    case ResourceType::Star:
      return StarBarTag;
    case ResourceType::Coin:
      return CoinBarTag;
    case ResourceType::Life:
    case ResourceType::InfiniteLife:
      return LifeBarTag;
    default:
      break;
  }
  // The check leans on the order of the enum: each kind from BombBlasterPowerUp to
  // SeasonPassGoldenTicket, both included, flies to the play button. A kind inserted between those
  // two is routed there without a change here; one added outside them gets an empty tag and no
  // flight.
  const auto value = static_cast<int>(type);
  if (value >= static_cast<int>(ResourceType::BombBlasterPowerUp) &&
      value <= static_cast<int>(ResourceType::SeasonPassGoldenTicket))
    return PlayButtonTag;
  return {};
}

void PrizeBoxEffectsController::Inject(di::Injector& in) { in(_coroutineHandler); }

// Hides the rewards at zero size until OpenBox activates them.
void PrizeBoxEffectsController::Awake() {
  if (rewardsParent == nullptr) return;
  rewardsParent->SetLocalScale(engine::Vector3::Zero());
  rewardsParent->gameObject().SetActive(false);
}

void PrizeBoxEffectsController::MoveBoxToCenter(std::function<void()> onComplete) {
  if (boxSkeletonGraphic != nullptr) {
    anim::AnimationState& state = boxSkeletonGraphic->GetAnimationState();
    // The move plays once on track 0 and the looping wait is queued behind it. The faster time
    // scale belongs to the queued entry alone, so the move keeps its own speed.
    state.SetAnimation(0, "opening_step1_move", false);
    if (anim::TrackEntry* waiting = state.AddAnimation(0, "opening_step2_wait_for_tap", true, 0.0f))
      waiting->TimeScale = 1.5f;
  }
  // Without a skeleton the controller's own transform is moved and scaled instead.
  engine::Transform& box = boxSkeletonGraphic != nullptr ? boxSkeletonGraphic->transform() : transform();
  if (boxCenterPosition != nullptr) gui::DOMove(box, boxCenterPosition->Position(), boxMoveToCenterDuration);
  // The landing's end is timed apart from the box, so the screen moves on even when the box is gone.
  gui::DOScale(box, boxOpenedScale, landingEffectsDelay);
  // With the default values the box reaches the centre at 0.5 s, while the scaling, the glow and
  // the landing effects fall at 1.05 s. The reference guards the members; onComplete stands
  // outside that check.
  _coroutineHandler->ActionAfterDelay(landingEffectsDelay, [this, alive = engine::Ref<PrizeBoxEffectsController>(this),
                                                            onComplete = std::move(onComplete)] {
    if (alive) {
      if (glow != nullptr) glow->SetActive(true);
      PlayLandingEffects();
    }
    if (onComplete) onComplete();
  });
}

void PrizeBoxEffectsController::OpenBox(std::function<void()> onComplete) {
  if (glow != nullptr) glow->SetActive(true);
  if (boxSkeletonGraphic != nullptr) {
    gui::DOScale(boxSkeletonGraphic->transform(), boxExplodeScale, boxExplodeDuration).SetEase(tween::Ease::InQuad);
    // The fade runs over several frames, so its setter holds a reference and tests it before
    // writing the colour.
    engine::Ref<anim::SkeletonAnimation> box(boxSkeletonGraphic);
    tween::Virtual<float>(boxSkeletonGraphic->color.a, 0.0f, boxExplodeDuration,
                          [box](float alpha) {
                            if (box) box->color.a = alpha;
                          })
        .SetTarget(static_cast<const engine::Component*>(boxSkeletonGraphic));
  }
  PlayExplosionEffects();
  if (rewardsParent != nullptr) {
    rewardsParent->gameObject().SetActive(true);
    // The scale is set back to zero so the growth starts from nothing even if the box is opened
    // again. The parent is active during the delay, but at zero size it shows nothing until the
    // box has burst.
    rewardsParent->SetLocalScale(engine::Vector3::Zero());
    gui::DOScale(*rewardsParent, 1.0f, rewardItemsPopInDuration)
        .SetDelay(boxExplodeDuration)
        .SetEase(tween::Ease::OutBack);
  }
  // Matches the end of the rewards' growth: by default 0.3 s of burst plus 0.9 s of growth, so 1.2
  // s after the call.
  _coroutineHandler->ActionAfterDelay(boxExplodeDuration + rewardItemsPopInDuration,
                                      [onComplete = std::move(onComplete)] {
                                        if (onComplete) onComplete();
                                      });
}

void PrizeBoxEffectsController::OnRewardsClaimed(std::function<void()> onComplete) {
  StopAllEffects();
  // One callback serves the whole batch and does not depend on the loop below, so an empty item
  // list also completes, after the same time.
  _coroutineHandler->ActionAfterDelay(rewardItemsMoveToTargetDuration, [onComplete = std::move(onComplete)] {
    if (onComplete) onComplete();
  });
  for (const RewardBoxItemData& item : _items) {
    if (item.ResourceItemController != nullptr) item.ResourceItemController->HideTexts();
    if (item.RectTransform == nullptr) continue;
    engine::Transform& view = item.RectTransform->transform();
    // A coin, for instance, gives "coin_bar", and the element with that tag becomes the target.
    // Flight and shrinking share one duration, so the reward vanishes as it arrives; the InExpo
    // ease keeps it near full size for most of the way.
    const std::string tag = RewardTargetTag(item.Item.ResourceType);
    engine::GameObject* target = tag.empty() ? nullptr : engine::GameObject::FindWithTag(tag);
    if (target != nullptr)
      ui::BezierCurveAnimator::MoveTransformToTarget(view, target->transform(), rewardItemsMoveToTargetDuration, 2.0f);
    gui::DOScale(view, 0.0f, rewardItemsMoveToTargetDuration).SetEase(tween::Ease::InExpo);
  }
}

void PrizeBoxEffectsController::PlayExplosionEffects() { SetAllActive(openingEffects, true); }

void PrizeBoxEffectsController::PlayLandingEffects() { SetAllActive(landingEffects, true); }

void PrizeBoxEffectsController::StopAllEffects() {
  SetAllActive(landingEffects, false);
  SetAllActive(openingEffects, false);
}

// Null entries are skipped, so the template may leave gaps in its lists.
void PrizeBoxEffectsController::SetAllActive(const std::vector<engine::GameObject*>& objects, bool active) {
  for (engine::GameObject* object : objects)
    if (object != nullptr) object->SetActive(active);
}

}  // namespace tilvane::board_view
