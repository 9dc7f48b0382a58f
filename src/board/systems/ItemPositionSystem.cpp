#include "board/systems/ItemPositionSystem.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// A stack whose picture a resting step has just put on its slot's coordinate stops when its speed can never move it
// off again: its speed is then cleared.
[[gnu::noinline]] bool SnapsToRest(ItemStack& stack, engine::Vector2 home) {
  ItemStackGravityData& gravity = stack.GravityData;
  if (!(stack.Position == home && NeverMoves(home.x, gravity.RestingSpeed.x) && NeverMoves(home.y, gravity.RestingSpeed.y)))
    return false;
  gravity.RestingSpeed = {};
  return true;
}

// Two stacks' vectors side by side, (x, y) of the first then of the second: an operation on the lanes is the
// same float operation on each coordinate, so two springs step at once with the bits of two steps one by one.
using Lanes = ItemPositionSystem::Lanes;
using LaneBits = std::int32_t __attribute__((vector_size(16)));

LaneBits BitsOf(Lanes lanes) { return reinterpret_cast<LaneBits>(lanes); }
#if defined(__SSE2__)
Lanes Load(const engine::Vector2& first, const engine::Vector2& second) {
  const __m128 low = _mm_loadl_pi(_mm_setzero_ps(), reinterpret_cast<const __m64*>(&first));
  return reinterpret_cast<Lanes>(_mm_loadh_pi(low, reinterpret_cast<const __m64*>(&second)));
}
void Store(Lanes lanes, engine::Vector2& first, engine::Vector2& second) {
  _mm_storel_pi(reinterpret_cast<__m64*>(&first), reinterpret_cast<__m128>(lanes));
  _mm_storeh_pi(reinterpret_cast<__m64*>(&second), reinterpret_cast<__m128>(lanes));
}
// Bit i set where lane i of the mask is.
unsigned LaneSet(LaneBits mask) { return static_cast<unsigned>(_mm_movemask_ps(reinterpret_cast<__m128>(mask))); }
#else
// A vector's two floats travel as one 64-bit word.
using Words = double __attribute__((vector_size(16)));
Lanes Load(const engine::Vector2& first, const engine::Vector2& second) {
  return reinterpret_cast<Lanes>(Words{std::bit_cast<double>(first), std::bit_cast<double>(second)});
}
void Store(Lanes lanes, engine::Vector2& first, engine::Vector2& second) {
  const Words words = reinterpret_cast<Words>(lanes);
  first = std::bit_cast<engine::Vector2>(words[0]);
  second = std::bit_cast<engine::Vector2>(words[1]);
}
unsigned LaneSet(LaneBits mask) {
  unsigned set = 0;
  for (unsigned lane = 0; lane < 4; ++lane) set |= mask[lane] != 0 ? 1u << lane : 0u;
  return set;
}
#endif
// Each lane set where both coordinates of its stack are.
LaneBits BothCoordinates(LaneBits mask) { return mask & __builtin_shufflevector(mask, mask, 1, 0, 3, 2); }
}  // namespace

void ItemPositionSystem::Inject(di::Injector& in) {
  GameplaySystem::Inject(in);
  in(_levelModel)(_match3PresentationParameters);
}

void ItemPositionSystem::OnRegionChange(const Region*) {
  _slots = _levelModel->hasFullBoardGravity ? SlotContainer->GetAllSlots() : SlotContainer->GetCurrentRegionSlots();
  _moving.assign(_slots.size(), Mover{});
  _movingCount = 0;
  _gathered.assign(_slots.size(), Mover{});
  _changedSlots.Assign(_slots.size(), false);
  _walked.reset();
  _readsOnlyTrackedCells.reset();
  _cellsWidth = SlotContainer->width;
  _cellsHeight = SlotContainer->height;
  _slotOfCell.assign(static_cast<std::size_t>(_cellsWidth) * static_cast<std::size_t>(_cellsHeight), -1);
  // A slot off the container's grid could not be found again by its cell: then every step walks them all.
  _finiteHomes = std::all_of(_slots.begin(), _slots.end(), [](const Slot* slot) {
    return std::isfinite(slot->Position.x) && std::isfinite(slot->Position.y);
  });
  _slotsOnGrid = false;
  for (std::size_t i = 0; i < _slots.size(); ++i) {
    const Int2 coord = _slots[i]->Coord;
    if (coord.x < 0 || coord.y < 0 || coord.x >= _cellsWidth || coord.y >= _cellsHeight) return;
    _slotOfCell[static_cast<std::size_t>(coord.y) * static_cast<std::size_t>(_cellsWidth) +
                static_cast<std::size_t>(coord.x)] = static_cast<std::int32_t>(i);
  }
  _slotsOnGrid = true;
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
                       !ReadsOnlyTrackedCells() || (revisionMoved && !changedCells) || !_slotsOnGrid;
  // A board at rest: nothing moved in the last step and nothing changed since.
  if (!walkAll && !revisionMoved && _movingCount == 0) return;
  StepStacks(dt, walkAll ? Reach::All : revisionMoved ? Reach::MovingAndChanged : Reach::Moving, changedCells);
  if (walkAll || revisionMoved) _walked = now;
}

