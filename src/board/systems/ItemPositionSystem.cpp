#include "board/systems/ItemPositionSystem.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include "app/config/Match3PresentationParameters.h"
#include "board/model/core/SlotContainer.h"
#include "board/model/data/LevelModel.h"
#include "board/model/entities/Slot.h"

namespace tilvane::board {

namespace {
constexpr float UnitEpsilon = 0.00001f;

// v along its own direction at length one, given v's length; none when it is too short to have a direction.
engine::Vector2 Unit(engine::Vector2 v, float length) { return length <= UnitEpsilon ? engine::Vector2{} : v / length; }
engine::Vector2 Unit(engine::Vector2 v) { return Unit(v, v.Magnitude()); }

float Sign(float v) { return v < 0.0f ? -1.0f : 1.0f; }

std::uint64_t Bits(engine::Vector2 v) { return std::bit_cast<std::uint64_t>(v); }

// Both coordinates' bits but their signs: zero exactly when the vector equals (0, 0), non-zero exactly when it
// does not (a NaN included), and where two vectors' bits differ by more than this they are not equal.
constexpr std::uint64_t MagnitudeBits = 0x7fffffff7fffffffu;

bool NegativeZero(engine::Vector2 v) {
  return (v.x == 0.0f && std::signbit(v.x)) || (v.y == 0.0f && std::signbit(v.y));
}

// A picture exactly on its slot's coordinate that rests with this speed stays there: with the picture on the
// slot the spring adds nothing, damping only shrinks the speed, and a step of at most MaxRestingStep moves the
// picture by less than half the gap to the nearest other float, which rounds back to the slot. Small enough,
// too, that the speed has no direction left for a later landing (Unit gives none below UnitEpsilon).
bool NeverMoves(float coordinate, float speed) {
  const float gap = std::fabs(coordinate - std::nextafter(coordinate, 0.0f));
  return std::fabs(speed) <= UnitEpsilon / 2.0f && std::fabs(speed) * ItemPositionSystem::MaxRestingStep < gap / 4.0f;
}
// Spends the impact energy the step's time lets out into the spring's speed.
void FeedImpact(ItemStackGravityData& gravity, float dt, float intensity) {
  float timeLeft = dt;
  const float spent = std::min(timeLeft, gravity.ImpactDelay);
  gravity.ImpactDelay -= spent;
  timeLeft -= spent;
  auto feed = [&](float& energy, float rate, float& speed) {
    const float quantum = Sign(energy) * std::min(timeLeft * rate, std::fabs(energy));
    energy -= quantum;
    speed += quantum * intensity;
  };
  feed(gravity.ImpactEnergy.x, gravity.ImpactRate.x, gravity.RestingSpeed.x);
  feed(gravity.ImpactEnergy.y, gravity.ImpactRate.y, gravity.RestingSpeed.y);
}
}  // namespace

void ItemPositionSystem::Inject(di::Injector& in) {
  GameplaySystem::Inject(in);
  in(_levelModel)(_match3PresentationParameters);
}

void ItemPositionSystem::OnRegionChange(const Region*) {
  _slots = _levelModel->hasFullBoardGravity ? SlotContainer->GetAllSlots() : SlotContainer->GetCurrentRegionSlots();
  _moving.assign(_slots.size(), Mover{});
  _movingCount = 0;
  _walked.reset();
  _readsOnlyTrackedCells.reset();
  _cellsWidth = SlotContainer->width;
  _cellsHeight = SlotContainer->height;
  _slotOfCell.assign(static_cast<std::size_t>(_cellsWidth) * static_cast<std::size_t>(_cellsHeight), -1);
  // A slot off the container's grid could not be found again by its cell: then every step walks them all.
  _toStep.Assign(0, false);
  for (std::size_t i = 0; i < _slots.size(); ++i) {
    const Int2 coord = _slots[i]->Coord;
    if (coord.x < 0 || coord.y < 0 || coord.x >= _cellsWidth || coord.y >= _cellsHeight) return;
    _slotOfCell[static_cast<std::size_t>(coord.y) * static_cast<std::size_t>(_cellsWidth) +
                static_cast<std::size_t>(coord.x)] = static_cast<std::int32_t>(i);
  }
  _toStep.Assign(_slots.size(), false);
}

std::int32_t ItemPositionSystem::SlotIndexOf(Int2 coord) const {
  if (coord.x < 0 || coord.y < 0 || coord.x >= _cellsWidth || coord.y >= _cellsHeight) return -1;
  return _slotOfCell[static_cast<std::size_t>(coord.y) * static_cast<std::size_t>(_cellsWidth) +
                     static_cast<std::size_t>(coord.x)];
}

bool ItemPositionSystem::ReadsOnlyTrackedCells() {
  if (!_readsOnlyTrackedCells) {
    const BoardRevision* tracked = &SlotContainer->Revision();
    _readsOnlyTrackedCells =
        std::all_of(_slots.begin(), _slots.end(), [tracked](const Slot* cell) { return cell->Revision() == tracked; });
  }
  return *_readsOnlyTrackedCells;
}

float ItemPositionSystem::ConvertSpeedToRestingSpeed(float speed) const {
  return std::min(_match3PresentationParameters->restingLandSpeedLimit,
                  speed * _match3PresentationParameters->restingLandSpeedScale);
}

ItemPositionSystem::Spring ItemPositionSystem::SpringFor(float dt) const {
  const app::Match3PresentationParameters& p = *_match3PresentationParameters;
  const float restingDt = std::min(dt, MaxRestingStep);
  return {restingDt, restingDt * p.restingSpringStrength, std::min(restingDt * p.restingSpringDamper, 0.99f),
          p.restingSpringImpactIntensity};
}

bool ItemPositionSystem::Step(Slot& slot, float dt, const Spring& spring) const {
  ItemStack* stack = slot.CurrentItemStack.get();
  return stack && Step(slot, *stack, dt, spring);
}

bool ItemPositionSystem::Step(Slot& slot, ItemStack& held, float dt, const Spring& spring) const {
  ItemStack* const stack = &held;
  ItemStackGravityData& gravity = stack->GravityData;
  if (gravity.GravityState() == GravityState::Falling) {
    UpdateFalling(*stack, slot, dt);
    return true;
  }
  // Read once: nothing the step writes belongs to the slot.
  const engine::Vector2 home = slot.Position;
  const std::uint64_t position = Bits(stack->Position), speed = Bits(gravity.RestingSpeed),
                      delta = Bits(stack->ImpactPositionDelta), energy = Bits(gravity.ImpactEnergy) & MagnitudeBits;
  // On its slot (and not on a negative zero, which a step would turn into a positive one) with nothing to
  // spend: a resting step would leave every field as it is, to the bit.
  if (position == Bits(home) && !NegativeZero(stack->Position) && speed == 0 && energy == 0 && delta == 0) return false;
  // The resting spring: an impact's energy first, then the pull towards the slot, the damping, and the move.
  if (energy != 0 && gravity.ImpactEnergy.SqrMagnitude() != 0.0f) FeedImpact(gravity, spring.dt, spring.impactIntensity);
  gravity.RestingSpeed += (home - stack->Position) * spring.pull;
  gravity.RestingSpeed -= gravity.RestingSpeed * spring.damping;
  stack->Position += gravity.RestingSpeed * spring.dt;
  stack->ImpactPositionDelta = stack->Position - home;

  // Energy left to spend keeps it moving (without any, there was none to feed).
  if (energy != 0 && (Bits(gravity.ImpactEnergy) & MagnitudeBits) != 0) return true;
  const std::uint64_t moved = Bits(stack->Position);
  if (moved == position && Bits(gravity.RestingSpeed) == speed && Bits(stack->ImpactPositionDelta) == delta) return false;
  if (((moved ^ Bits(home)) & MagnitudeBits) == 0 && stack->Position == home && NeverMoves(home.x, gravity.RestingSpeed.x) &&
      NeverMoves(home.y, gravity.RestingSpeed.y)) {
    gravity.RestingSpeed = {};
    return false;
  }
  return true;
}

void ItemPositionSystem::Update(float dt, const std::vector<std::uint32_t>* changedCells) {
  const BoardRevision& revision = SlotContainer->Revision();
  const Walk now{revision.Value(), revision.MotionValue(), dt};
  // A stack can only have started to move through a change the revision or the motion count records: while
  // both stand still, the stacks that were at rest still are. Each stack moves on its own, so walking only
  // the moving ones gives every stack the step the whole walk would.
  const bool revisionMoved = _walked && _walked->revision != now.revision;
  const bool walkAll = !_walked || _walked->motion != now.motion || _walked->dt != now.dt ||
                       !ReadsOnlyTrackedCells() || (revisionMoved && !changedCells) || _toStep.Size() != _slots.size();
  // A board at rest: nothing moved in the last step and nothing changed since.
  if (!walkAll && !revisionMoved && _movingCount == 0) return;
  StepStacks(dt, walkAll ? Reach::All : revisionMoved ? Reach::MovingAndChanged : Reach::Moving, changedCells);
  if (walkAll || revisionMoved) _walked = now;
}

void ItemPositionSystem::StepStacks(float dt, Reach reach, const std::vector<std::uint32_t>* changedCells) {
  const Spring spring = SpringFor(dt);
  Mover* const moving = _moving.data();
  if (reach == Reach::All) {
    _movingCount = 0;
    for (std::size_t i = 0; i < _slots.size(); ++i)
      if (Step(*_slots[i], dt, spring))
        moving[_movingCount++] = {_slots[i], _slots[i]->CurrentItemStack.get(), static_cast<std::uint32_t>(i)};
    return;
  }
  if (reach == Reach::MovingAndChanged) {
    // The moving stacks and the changed cells' stacks, in the order of _slots.
    for (std::uint32_t cell : *changedCells)
      if (const std::int32_t at = SlotIndexOf(Slot::CoordOfChangeListTag(cell)); at >= 0)
        _toStep.Mark(static_cast<std::size_t>(at));
    for (std::size_t i = 0; i < _movingCount; ++i) _toStep.Mark(moving[i].at);
    std::size_t count = 0;
    _toStep.TakeEach([&](std::size_t i) {
      if (Step(*_slots[i], dt, spring))
        moving[count++] = {_slots[i], _slots[i]->CurrentItemStack.get(), static_cast<std::uint32_t>(i)};
    });
    _movingCount = count;
    return;
  }
  // Nothing on the board changed: every slot holds the stack it held in the last step.
  std::size_t kept = 0;
  for (std::size_t i = 0; i < _movingCount; ++i)
    if (Step(*moving[i].slot, *moving[i].stack, dt, spring)) moving[kept++] = moving[i];
  _movingCount = kept;
}

void ItemPositionSystem::UpdateFalling(ItemStack& stack, const Slot& slot, float dt) const {
  ItemStackGravityData& gravity = stack.GravityData;
  stack.ImpactPositionDelta = {};
  gravity.Speed += _match3PresentationParameters->fallAcceleration * dt;
  const float step = gravity.Speed * dt;
  const engine::Vector2 toTarget = slot.Position - stack.Position;
  const float distance = toTarget.Magnitude();
  if (distance <= step) gravity.HasReachedTarget = true;
  // The landing impulse goes along the fall, so the spring overshoots past the slot.
  if (distance != 0.0f)
    gravity.RestingSpeed = Unit(toTarget, distance) * ConvertSpeedToRestingSpeed(gravity.Speed);
  else if (gravity.RestingSpeed.SqrMagnitude() != 0.0f)
    gravity.RestingSpeed = Unit(gravity.RestingSpeed) * ConvertSpeedToRestingSpeed(gravity.Speed);
  stack.Position = distance <= step ? slot.Position : stack.Position + toTarget * (step / distance);
}

}  // namespace tilvane::board
