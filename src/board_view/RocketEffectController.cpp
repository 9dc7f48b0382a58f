/*
 * Flies one rocket half with a single tween that also ends its life. The injected data must be
 * there before Awake, which places and turns the object by it; Start then either destroys the
 * object or starts the move, and the end of the move destroys it. The cell count and the warhead's
 * offset together set the length of the flight, and the propagation delay sets its pace.
 */
#include "board_view/RocketEffectController.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

#include "app/config/Match3PresentationParameters.h"
#include "app/services/CoroutineHandler.h"
#include "board/model/data/LayoutsConfig.h"
#include "board/model/entities/Slot.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/gui/WidgetTweens.h"

namespace tilvane::board_view {

float RocketEffectController::DirectionAngle(board::Side direction) {
  switch (direction) {
    case board::Side::Right:
      return 0.0f;
    case board::Side::Top:
      return 90.0f;
    case board::Side::Left:
      return 180.0f;
    case board::Side::Bottom:
      return 270.0f;
    default:
      throw std::out_of_range("direction: a rocket flies along a straight side, not side " +
                              std::to_string(static_cast<int>(direction)));
  }
}

// Has to agree with DirectionAngle: the angle turns the drawing and this vector shifts the end
// point, so a mismatch would make the rocket end beside its line. Top, for example, is 90 degrees
// and (0, 1).
engine::Vector2 RocketEffectController::DirectionVector(board::Side direction) {
  switch (direction) {
    case board::Side::Right:
      return {1.0f, 0.0f};
    case board::Side::Top:
      return {0.0f, 1.0f};
    case board::Side::Left:
      return {-1.0f, 0.0f};
    case board::Side::Bottom:
      return {0.0f, -1.0f};
    default:
      throw std::out_of_range("direction: a rocket flies along a straight side, not side " +
                              std::to_string(static_cast<int>(direction)));
  }
}

int RocketEffectController::CellsTravelled(const board::RocketEffectData& data) {
  if (!data.OriginSlot || !data.LastSlot || data.OriginSlot == data.LastSlot) return 0;
  const board::Int2 from = data.OriginSlot->Coord;
  const board::Int2 to = data.LastSlot->Coord;
  // On a straight line one of the two terms is 0, so the sum is the number of steps: from (2, 3)
  // to (6, 3) it is 4 + 0 = 4.
  return std::abs(to.x - from.x) + std::abs(to.y - from.y);
}

void RocketEffectController::Inject(di::Injector& in) {
  in.Arg(_data)(_parameters)(_coroutineHandler).Optional(_layouts);
}

void RocketEffectController::Awake() {
  if (_data.OriginSlot) transform().SetPosition({_data.OriginSlot->Position.x, _data.OriginSlot->Position.y, 0.0f});
  // Added to the rotation the object already has, so a turn set in the template is kept.
  transform().SetRotation(transform().Rotation() + DirectionAngle(_data.Direction));
  if (!skeletonAnimation) skeletonAnimation = gameObject().GetComponentInChildren<anim::SkeletonAnimation>(true);
}

void RocketEffectController::Start() {
  if (!_data.LastSlot || _data.LastSlot == _data.OriginSlot) {
    engine::Destroy(gameObject());
    return;
  }
  _move = gui::DOMove(transform(), Destination(), FlightDuration())
              .SetDelay(_parameters->rocketExplosionInitialDelay)
              .OnComplete([self = engine::Ref<RocketEffectController>(this)] {
                // The reference is empty if the object went before the flight ended, so the
                // callback then does nothing.
                if (self) engine::Destroy(self->gameObject());
              });
  if (_data.ShouldStopOnDestination) {
    const float untilBlocker = _parameters->rocketExplosionPropagationDelay * static_cast<float>(CellsTravelled(_data));
    _coroutineHandler->ActionAfterDelay(untilBlocker, [self = engine::Ref<RocketEffectController>(this)] {
      if (self) self->HideAtDestination();
    });
  }
}

// Stops the tween when the object goes early, so that it doesn't go on moving a destroyed
// transform.
void RocketEffectController::OnDestroy() { _move.Kill(); }

engine::Vector2 RocketEffectController::WarheadOffset() const {
  // The offset is measured in slot widths, for vertical flights too; without a layout a slot
  // counts as 1 wide.
  const float slotWidth = _layouts ? _layouts->SlotSize.x : 1.0f;
  return DirectionVector(_data.Direction) * (slotWidth * _parameters->rocketWarHeadMoveOffset);
}

engine::Vector3 RocketEffectController::Destination() const {
  const engine::Vector2 offset = WarheadOffset();
  const engine::Vector2 last = _data.LastSlot ? _data.LastSlot->Position : engine::Vector2{};
  return {last.x + offset.x, last.y + offset.y, 0.0f};
}

float RocketEffectController::FlightDuration() const {
  // With slots 1 wide, an offset of 0.5, 4 cells and a delay of 0.05 s per cell, the flight takes
  // 4.5 * 0.05 = 0.225 s.
  return (WarheadOffset().Magnitude() + static_cast<float>(CellsTravelled(_data))) *
         _parameters->rocketExplosionPropagationDelay;
}

// Switches off the parts and not the object itself, which stays until the move's OnComplete
// destroys it.
void RocketEffectController::HideAtDestination() {
  if (skeletonAnimation) skeletonAnimation->gameObject().SetActive(false);
  if (trail) trail->SetActive(false);
  if (flame) flame->SetActive(false);
  for (anim::ParticleSystem* particles : gameObject().GetComponentsInChildren<anim::ParticleSystem>(true))
    particles->Stop(false);
}

}  // namespace tilvane::board_view
