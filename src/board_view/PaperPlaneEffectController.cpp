/*
 * Runs a skeleton animation and a position tween side by side for one flight. Awake places
 * everything from the injected data and picks the animation; Start launches both and listens for
 * completion. The animation's end, not the tween's, is the landing: it reports, snaps the plane to
 * its target and leaves the burst on a timer. Destroying the view kills the tween, whose callbacks
 * use this object.
 */
#include "board_view/PaperPlaneEffectController.h"

#include "app/config/Match3PresentationParameters.h"
#include "app/services/CoroutineHandler.h"
#include "board/model/entities/Slot.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/core/Random.h"
#include "platform/di/Injector.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tweens.h"

namespace tilvane::board_view {

namespace {
engine::Vector3 PositionOf(const board::Slot* slot) {
  return slot ? engine::Vector3{slot->Position.x, slot->Position.y, 0.0f} : engine::Vector3{};
}
}  // namespace

void PaperPlaneEffectController::Inject(di::Injector& in) { in.Arg(_data)(_parameters)(_coroutineHandler); }

void PaperPlaneEffectController::Awake() {
  // Hidden until the landing turns it on.
  if (targetParticle) targetParticle->SetActive(false);
  _flightAnimation = FlightAnimationName(_data.CombinationExplosionType);
  transform().SetPosition(PositionOf(_data.OriginSlot));
  if (targetBone) targetBone->SetPosition(PositionOf(_data.TargetSlot));
  if (targetParticle) targetParticle->transform().SetPosition(PositionOf(_data.TargetSlot));
  if (!skeletonAnimation) skeletonAnimation = gameObject().GetComponentInChildren<anim::SkeletonAnimation>(true);
}

void PaperPlaneEffectController::Start() {
  // A plane carrying another plane differs only in its particles; its flight animation is the
  // plain one.
  const bool carriesPlane = _data.CombinationExplosionType == board::ExplosionType::PaperPlane;
  if (engine::GameObject* particles = carriesPlane ? doubleExplosionParticles : singleExplosionParticles)
    particles->SetActive(true);
  if (!skeletonAnimation) {
    // Nothing to fly: the plane lands at once, so its landing is never lost.
    if (_data.OnComplete) _data.OnComplete();
    engine::Destroy(gameObject());
    return;
  }
  anim::AnimationState& state = skeletonAnimation->GetAnimationState();
  state.SetAnimation(0, _flightAnimation, false);
  // A second track plays beside the flight, with one of two animations picked at random.
  state.SetAnimation(1, core::Random::Range(0, 2) == 0 ? "cw" : "ccw", false);
  state.Complete += [self = engine::Ref<PaperPlaneEffectController>(this)](anim::TrackEntry& entry) {
    if (self) self->OnAnimationComplete(entry);
  };
  // A flight authored at 1.5 s and wanted in 1 s plays at 1.5 times speed. The tween below takes
  // the same wanted duration, which keeps the two in step.
  skeletonAnimation->timeScale = TimeScale(*_parameters);
  _flight = tween::To<engine::Vector3>([this] { return transform().Position(); }, [this](engine::Vector3 at) { PlaceAt(at); },
                                       PositionOf(_data.TargetSlot), _parameters->paperPlaneDesiredAnimationDuration)
                .SetEase(tween::Ease::InOutSine);
}

// The bone and the burst are put back on the target after each move, since moving the plane would
// carry along anything parented to it.
void PaperPlaneEffectController::PlaceAt(engine::Vector3 at) {
  transform().SetPosition(at);
  const engine::Vector3 target = PositionOf(_data.TargetSlot);
  if (targetBone) targetBone->SetPosition(target);
  if (targetParticle) targetParticle->transform().SetPosition(target);
}

void PaperPlaneEffectController::OnAnimationComplete(const anim::TrackEntry& entry) {
  // The listener hears every track, so the end of the second track's animation must not count as a
  // landing.
  if (entry.AnimationName() != _flightAnimation) return;
  // The callback is emptied as it is taken, so it runs at most once.
  if (_data.OnComplete) std::exchange(_data.OnComplete, nullptr)();
  // The tween is stopped before the final placement, or a late step could pull the plane back off
  // its target.
  _flight.Kill();
  PlaceAt(PositionOf(_data.TargetSlot));
  // The plane has landed: only its burst is left to show.
  if (skeletonAnimation) skeletonAnimation->SetEnabled(false);
  for (engine::GameObject* trail : {singleExplosionParticles, doubleExplosionParticles})
    if (trail) trail->SetActive(false);
  if (targetParticle) targetParticle->SetActive(true);
  // The view has to outlive the plane by this long, because the burst belongs to it.
  _coroutineHandler->ActionAfterDelay(targetParticleDuration, [self = engine::Ref<PaperPlaneEffectController>(this)] {
    if (self) engine::Destroy(self->gameObject());
  });
}

// The names are literals, so the view kept in the controller stays valid.
std::string_view PaperPlaneEffectController::FlightAnimationName(board::ExplosionType carried) {
  switch (carried) {
    case board::ExplosionType::Bomb:
      return "to_slot_with_bomb";
    case board::ExplosionType::VerticalRocket:
    case board::ExplosionType::HorizontalRocket:
      return "to_slot_with_rocket";
    default:
      return "to_slot";
  }
}

float PaperPlaneEffectController::TimeScale(const app::Match3PresentationParameters& parameters) {
  return parameters.paperPlaneOriginalAnimationDuration / parameters.paperPlaneDesiredAnimationDuration;
}

}  // namespace tilvane::board_view
