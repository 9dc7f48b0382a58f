/*
 * Runs the pins of a level: clicks and drags arrive through actions set on an InputController, and
 * tweens move or fade the pin in answer. Start lays out the pin through Initialize and then hooks
 * up the input through OnStart; subclasses override these steps. Pins with a guard ask it first: a
 * refused click shakes the pin and reports nothing, an accepted one is reported to the level data.
 * The sliding pin has no guard and no tween of its own: drags are added up until Slide spends them
 * and carries items and bombs in its push area along.
 */
#include "side_games/pin_puzzle/PinController.h"

#include <cmath>
#include <numbers>

#include "app/config/MiniGameConfig.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/Transform.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"
#include "platform/tween/Tweens.h"
#include "side_games/pin_puzzle/BombController.h"
#include "side_games/pin_puzzle/InputController.h"
#include "side_games/pin_puzzle/ItemController.h"
#include "side_games/pin_puzzle/LevelData.h"
#include "side_games/pin_puzzle/LevelPhysics.h"

namespace tilvane::side_games::pin_puzzle {
namespace {

constexpr float kDegrees = 180.0f / std::numbers::pi_v<float>;

const app::MiniGameTimingConfig& Timing(const LevelContext& context) { return context.config->timing; }

void SetLocalY(engine::Transform& t, float y) {
  engine::Vector3 p = t.LocalPosition();
  p.y = y;
  t.SetLocalPosition(p);
}

}  // namespace

// One blocking entry is enough, and null entries do not block.
bool BlockingPins::IsBlocked() const {
  for (const FadeAwayPinController* pin : fadeAwayPins)
    if (pin != nullptr && !pin->IsDisappeared()) return true;
  // `open` is the state that blocks, not the one that is needed: with open = false the toggle pin
  // blocks while it is closed.
  for (const TogglePinDependency& dependency : togglePins)
    if (dependency.togglePin != nullptr && dependency.togglePin->IsOpen() == dependency.open) return true;
  for (const TeleportingPinController* pin : teleportingPins)
    if (pin != nullptr && pin->Appeared()) return true;
  return false;
}

// Swings to one side of `rest`, to the other and back, in thirds of the duration. With rest 0,
// offset 0.1 and duration 0.3 the height goes to -0.1, 0.1 and 0, about 0.1 each. The heights are
// absolute, so the pin ends at `rest` wherever an interrupted move had left it.
void BlockingPins::AnimateBlockedPin(engine::Transform& t, float duration, float offset, float rest) {
  tween::TweenManager::Instance().KillTarget(&t);
  const float step = duration * 0.3333f;
  engine::Transform* target = &t;
  auto getter = [target] { return target->LocalPosition().y; };
  auto setter = [target](float y) { SetLocalY(*target, y); };
  tween::Sequence sequence = tween::NewSequence();
  sequence.Append(tween::To<float>(getter, setter, rest - offset, step));
  sequence.Append(tween::To<float>(getter, setter, rest + offset, step));
  sequence.Append(tween::To<float>(getter, setter, rest, step));
  // Needed so that a later KillTarget on this transform finds and stops the shake.
  sequence.SetTarget(target);
}

float PinController::PinHeight() const { return pinLocalTransform != nullptr ? pinLocalTransform->LocalPosition().y : 0.0f; }

void PinController::Start() {
  if (inputController == nullptr) inputController = gameObject().GetComponentInChildren<InputController>();
  Initialize();
  OnStart();
}

// Stretches the body pieces and places them so that their top sits at the handle offset. With
// pinLength 1 and pinHandleOffset 0.2 the scale is 1.2 and the centre -0.4, so a piece one unit
// high with a centred pivot spans 0.2 down to -1.
void PinController::Initialize() {
  const float length = pinLength + pinHandleOffset;
  for (engine::Transform* t : pinBodyTransforms) {
    if (t == nullptr) continue;
    // A length of zero or less would flatten or flip the piece, so it falls back to 1.
    const float scale = length > 0.0f ? length : 1.0f;
    engine::Vector3 s = t->LocalScale();
    s.y = scale;
    t->SetLocalScale(s);
    SetLocalY(*t, pinHandleOffset - scale / 2.0f);
  }
  for (engine::Transform* t : pinHandleTransforms)
    if (t != nullptr) SetLocalY(*t, pinBodyPositionOffset + pinHandleOffset);
}

void PinController::OnEnable() {
  if (!IsBound()) return;
  _glowHandler = Context().levelData->OnPinGlow.Add([this] { Glow(); });
}

void PinController::OnDisable() {
  // Zero stands for "not subscribed", as after an OnEnable that came before the pin was bound.
  if (_glowHandler != 0) Context().levelData->OnPinGlow.Remove(_glowHandler);
  _glowHandler = 0;
}

void PinController::Glow() {
  if (!CanGlow()) return;
  ++_glowCount;
  const float d = Timing(Context()).pinsGlowFadeDuration;
  for (engine::SpriteRenderer* sprite : glowSpriteRenderers) {
    if (sprite == nullptr) continue;
    auto getter = [sprite] { return sprite->color.a; };
    auto setter = [sprite](float a) { sprite->color.a = a; };
    tween::Sequence sequence = tween::NewSequence();
    // Two flashes that end invisible, taking four times the configured fade duration in all.
    for (float a : {1.0f, 0.0f, 1.0f, 0.0f}) sequence.Append(tween::To<float>(getter, setter, a, d));
    sequence.SetTarget(static_cast<engine::Component*>(sprite));
  }
}

void PinController::ReportUserInteraction() {
  for (engine::GameObject* object : objectsToActivateOnInteraction)
    if (object != nullptr) object->SetActive(true);
  for (engine::GameObject* object : objectsToDeactivateOnInteraction)
    if (object != nullptr) object->SetActive(false);
  Context().levelData->ReportPinInteraction();
}

void PinController::SetAlpha(float alpha) {
  for (engine::SpriteRenderer* sprite : spriteRenderers)
    if (sprite != nullptr) sprite->color.a = alpha;
}

void PinController::Fade(float endValue, float duration, std::function<void()> onComplete) {
  Fade(endValue, duration, tween::Ease::Unset, std::move(onComplete));
}

// The callback is hung on the first sprite's tween alone, so that it runs once however many
// sprites there are.
void PinController::Fade(float endValue, float duration, tween::Ease ease, std::function<void()> onComplete) {
  bool first = true;
  for (engine::SpriteRenderer* sprite : spriteRenderers) {
    if (sprite == nullptr) continue;
    auto t = tween::To<float>([sprite] { return sprite->color.a; }, [sprite](float a) { sprite->color.a = a; }, endValue, duration)
                 .SetEase(ease)
                 .SetTarget(static_cast<engine::Component*>(sprite));
    if (first && onComplete) t.OnComplete(onComplete);
    first = false;
  }
  // `first` is still true when there was no sprite to fade; the callback then runs at once, before
  // this call returns.
  if (first && onComplete) onComplete();
}

// Stops moves and shakes, which both have the moving part as their target. Fades go on, as they
// belong to the sprites. MoveTo does not do this itself, so callers come here first, or two tweens
// would set the same height.
void PinController::KillMoves() {
  if (pinLocalTransform != nullptr) tween::TweenManager::Instance().KillTarget(pinLocalTransform);
}

// `height` is an absolute local height, not a distance. Without a moving part the callback runs at
// once, so the caller's state still moves on.
void PinController::MoveTo(float height, float duration, tween::Ease ease, std::function<void()> onComplete) {
  if (pinLocalTransform == nullptr) {
    if (onComplete) onComplete();
    return;
  }
  engine::Transform* target = pinLocalTransform;
  auto t = tween::To<float>([target] { return target->LocalPosition().y; }, [target](float y) { SetLocalY(*target, y); },
                            height, duration)
               .SetEase(ease)
               .SetTarget(target);
  if (onComplete) t.OnComplete(std::move(onComplete));
}

// The sign picks the side of the first swing: with a positive configured offset, 1 goes below
// `rest` first and -1 above it.
void PinController::Shake(float rest, float offsetSign) {
  if (pinLocalTransform == nullptr) return;
  const app::MiniGameTimingConfig& timing = Timing(Context());
  BlockingPins::AnimateBlockedPin(*pinLocalTransform, timing.pinBlockedAnimationDuration,
                                  timing.pinBlockedAnimationOffset * offsetSign, rest);
}

// --- pull-out pin ---

void FadeAwayPinController::OnStart() {
  if (inputController != nullptr) inputController->SetClickAction([this] { OnClick(); });
}

void FadeAwayPinController::OnClick() {
  if (blockingPins.IsBlocked()) {
    Shake(0.0f);
    return;
  }
  const float duration = Timing(Context()).pinFadeAwayDuration;
  KillMoves();
  // The pin is marked as gone when the move ends, not at the click.
  MoveTo(pinLength, duration, tween::Ease::InCubic, [this] {
    _isDisappeared = true;
    if (pinLocalTransform != nullptr) {
      engine::GameObject& moving = pinLocalTransform->gameObject();
      // Its colliders go now, not at the end of the frame: what they held falls from the next step on.
      moving.SetActive(false);
      engine::Destroy(moving);
      // Null makes later calls of KillMoves and Shake return at once instead of touching the
      // destroyed part.
      pinLocalTransform = nullptr;
      // The pieces, sprites and colliders lived on the moving part: a later glow or fade must not reach them.
      pinBodyTransforms.clear();
      pinHandleTransforms.clear();
      spriteRenderers.clear();
      glowSpriteRenderers.clear();
      colliders.clear();
    }
  });
  Fade(0.0f, duration, tween::Ease::InCubic, {});
  // Makes pulling a one-time act: a click during the fade neither restarts the move nor reports
  // again.
  if (inputController != nullptr) inputController->SetClickAction({});
  ReportUserInteraction();
}

// --- spring pin ---

void SpringyPinController::OnStart() {
  if (inputController == nullptr) return;
  inputController->SetClickAction([this] {
    // Each click takes a new number, and the outward move remembers the one it started with.
    const int token = ++_animationToken;
    const app::MiniGameTimingConfig& timing = Timing(Context());
    KillMoves();
    MoveTo(pinLength, timing.pinSpringInDuration, tween::Ease::InOutQuad, [this, token] {
      // A newer click has started its own outward move, so this older one must not send the pin
      // back.
      if (token != _animationToken) return;
      MoveTo(0.0f, Timing(Context()).pinSpringOutDuration, tween::Ease::InOutQuad);
    });
    ReportUserInteraction();
  });
}

// --- toggle pin ---

void TogglePinController::Initialize() {
  PinController::Initialize();
  // Set directly, without a tween, so a pin that starts open is in place from the beginning. It
  // comes after the base step, which lays out the pieces on the moving part.
  if (pinLocalTransform != nullptr) SetLocalY(*pinLocalTransform, isOpen ? pinLength : 0.0f);
}

void TogglePinController::OnStart() {
  if (inputController != nullptr) inputController->SetClickAction([this] { OnClick(); });
}

void TogglePinController::OnClick() {
  // Opening and closing have separate guards, so a pin may be free to open and yet be held open
  // afterwards.
  const BlockingPins& guard = isOpen ? blockingPinsToClose : blockingPinsToOpen;
  if (guard.IsBlocked()) {
    // An open pin shakes around its open height and starts in the opposite direction to a closed
    // one.
    Shake(isOpen ? pinLength : 0.0f, isOpen ? -1.0f : 1.0f);
    return;
  }
  // The state flips when the move starts, not when it ends. A click during the move therefore
  // turns the pin round from where it is.
  isOpen = !isOpen;
  KillMoves();
  MoveTo(isOpen ? pinLength : 0.0f, Timing(Context()).pinToggleDuration, tween::Ease::InOutQuad);
  ReportUserInteraction();
}

// --- teleporting pin ---

void TeleportingPinController::Initialize() {
  PinController::Initialize();
  // Alpha and colliders are set at once; only later changes, through UpdateAppearance, fade.
  SetAlpha(appeared ? 1.0f : 0.0f);
  for (physics::Collider* c : colliders)
    if (c != nullptr) c->SetEnabled(appeared);
}

void TeleportingPinController::UpdateAppearance(bool appear) {
  appeared = appear;
  Fade(appear ? 1.0f : 0.0f, Timing(Context()).teleportingPinFadeDuration);
  // The colliders switch now while the sprites are still fading, so a vanishing pin stops holding
  // things before it is out of sight.
  for (physics::Collider* c : colliders)
    if (c != nullptr) c->SetEnabled(appear);
}

void TeleportingPinController::OnStart() {
  if (inputController != nullptr) inputController->SetClickAction([this] { OnClick(); });
}

void TeleportingPinController::OnClick() {
  if (blockingPins.IsBlocked()) {
    Shake(0.0f);
    // Each hint below has four steps, so a quarter each makes it last as long as the shake.
    const float step = Timing(Context()).pinBlockedAnimationDuration * 0.25f;
    auto hint = [step](TeleportingPinController& pin, std::initializer_list<float> alphas) {
      for (engine::SpriteRenderer* sprite : pin.spriteRenderers) {
        if (sprite == nullptr) continue;
        tween::Sequence sequence = tween::NewSequence();
        for (float a : alphas)
          sequence.Append(tween::To<float>([sprite] { return sprite->color.a; }, [sprite](float v) { sprite->color.a = v; }, a, step));
        sequence.SetTarget(static_cast<engine::Component*>(sprite));
      }
    };
    // Each list ends on the alpha the pin rests at, 1 when shown and 0 when hidden, so the hint
    // leaves the look as it was.
    if (appeared) hint(*this, {0.75f, 1.0f, 0.75f, 1.0f});
    if (nextPin != nullptr && !nextPin->Appeared()) hint(*nextPin, {0.25f, 0.0f, 0.25f, 0.0f});
    return;
  }
  UpdateAppearance(false);
  // Without a next pin this one just vanishes.
  if (nextPin != nullptr) nextPin->UpdateAppearance(true);
  ReportUserInteraction();
}

// --- sliding pin ---

void SlidingPinController::Initialize() {
  PinController::Initialize();
  // A track of fewer than 2 points has no segment to stand on, so the pin stays where it is. The
  // order matters: the two steps after FixRanges index the track without checking, and
  // UpdatePosition reads the rotations worked out before it.
  if (slidingLine.size() > 1) {
    FixRanges();
    UpdatePositionRotations(true);
    UpdatePosition();
  }
}

void SlidingPinController::OnStart() {
  if (inputController == nullptr) return;
  inputController->SetDragAction([this](engine::Vector2 screenDelta) {
    // Used when there is no main camera: 100 screen units count as one world unit.
    engine::Vector2 world = screenDelta * 0.01f;
    if (engine::Camera* camera = engine::Camera::Main()) {
      // The world origin is projected just for its depth. Both ends of the drag are turned back
      // into world points at that depth, and their difference is the drag in world units.
      const engine::Vector3 origin = camera->WorldToScreenPoint({0.0f, 0.0f, 0.0f});
      const engine::Vector3 a = camera->ScreenToWorldPoint(origin);
      const engine::Vector3 b = camera->ScreenToWorldPoint({origin.x + screenDelta.x, origin.y + screenDelta.y, origin.z});
      world = {b.x - a.x, b.y - a.y};
    }
    AddDrag(world);
  });
  inputController->SetDragStopAction([this] { StopDrag(); });
}

void SlidingPinController::AddDrag(engine::Vector2 worldDelta) {
  // Several drag events may arrive between two calls of Slide, so they are added up.
  _pendingDrag += worldDelta;
  ReportUserInteraction();
}

void SlidingPinController::StopDrag() {
  // What is left of the drag is dropped, so the pin does not creep on after release.
  _pendingDrag = {};
  ReportUserInteraction();
}

// Brings the position back onto the track. An offset outside 0 to 1 moves to the near end of the
// neighbouring segment and drops the excess: index 1 with offset -0.3 becomes index 0 with offset
// 1. At either end of the track the offset is just clamped.
void SlidingPinController::FixRanges() {
  const int last = static_cast<int>(slidingLine.size()) - 2;
  positionIndex = std::clamp(positionIndex, 0, std::max(last, 0));
  if (positionOffset < 0.0f) {
    if (positionIndex > 0) {
      --positionIndex;
      positionOffset = 1.0f;
    } else {
      positionOffset = 0.0f;
    }
  } else if (positionOffset > 1.0f) {
    if (positionIndex < last) {
      ++positionIndex;
      positionOffset = 0.0f;
    } else {
      positionOffset = 1.0f;
    }
  }
}

// Gives the segment's direction in degrees. acos alone covers 0 to 180, so the sign comes from y.
float SlidingPinController::GetRotation(int index, float comparedTo) const {
  const engine::Vector2 d = (slidingLine[static_cast<std::size_t>(index) + 1] - slidingLine[static_cast<std::size_t>(index)]).Normalized();
  float angle = std::acos(std::clamp(d.x, -1.0f, 1.0f)) * kDegrees;
  if (d.y < 0.0f) angle = -angle;
  // Whole turns are added until the angle lies within 180 of the reference, so that blending takes
  // the short way round: -170 compared to 170 becomes 190. A reference of 0 needs no shift, as the
  // angle is within 180 of it already.
  if (comparedTo != 0.0f) {
    while (angle - comparedTo > 180.0f) angle -= 360.0f;
    while (angle - comparedTo < -180.0f) angle += 360.0f;
  }
  return angle;
}

// Caches the angles of this segment and its neighbours, which change only with the index; `force`
// fills them the first time. At the ends of the track the missing neighbour takes the current
// angle, so the pin does not turn there.
void SlidingPinController::UpdatePositionRotations(bool force) {
  if (!force && positionIndex == _lastPositionIndex) return;
  _lastPositionIndex = positionIndex;
  const int last = static_cast<int>(slidingLine.size()) - 2;
  _currentLineRotation = GetRotation(positionIndex, 0.0f);
  _prevLineRotation = positionIndex > 0 ? GetRotation(positionIndex - 1, _currentLineRotation) : _currentLineRotation;
  _nextLineRotation = positionIndex < last ? GetRotation(positionIndex + 1, _currentLineRotation) : _currentLineRotation;
}

// The pin has its segment's own angle in the middle and turns towards the neighbours on either
// side. Between segments at 0 and 90 degrees it is at 45 at the join, whichever of the two it is
// reckoned from, so crossing causes no jump.
float SlidingPinController::GetCurrentRotation() const {
  const float t = positionOffset;
  if (t <= 0.5f) return _prevLineRotation + std::clamp(t + 0.5f, 0.0f, 1.0f) * (_currentLineRotation - _prevLineRotation);
  return _currentLineRotation + std::clamp(t - 0.5f, 0.0f, 1.0f) * (_nextLineRotation - _currentLineRotation);
}

void SlidingPinController::UpdatePosition() {
  const engine::Vector2 a = slidingLine[static_cast<std::size_t>(positionIndex)];
  const engine::Vector2 b = slidingLine[static_cast<std::size_t>(positionIndex) + 1];
  const engine::Vector2 p = a + (b - a) * std::clamp(positionOffset, 0.0f, 1.0f);
  transform().SetLocalPosition({p.x, p.y, transform().LocalPosition().z});
  transform().SetLocalRotation(GetCurrentRotation());
}

// Spends the pending drag along the track, going on into neighbouring segments, and then pushes
// what lies in the push area. Each round handles one segment.
void SlidingPinController::Slide() {
  if (slidingLine.size() < 2 || _pendingDrag.SqrMagnitude() < 1e-10f) return;
  const int last = static_cast<int>(slidingLine.size()) - 2;
  const int startIndex = positionIndex;
  float budget = slidingDeltaLimit;
  // A limit of zero or less means no limit. Otherwise the budget is the distance the pin may cover
  // in this call.
  const bool limited = slidingDeltaLimit > 0.0f;
  // The bound keeps the loop finite when the drag sends the pin back and forth across a corner.
  for (int round = 0; round < MaxRounds; ++round) {
    if (limited && !(budget > 0.0f && _pendingDrag.SqrMagnitude() >= 1e-10f)) break;
    const engine::Vector2 segment =
        slidingLine[static_cast<std::size_t>(positionIndex) + 1] - slidingLine[static_cast<std::size_t>(positionIndex)];
    const float len = segment.Magnitude();
    // Two equal points give no direction and would mean dividing by zero.
    if (len == 0.0f) break;
    const engine::Vector2 d = segment / len;
    // Only the part of the drag along the segment moves the pin; a drag straight across it is
    // thrown away.
    const float proj = engine::Vector2::Dot(d, _pendingDrag);
    if (proj == 0.0f) {
      _pendingDrag = {};
      break;
    }
    // `f` is the share of the segment that the drag asks for, `g` the share the budget allows,
    // both signed. With length 2, projection 0.5 and budget 0.02 they are 0.25 and 0.01.
    const float f = proj / len;
    const float g = limited ? (proj >= 0.0f ? std::min(proj, budget) : std::max(proj, -budget)) / len : f;
    if (positionOffset + g < 0.0f) {
      if (positionIndex == 0) {
        positionOffset = 0.0f;
        _pendingDrag = {};
        break;
      }
      // Takes off what the way to the segment's start has used. With offset 0.1, f = -0.4 and g =
      // -0.2, three quarters of the drag and half of the budget remain. The whole drag vector is
      // scaled, so its sideways part can count on the next segment, which runs another way.
      _pendingDrag *= 1.0f + positionOffset / f;
      budget *= 1.0f - positionOffset / (-g);
      --positionIndex;
      positionOffset = 1.0f;
      continue;
    }
    if (positionOffset + g <= 1.0f) {
      positionOffset += g;
      // What the budget did not allow stays pending: with f = 0.25 and g = 0.01, 96% is left for
      // the next call, so the pin trails behind a fast drag.
      _pendingDrag *= 1.0f - g / f;
      break;
    }
    if (positionIndex == last) {
      positionOffset = 1.0f;
      // Pulling beyond the end is forgotten, so dragging back moves the pin at once.
      _pendingDrag = {};
      break;
    }
    _pendingDrag *= 1.0f - (1.0f - positionOffset) / f;
    budget *= 1.0f - (1.0f - positionOffset) / g;
    ++positionIndex;
    positionOffset = 0.0f;
  }
  // The pose before the move, in world space; the push below is worked out from the difference
  // between the two.
  const engine::Vector3 oldPosition3 = transform().Position();
  const float oldAngle = transform().Rotation();
  if (positionIndex != startIndex) UpdatePositionRotations(false);
  UpdatePosition();
  const engine::Vector3 newPosition3 = transform().Position();
  const float newAngle = transform().Rotation();
  if (pushArea == nullptr || !pushArea->Enabled()) return;
  const engine::Vector2 oldPosition = oldPosition3.XY(), newPosition = newPosition3.XY();
  // Rotations are in degrees, while cos and sin take radians.
  const float turn = (newAngle - oldAngle) / kDegrees;
  const float c = std::cos(turn), s = std::sin(turn);
  std::vector<physics::Collider*> overlapping;
  pushArea->Overlap(overlapping);
  for (physics::Collider* collider : overlapping) {
    if (!LevelPhysics::Find<ItemController>(*collider) && !LevelPhysics::Find<BombController>(*collider)) continue;
    physics::Body& body = collider->GetBody();
    const engine::Vector2 position = body.Position();
    const engine::Vector2 offset = position - oldPosition;
    // Where the body would be if it were fixed to the pin: its offset from the old position,
    // turned with the pin and added to the new one.
    const engine::Vector2 candidate = newPosition + engine::Vector2{offset.x * c - offset.y * s, offset.x * s + offset.y * c};
    // Pushes ahead but does not drag behind. When the pin goes from x = 0 to 1 without turning, a
    // body at 0.5 would land on 1.5, further along on the far side, and is moved; one at -0.5
    // would land on 0.5, still behind the pin, and is left. The body keeps its own angle.
    if (engine::Vector2::Dot(candidate - newPosition, candidate - position) > 0.0f) body.SetTransform(candidate, body.Angle());
  }
}

}  // namespace tilvane::side_games::pin_puzzle