void ItemPositionSystem::StepStacks(float dt, Reach reach, const std::vector<std::uint32_t>* changedCells) {
  const Spring spring = SpringFor(dt);
  if (reach == Reach::Moving) {
    // Nothing on the board changed: every slot holds the stack it held in the last step.
    StepListed(_movingCount, dt, spring);
    return;
  }
  Mover* const gathered = _gathered.data();
  std::size_t count = 0;
  auto gather = [&](std::uint32_t at) {
    Slot* const slot = _slots[at];
    if (ItemStack* stack = slot->CurrentItemStack.get()) gathered[count++] = {slot, stack, at};
  };
  if (reach == Reach::All) {
    for (std::uint32_t at = 0; at < _slots.size(); ++at) gather(at);
  } else {
    // The moving stacks and the changed cells' stacks, merged in the order of _slots: a moving stack whose cell did
    // not change is still its slot's. A cell changed again after gravity took the board's list is listed again.
    for (std::uint32_t cell : *changedCells)
      if (const std::int32_t at = SlotIndexOf(Slot::CoordOfChangeListTag(cell)); at >= 0)
        _changedSlots.Mark(static_cast<std::size_t>(at));
    std::size_t changed = _changedSlots.Next(0);
    auto gatherChangedBefore = [&](std::size_t end) {
      for (; changed < end; changed = _changedSlots.Next(changed + 1)) {
        _changedSlots.Unmark(changed);
        gather(static_cast<std::uint32_t>(changed));
      }
    };
    const Mover* const moving = _moving.data();
    const std::size_t movingCount = _movingCount;
    for (std::size_t i = 0; i < movingCount; ++i) {
      if (changed <= moving[i].at) {
        const bool cellChanged = _changedSlots.IsMarked(moving[i].at);
        gatherChangedBefore(moving[i].at + std::size_t{1});
        if (cellChanged) continue;
      }
      gathered[count++] = moving[i];
    }
    gatherChangedBefore(_slots.size());
  }
  _moving.swap(_gathered);
  StepListed(count, dt, spring);
}

