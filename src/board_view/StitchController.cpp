/*
 * Places and animates one stitch through a skeleton that may be absent. Setup puts the view on its
 * slot, then shifts it and picks a skin by the side in _data. A hit or a removal stores a
 * callback, queues animations on track 0 and arms one shared completion listener. The next
 * completion disarms the listener and runs the callback.
 */
#include "board_view/StitchController.h"

#include "board/presentation/SpineAnimationNames.h"
#include "platform/anim/AnimationState.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace tilvane::board_view {

void StitchController::Awake() {
  if (!skeletonAnimation) skeletonAnimation = gameObject().GetComponentInChildren<anim::SkeletonAnimation>(true);
}

void StitchController::Setup(engine::Vector3 position) {
  // The absolute position comes first, so a repeated Setup does not add up the side offset that
  // HandleVisual applies.
  transform().SetPosition(position);
  HandleVisual();
  SetSkin(_skin);
}

void StitchController::HandleVisual() {
  if (skeletonAnimation)
    skeletonAnimation->GetAnimationState().SetAnimation(0, "idle_" + std::to_string(_data.layer), true);
  switch (_data.side) {
    case board::Side::Right:
      _skin = VerticalSkin;
      transform().Translate({horizontalOffset, 0.0f, 0.0f});
      break;
    case board::Side::Top:
      _skin = HorizontalSkin;
      transform().Translate({0.0f, verticalOffset, 0.0f});
      break;
    case board::Side::Left:
      _skin = VerticalSkin;
      transform().Translate({-horizontalOffset, 0.0f, 0.0f});
      break;
    case board::Side::Bottom:
      _skin = HorizontalSkin;
      transform().Translate({0.0f, -verticalOffset, 0.0f});
      break;
    default:
      break;
  }
}

void StitchController::SetSkin(const std::string& skin) {
  _skin = skin;
  if (skeletonAnimation && !skin.empty()) skeletonAnimation->SetSkin(skin);
}

void StitchController::HitStitch(const board::BlanketStitchesData& stitch, std::function<void()> onComplete) {
  _data = stitch;
  _onHitComplete = std::move(onComplete);
  DecreaseLayer(_data.layer);
}

void StitchController::DecreaseLayer(std::int32_t currentLayer) {
  if (!skeletonAnimation) return;
  anim::AnimationState& state = skeletonAnimation->GetAnimationState();
  // currentLayer is the layer after the hit: 2 plays transition_3_to_2, then loops idle_2.
  state.SetAnimation(0, "transition_" + std::to_string(currentLayer + 1) + "_to_" + std::to_string(currentLayer),
                     false);
  state.AddAnimation(0, "idle_" + std::to_string(currentLayer), true, TransitionDuration);
  ListenForCompletion();
}

void StitchController::RemoveStitch(std::function<void()> onComplete) {
  _onHitComplete = std::move(onComplete);
  if (!skeletonAnimation) {
    OnAnimationComplete();
    return;
  }
  skeletonAnimation->GetAnimationState().AddAnimation(0, board::SpineAnimationNames::ExplosiveItemExplosion, false, 0.0f);
  ListenForCompletion();
}

void StitchController::ListenForCompletion() {
  _listening = true;
  // One handler serves later calls too; _listening makes it ignore completions that no call is
  // waiting for.
  if (_subscribed) return;
  _subscribed = true;
  skeletonAnimation->GetAnimationState().Complete += [self = engine::Ref<StitchController>(this)](anim::TrackEntry&) {
    if (self && self->_listening) self->OnAnimationComplete();
  };
}

void StitchController::OnAnimationComplete() {
  // Flag and callback are cleared before the call, so a callback that starts another hit or
  // removal keeps its new state.
  _listening = false;
  if (std::function<void()> callback = std::exchange(_onHitComplete, nullptr)) callback();
}

void StitchController::Destroy() { engine::Destroy(gameObject()); }

}  // namespace tilvane::board_view
