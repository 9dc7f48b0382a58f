/*
 * Moves one reward badge through its life: Awake places it at the start position, Start sends it
 * to its resting place, and one of two public moves carries it off on a claim. Both moves choose a
 * destination from the resource kind and hand the caller's callback along by move, so a single
 * closure owns it at any time. Animation settings come from the injected config for the first
 * flight and the in-screen move, and from the template's own fields for the flight to the heads-up
 * display.
 */
#include "ui/kit/RewardBoxBadgeController.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "app/audio/UiSfxManager.h"
#include "app/config/UIAnimationsConfig.h"
#include "app/services/CoroutineHandler.h"
#include "platform/anim/AnimationState.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/gui/Graphic.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/WidgetTweens.h"
#include "platform/tween/Tweens.h"
#include "ui/kit/StaticResourceItemController.h"

namespace tilvane::ui {
namespace {

using app::ResourceType;

// An inclusive range over the enum's numeric values, so it depends on the declared order: a kind
// inserted between these two counts as a power-up or booster.
bool IsPowerUpOrBooster(ResourceType type) {
  const int t = static_cast<int>(type);
  return t >= static_cast<int>(ResourceType::BombBlasterPowerUp) && t <= static_cast<int>(ResourceType::LineBlastBooster);
}

bool IsLife(ResourceType type) { return type == ResourceType::InfiniteLife || type == ResourceType::Life; }

// Empties the callback before running it, so a second report through the same variable does
// nothing, even from inside the callback. An empty callback is skipped.
void Report(std::function<void()>& callback) {
  if (callback) std::exchange(callback, nullptr)();
}

}  // namespace

void RewardBoxBadgeController::Inject(di::Injector& in) {
  in.Arg(_data);
  in.Optional(_config).Optional(_coroutineHandler).Optional(_uiSfxManager);
}

void RewardBoxBadgeController::Awake() {
  // Parented first, so the position and scale below are applied under the final parent.
  if (_data.parent != nullptr) transform().SetParent(_data.parent, false);
  transform().SetPosition(_data.startPosition);
  transform().SetLocalScale({_data.scale, _data.scale, _data.scale});
  if (staticResourceItemController != nullptr) {
    staticResourceItemController->SetItemData(_data.shopItem.ResourceType, _data.shopItem.Count);
    const engine::Vector3 s = _data.staticResourceItemScale;
    // A scale with any component at zero or below counts as not given, and the item keeps the
    // template's own.
    if (s.x > 0.0f && s.y > 0.0f && s.z > 0.0f) staticResourceItemController->transform().SetLocalScale(s);
  }
  if (_data.hideBadge && badgeGraphic != nullptr) badgeGraphic->SetActive(false);
}

void RewardBoxBadgeController::Start() {
  const board::AnimationConfig move = _config != nullptr ? _config->rewardBoxBadgeMoveAnimation : board::AnimationConfig{};
  gui::DOMove(transform(), _data.targetPosition, move.Duration).SetDelay(move.Delay).SetEase(move.Easing);
}

void RewardBoxBadgeController::MoveRewardToTarget(std::function<void()> callback) {
  const ResourceType type = _data.shopItem.ResourceType;
  gui::RectTransform* target = nullptr;
  if (IsPowerUpOrBooster(type)) target = _coreRewardTarget;
  else if (IsLife(type)) target = _lifeRewardTarget;
  else if (type == ResourceType::Coin) target = _coinRewardTarget;
  // Reached both by kinds with no target here and by a target the template left unset; the caller
  // is told at once and the badge stays where it is.
  if (target == nullptr) {
    Report(callback);
    return;
  }
  const board::AnimationConfig a = _config != nullptr ? _config->rewardItemMoveToTargetAnimation : board::AnimationConfig{};
  if (_data.parentSkeletonGraphic != nullptr) gui::DOFade(*_data.parentSkeletonGraphic, 0.0f, BoxFadeDuration);
  // Shrinks with the same delay and duration as the move below, so the badge reaches zero size as
  // it lands.
  gui::DOScale(transform(), 0.0f, a.Duration).SetDelay(a.Delay).SetEase(a.Easing);
  engine::Ref<gui::RectTransform> aim(target);
  gui::DOMove(transform(), target->transform().Position(), a.Duration)
      .SetDelay(a.Delay)
      .SetEase(a.Easing)
      .OnComplete([aim, done = std::move(callback)]() mutable {
        // The target may be destroyed during the flight; the shake is then skipped, but the report
        // below still runs.
        if (gui::RectTransform* landed = aim.Get()) {
          engine::Transform* t = &landed->transform();
          // Another reward's shake may have left the target off its normal size, so the new one
          // starts from one.
          t->SetLocalScale(engine::Vector3::One());
          tween::Shake<engine::Vector3>([t] { return t->LocalScale(); }, [t](engine::Vector3 s) { t->SetLocalScale(s); },
                                        TargetShakeDuration,
                                        {TargetShakeStrength, TargetShakeStrength, TargetShakeStrength}, 10, 90.0f, true)
              .SetTarget(landed);
        }
        Report(done);
      });
}

// The kind is resolved before any wait, so an unsupported one throws straight from this call, with
// nothing moved and onDone not run.
void RewardBoxBadgeController::MoveRewardWithAnimation(std::function<void()> onDone, float itemMoveDelay) {
  const ResourceType type = _data.shopItem.ResourceType;
  if (type == ResourceType::Star || type == ResourceType::Cash) {
    Report(onDone);
    return;
  }
  const int t = static_cast<int>(type);
  const char* tag = nullptr;
  if (type == ResourceType::Coin) tag = "coin_bar";
  else if (IsPowerUpOrBooster(type) || (t >= static_cast<int>(ResourceType::InfiniteBombBlaster) &&
                                         t <= static_cast<int>(ResourceType::ExtraMoveBooster)))
    tag = "play_button";
  else if (IsLife(type)) tag = "life_bar";
  else if (type == ResourceType::SeasonPassGoldenTicket || type == ResourceType::RewardPassGoldenTicket)
    tag = "season_pass_icon";
  else
    throw std::out_of_range("RewardBoxBadgeController: no badge move for resource type " + std::to_string(t));

  // Good for one call only, since it moves the callback out. It holds a bare `this`, so a delayed
  // run has to check the badge first.
  auto fly = [this, type, tag, done = std::move(onDone)]() mutable {
    if (_uiSfxManager != nullptr) _uiSfxManager->PlayRewardItemMoveSfx();
    if (type == ResourceType::Coin)
      FlyCoin(std::move(done));
    else
      FlyToHud(tag, std::move(done));
  };
  // With no service, or a delay of zero or less, the flight starts inside this call.
  if (_coroutineHandler == nullptr || itemMoveDelay <= 0.0f) {
    fly();
    return;
  }
  _coroutineHandler->ActionAfterDelay(itemMoveDelay, [alive = engine::Ref<RewardBoxBadgeController>(this),
                                                      fly = std::move(fly)]() mutable {
    // A badge destroyed during the wait neither flies nor reports.
    if (alive) fly();
  });
}

void RewardBoxBadgeController::FlyCoin(std::function<void()> onDone) {
  if (coinSpine != nullptr) coinSpine->gameObject().SetActive(true);
  if (staticResourceItemController != nullptr) staticResourceItemController->gameObject().SetActive(false);
  engine::GameObject* bar = engine::GameObject::FindWithTag("coin_bar");
  // The bone is put on the coin bar before the animation starts, so the animation plays with its
  // target already in place.
  if (coinTargetBone != nullptr && bar != nullptr) coinTargetBone->SetPosition(bar->transform().Position());
  if (coinSpine != nullptr) coinSpine->GetAnimationState().SetAnimation(0, "purchase", false);
  // The end is timed by itemMoveConfig.Duration alone, not by the animation: a duration of 0.8
  // reports 0.8 s from here, whatever the length of "purchase" and whatever the config's delay. It
  // reports even when there is no coinSpine to play.
  tween::DelayedCall(itemMoveConfig.Duration, [this, done = std::move(onDone)]() mutable {
    if (content != nullptr) content->gameObject().SetActive(false);
    Report(done);
  }).SetTarget(this);
}

void RewardBoxBadgeController::FlyToHud(const char* tag, std::function<void()> onDone) {
  // Without a content object the whole badge moves, and is switched off at the end.
  engine::Transform& moving = content != nullptr ? *content : transform();
  engine::GameObject* target = engine::GameObject::FindWithTag(tag);
  // A heads-up display without that target: the reward only shrinks where it is.
  const engine::Vector3 end = target != nullptr ? target->transform().Position() : moving.Position();
  gui::DOScale(moving, 0.0f, itemScaleConfig.Duration).SetDelay(itemScaleConfig.Delay).SetEase(itemScaleConfig.Easing);
  engine::Transform* m = &moving;
  // The move runs even when its end is the present position, so the report takes the same time
  // with or without a target. It alone decides the end: with a move of 0.1 + 0.5 s and a shrink of
  // 0.2 + 0.6 s, the object is switched off at 0.6 s, before the shrink is done.
  gui::DOMove(moving, end, itemMoveConfig.Duration)
      .SetDelay(itemMoveConfig.Delay)
      .SetEase(itemMoveConfig.Easing)
      .OnComplete([m, done = std::move(onDone)]() mutable {
        m->gameObject().SetActive(false);
        Report(done);
      });
}

}  // namespace tilvane::ui
