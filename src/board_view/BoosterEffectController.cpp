/*
 * Swings a booster tool over a slot and reports the hit to the simulation. Awake places the view,
 * and Start plays the animation and ties the report and the removal to its event and its end. Each
 * way out of Start without a playing animation reports the hit first, so the waiting callback
 * still runs.
 */
#include "board_view/BoosterEffectController.h"

#include "app/config/Match3PresentationParameters.h"
#include "board/model/entities/Slot.h"
#include "platform/anim/AnimationState.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/TrackEntry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace tilvane::board_view {

void BoosterEffectController::Inject(di::Injector& in) {
  in.Arg(_slotToHit).Arg(_onHitCallback);
  in.Optional(_parameters);
}

void BoosterEffectController::Awake() {
  if (_slotToHit) transform().SetPosition({_slotToHit->Position.x, _slotToHit->Position.y, 0.0f});
}

void BoosterEffectController::Start() {
  if (!skeletonAnimation) skeletonAnimation = gameObject().GetComponentInChildren<anim::SkeletonAnimation>(true);
  if (!skeletonAnimation) {
    ReportHit();
    engine::Destroy(gameObject());
    return;
  }
  anim::AnimationState& state = skeletonAnimation->GetAnimationState();
  // An unset time scale keeps the animation's own pace rather than freezing it.
  if (_parameters && TimeScale(*_parameters) > 0.0f) state.TimeScale = TimeScale(*_parameters);
  anim::TrackEntry* entry = state.SetAnimation(0, HitAnimation, false);
  if (!entry) {
    ReportHit();
    engine::Destroy(gameObject());
    return;
  }
  engine::Ref<BoosterEffectController> self(this);
  // The track entry may call back after the view is gone, so both handlers check a Ref first.
  entry->Event += [self](anim::TrackEntry&, const anim::EventData&) {
    if (self) self->ReportHit();
  };
  entry->Complete += [self](anim::TrackEntry&) {
    if (!self) return;
    // Does nothing if the animation's event has already reported; otherwise this is the hit.
    self->ReportHit();
    engine::Destroy(self->gameObject());
  };
}

void BoosterEffectController::ReportHit() {
  if (_hasReportedHit) return;
  // Set before the callback runs, so a report triggered from inside it is ignored.
  _hasReportedHit = true;
  if (_onHitCallback) _onHitCallback();
}

}  // namespace tilvane::board_view