void ItemPositionSystem::StepListed(std::size_t count, float dt, const Spring& spring) {
  // Each stack's step reads and writes only that stack (and reads its slot), so the falls and impacts are stepped
  // as they come and the plain springs two at a time. A stack come to rest is struck off the list.
  Mover* const listed = _moving.data();
  const std::size_t listedCount = count;
  std::size_t resting = 0;
  auto strikeOff = [&](Mover& mover) {
    mover.stack = nullptr;
    ++resting;
  };
  const Lanes dtLanes = {spring.dt, spring.dt, spring.dt, spring.dt};
  const Lanes pull = {spring.pull, spring.pull, spring.pull, spring.pull};
  const Lanes damping = {spring.damping, spring.damping, spring.damping, spring.damping};
  Mover* waiting = nullptr;
  if (!_finiteHomes || !(std::isfinite(spring.dt) && std::isfinite(spring.pull) && std::isfinite(spring.damping))) {
    // A slot or spring off the finite floats could turn a stack at rest into a moving one: each goes through Step.
    for (std::size_t k = 0; k < count; ++k) {
      ItemStack& stack = *listed[k].stack;
      if (stack.GravityData.GravityState() == GravityState::Falling)
        UpdateFalling(stack, *listed[k].slot, dt);
      else if (!Step(*listed[k].slot, stack, dt, spring))
        strikeOff(listed[k]);
    }
    count = 0;
  }
  for (std::size_t k = 0; k < count; ++k) {
    Mover& mover = listed[k];
    ItemStack& stack = *mover.stack;
    if (stack.GravityData.GravityState() == GravityState::Falling) {
      UpdateFalling(stack, *mover.slot, dt);
    } else if ((Bits(stack.GravityData.ImpactEnergy) & MagnitudeBits) != 0) {
      if (!Step(*mover.slot, stack, dt, spring)) strikeOff(mover);
    } else if (!waiting) {
      waiting = &mover;
    } else if (waiting->stack == &stack) {
      // A stack two slots hold is stepped for each, one after the other.
      if ((SpringTwo(*waiting, *waiting, false, dtLanes, pull, damping) & 1u) == 0) strikeOff(*waiting);
      waiting = &mover;
    } else {
      const unsigned moving = SpringTwo(*waiting, mover, true, dtLanes, pull, damping);
      if ((moving & 1u) == 0) strikeOff(*waiting);
      if ((moving & 2u) == 0) strikeOff(mover);
      waiting = nullptr;
    }
  }
  if (waiting && (SpringTwo(*waiting, *waiting, false, dtLanes, pull, damping) & 1u) == 0) strikeOff(*waiting);
  _movingCount = resting == 0 ? listedCount
                              : static_cast<std::size_t>(std::remove_if(listed, listed + listedCount,
                                                                        [](const Mover& m) { return !m.stack; }) -
                                                         listed);
}

unsigned ItemPositionSystem::SpringTwo(Mover& first, Mover& second, bool two, Lanes dtLanes, Lanes pull,
                                       Lanes damping) const {
  ItemStack& a = *first.stack;
  ItemStack& b = *second.stack;
  const Lanes home = Load(first.slot->Position, second.slot->Position);
  const Lanes position = Load(a.Position, b.Position);
  const Lanes speed = Load(a.GravityData.RestingSpeed, b.GravityData.RestingSpeed);
  const Lanes delta = Load(a.ImpactPositionDelta, b.ImpactPositionDelta);
  // The resting spring: the pull towards the slot, the damping, and the move.
  Lanes newSpeed = speed + (home - position) * pull;
  newSpeed = newSpeed - newSpeed * damping;
  const Lanes newPosition = position + newSpeed * dtLanes;
  const Lanes newDelta = newPosition - home;
  Store(newPosition, a.Position, b.Position);
  Store(newSpeed, a.GravityData.RestingSpeed, b.GravityData.RestingSpeed);
  Store(newDelta, a.ImpactPositionDelta, b.ImpactPositionDelta);
  // A step that changed nothing leaves the stack at rest (its speed among the rest); one that put the picture on
  // its slot's coordinate may. Most steps do neither.
  //
  // Step returns at once for a stack at rest on its slot (no speed, no offset, not on a negative zero); for a
  // finite slot and spring (see _finiteHomes) the operations above leave such a stack's fields as they are, so it
  // is found at rest all the same.
  const LaneBits magnitude = {0x7fffffff, 0x7fffffff, 0x7fffffff, 0x7fffffff};
  const LaneBits zero = {0, 0, 0, 0};
  const LaneBits speedKept = BothCoordinates(BitsOf(newSpeed) == BitsOf(speed));
  const LaneBits onHome = BothCoordinates(((BitsOf(newPosition) ^ BitsOf(home)) & magnitude) == zero);
  if (LaneSet(speedKept | onHome) == 0) return two ? 3u : 1u;
  const unsigned stopped = LaneSet(speedKept & BothCoordinates((BitsOf(newPosition) == BitsOf(position)) &
                                                               (BitsOf(newDelta) == BitsOf(delta))));
  const unsigned mayStop = LaneSet(onHome);
  unsigned moving = 0;
  if ((stopped & 1u) == 0 && ((mayStop & 1u) == 0 || !SnapsToRest(a, first.slot->Position))) moving |= 1u;
  if (two && (stopped & 4u) == 0 && ((mayStop & 4u) == 0 || !SnapsToRest(b, second.slot->Position))) moving |= 2u;
  return moving;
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
