/*
 * Turns the tracker's remaining amount and the pieces in flight into a number, a tick and an icon
 * pulse. Tracker events and pending-gathering calls all go through UpdateRemainingAmount, which
 * compares the new amount with the reached flag and the last text to decide what to play. That
 * state is kept without a view too, so ShowIn can attach one later and draw the goal as it stands.
 */
#include "level_scene/TargetItemController.h"

#include <charconv>

#include "app/audio/CoreSfxManager.h"
#include "platform/anim/AnimationState.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/gui/Image.h"
#include "platform/gui/Text.h"
#include "platform/gui/WidgetTweens.h"
#include "platform/tween/Tween.h"

namespace tilvane::level {

void TargetItemController::Inject(di::Injector& in) {
  in.Optional(_uiHelper).Optional(_coreSfxManager).Arg(_tracker);
  if (_uiHelper != nullptr) _icon = _uiHelper->GetTargetIconSprite(_tracker->Type);
  // This first refresh fills the text that ShowIn later copies to the label. A goal that already
  // stands at 0 is marked reached here, before any view exists.
  UpdateRemainingAmount();
  _tracker->OnGatheredAmountDecreasedEvent.Add([this] { UpdateRemainingAmount(); });
  _tracker->OnGatheredAmountIncreasedEvent.Add([this] { UpdateRemainingAmount(); });
}

void TargetItemController::ShowIn(gui::Image* iconImage, gui::Text* countText, anim::SkeletonAnimation* tick,
                                  const board::AnimationConfig& pulse) {
  _shownInView = true;
  icon = iconImage != nullptr ? &iconImage->transform() : nullptr;
  _iconObject = iconImage != nullptr ? &iconImage->gameObject() : nullptr;
  if (iconImage != nullptr) iconImage->sprite = _icon;
  _countLabel = countText;
  countObject = countText != nullptr ? &countText->gameObject() : nullptr;
  _countLabelObject = countObject;
  if (countText != nullptr) countText->SetText(_countText);
  tickSkeleton = tick;
  _tickObject = tick != nullptr ? &tick->gameObject() : nullptr;
  animationConfig = pulse;
  if (_tickShown) {
    if (countObject != nullptr) countObject->SetActive(false);
    // The goal was reached before the view came: the tick stands without replaying its animation.
    if (tickSkeleton != nullptr) {
      tickSkeleton->gameObject().SetActive(true);
      tickSkeleton->GetAnimationState().SetAnimation(0, "idle", true);
    }
  } else {
    ShowNumber();
  }
}

void TargetItemController::DropGoneViewParts() {
  // Only ShowIn fills the object references. View parts assigned directly to the public fields
  // have empty references, and without this check they would be taken for destroyed and cleared.
  if (!_shownInView) return;
  if (!_iconObject) icon = nullptr;
  if (!_countLabelObject) {
    countObject = nullptr;
    _countLabel = nullptr;
  }
  if (!_tickObject) tickSkeleton = nullptr;
}

void TargetItemController::UpdateRemainingAmount() {
  DropGoneViewParts();
  const std::int32_t amount = ShownAmount();
  // At most one of the two branches runs, and only when the goal crosses between open and reached.
  // With 0 remaining and one piece in flight the amount is 1 and the goal stays open; when the
  // piece lands it is 0 and the tick plays once, however many refreshes at 0 follow.
  if (_isReached && amount > 0) {
    _isReached = false;
    ShowNumber();
  }
  if (!_isReached && amount < 1) {
    _isReached = true;
    PlayGoalReached();
  }
  // A label that is not a number yet (the first refresh) plays no gathered animation.
  std::int32_t previous = 0;
  // The old amount is parsed back from the text, so this has to come before the text is
  // overwritten. Going from "5" to "4" pulses the icon; a rise or an unchanged amount does not.
  const char* end = _countText.data() + _countText.size();
  const bool readable = !_countText.empty() && std::from_chars(_countText.data(), end, previous).ptr == end;
  _countText = std::to_string(amount);
  if (_countLabel != nullptr) _countLabel->SetText(_countText);
  if (_coreSfxManager != nullptr) _coreSfxManager->PlayTargetProgressSfx();
  if (readable && amount < previous) PlayGatheredAnimation();
}

void TargetItemController::ShowNumber() {
  _tickShown = false;
  if (countObject != nullptr) countObject->SetActive(true);
  if (tickSkeleton != nullptr) tickSkeleton->gameObject().SetActive(false);
}

void TargetItemController::PlayGoalReached() {
  _tickShown = true;
  ++_goalCompleteCount;
  if (countObject != nullptr) countObject->SetActive(false);
  if (_coreSfxManager != nullptr) _coreSfxManager->PlayTargetCompleteSfx();
  // The flag and the completion count are already updated at this point, so a counter without a
  // tick still records the goal as reached.
  if (tickSkeleton == nullptr) return;
  tickSkeleton->gameObject().SetActive(true);
  anim::AnimationState& state = tickSkeleton->GetAnimationState();
  state.SetAnimation(0, "goal_complete", false);
  state.AddAnimation(0, "idle", true, 0.0f);
}

void TargetItemController::PlayGatheredAnimation() {
  ++_gatheredAnimations;
  // The request is counted even when no pulse runs. Starting a second pulse midway would take the
  // enlarged scale as its start and leave the icon too big at the end.
  if (icon == nullptr || *_isPlayingAnimation) return;
  *_isPlayingAnimation = true;
  // Both halves belong to the icon: they go with it, and never touch the counter itself.
  engine::Transform* target = icon;
  const engine::Vector3 start = target->LocalScale();
  const board::AnimationConfig config = animationConfig;
  const std::shared_ptr<bool> playing = _isPlayingAnimation;
  // The cast to Component comes before the one to a plain pointer because tween targets are
  // compared by address, and a base's address can differ from the derived object's.
  const void* owner = static_cast<const engine::Component*>(target);
  gui::DOScale(*target, start * config.Degree, config.Duration)
      .SetEase(config.Easing)
      .SetDelay(config.Delay)
      .SetTarget(owner)
      .OnComplete([target, start, config, playing, owner] {
        // Returns to the captured scale: with a start of 1 and a Degree of 1.2 the icon goes to
        // 1.2 and back to 1. The flag is released only after this half.
        gui::DOScale(*target, start, config.Duration)
            .SetEase(config.Easing)
            .SetDelay(config.Delay)
            .SetTarget(owner)
            .OnComplete([playing] { *playing = false; });
      });
}

}  // namespace tilvane::level
