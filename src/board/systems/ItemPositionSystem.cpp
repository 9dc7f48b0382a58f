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
// The float next to v towards zero, as std::nextafter(v, 0.0f) gives it (any NaN stays a NaN or becomes an
// infinity, either of which leaves NeverMoves false).
float TowardsZero(float v) { return v == 0.0f ? 0.0f : std::bit_cast<float>(std::bit_cast<std::uint32_t>(v) - 1u); }

bool NeverMoves(float coordinate, float speed) {
  const float gap = std::fabs(coordinate - TowardsZero(coordinate));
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
Lanes SquareRoot(Lanes lanes) { return reinterpret_cast<Lanes>(_mm_sqrt_ps(reinterpret_cast<__m128>(lanes))); }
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
Lanes SquareRoot(Lanes lanes) { return Lanes{std::sqrt(lanes[0]), std::sqrt(lanes[1]), std::sqrt(lanes[2]), std::sqrt(lanes[3])}; }
#endif
Lanes Select(LaneBits mask, Lanes ifSet, Lanes otherwise) {
  return reinterpret_cast<Lanes>((BitsOf(ifSet) & mask) | (BitsOf(otherwise) & ~mask));
}
// The bits set in a word, counted in place: without a bit-count instruction in the target, std::popcount calls out.
constexpr std::size_t MarksIn(std::uint64_t word) {
  word = word - ((word >> 1) & 0x5555555555555555u);
  word = (word & 0x3333333333333333u) + ((word >> 2) & 0x3333333333333333u);
  word = (word + (word >> 4)) & 0x0f0f0f0f0f0f0f0fu;
  return static_cast<std::size_t>((word * 0x0101010101010101u) >> 56);
}
static_assert(MarksIn(0) == 0 && MarksIn(~std::uint64_t{0}) == 64 && MarksIn(0x8000000000000001u) == 2 &&
              MarksIn(0x00f0f0f0f0f0f0f0u) == 28);
// Each lane set where both coordinates of its stack are.
LaneBits BothCoordinates(LaneBits mask) { return mask & __builtin_shufflevector(mask, mask, 1, 0, 3, 2); }
}  // namespace

void ItemPositionSystem::Inject(di::Injector& in) {
  GameplaySystem::Inject(in);
  in(_levelModel)(_match3PresentationParameters);
}

void ItemPositionSystem::OnRegionChange(const Region*) {
  _slots = _levelModel->hasFullBoardGravity ? SlotContainer->GetAllSlots() : SlotContainer->GetCurrentRegionSlots();
  _movers.assign(_slots.size(), Mover{});
  _moving.assign((_slots.size() + 63) / 64, 0);
  _springing.assign(_moving.size(), 0);
  _plain.assign((_slots.size() + 3) / 4, SpringBlock{});
  _plainCount = 0;
  _plainOf.assign(_slots.size(), -1);
  _plainKept = false;
  _plainStopped.clear();
  _plainStopped.reserve(_slots.size());
  _sharedStacks = false;
  _movingCount = 0;
  _walked.reset();
  _readsOnlyTrackedCells.reset();
  _cellsWidth = SlotContainer->width;
  _cellsHeight = SlotContainer->height;
  _slotOfCell.assign(static_cast<std::size_t>(_cellsWidth) * static_cast<std::size_t>(_cellsHeight), -1);
  _finiteHomes = std::all_of(_slots.begin(), _slots.end(), [](const Slot* slot) {
    return std::isfinite(slot->Position.x) && std::isfinite(slot->Position.y);
  });
  // A slot off the container's grid could not be found again by its cell: then every step walks them all.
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

bool ItemPositionSystem::Step(Slot& slot, ItemStack& held, float dt, const Spring& spring) {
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
  return ((moved ^ Bits(home)) & MagnitudeBits) != 0 || !SnapsToRest(*stack, home);
}

void ItemPositionSystem::Update(float dt, const std::vector<std::uint32_t>* changedCells) {
  const BoardRevision& revision = SlotContainer->Revision();
  const Walk now{revision.Value(), revision.MotionValue(), dt};
  // A board at rest: nothing moved in the last step and nothing changed since (the cheapest questions first).
  if (_movingCount == 0 && _walked && _walked->revision == now.revision && _walked->motion == now.motion &&
      _walked->dt == now.dt && _slotsOnGrid && ReadsOnlyTrackedCells())
    return;
  // A stack can only have started to move through a change the revision or the motion count records: while
  // both stand still, the stacks that were at rest still are. Each stack moves on its own, so walking only
  // the moving ones gives every stack the step the whole walk would.
  const bool revisionMoved = _walked && _walked->revision != now.revision;
  const bool walkAll = !_walked || _walked->motion != now.motion || _walked->dt != now.dt ||
                       !ReadsOnlyTrackedCells() || (revisionMoved && !changedCells) || !_slotsOnGrid;
  if (!walkAll && !revisionMoved && _movingCount == 0) return;
  StepStacks(dt, walkAll ? Reach::All : revisionMoved ? Reach::MovingAndChanged : Reach::Moving, changedCells);
  if (walkAll || revisionMoved) _walked = now;
}

void ItemPositionSystem::Take(std::uint32_t at) {
  // A slot is marked while its stack moves; a changed cell is marked again only if it holds a stack now, which may
  // not be the one it held (a moving stack whose cell did not change is still its slot's).
  Slot* const slot = _slots[at];
  std::uint64_t& word = _moving[at / 64];
  std::uint64_t& springing = _springing[at / 64];
  const std::uint64_t bit = std::uint64_t{1} << (at % 64);
  if (ItemStack* stack = slot->CurrentItemStack.get()) {
    _movers[at] = {slot, stack};
    word |= bit;
    const ItemStackGravityData& gravity = stack->GravityData;
    if (gravity.GravityState() != GravityState::Falling && (Bits(gravity.ImpactEnergy) & MagnitudeBits) == 0) {
      springing |= bit;
      if (_plainKept) KeepPlain(at);
    } else {
      springing &= ~bit;
      if (_plainKept && _plainOf[at] >= 0) DropPlain(at);
    }
    // A slot holding another's stack: the stack may be held twice. Handing a stack straight on changes the slot
    // it leaves, so a slot left holding it is taken again here.
    if (stack->ParentSlot() != slot) _sharedStacks = true;
  } else {
    word &= ~bit;
    springing &= ~bit;
    if (_plainKept && _plainOf[at] >= 0) DropPlain(at);
  }
}

void ItemPositionSystem::StepStacks(float dt, Reach reach, const std::vector<std::uint32_t>* changedCells) {
  if (reach == Reach::All) {
    // Every mark is taken again: the plain springs are listed afresh once they are.
    _plainKept = false;
    _sharedStacks = false;
    for (std::uint32_t at = 0; at < _slots.size(); ++at) Take(at);
  } else if (reach == Reach::MovingAndChanged) {
    for (std::uint32_t cell : *changedCells)
      if (const std::int32_t at = SlotIndexOf(Slot::CoordOfChangeListTag(cell)); at >= 0)
        Take(static_cast<std::uint32_t>(at));
  }
  StepMarked(dt, SpringFor(dt));
}

void ItemPositionSystem::StepMarked(float dt, const Spring& spring) {
  // Each stack's step reads and writes only that stack (and reads its slot), so the impacts are stepped as they
  // come, the falls two at a time and the plain springs four at a time; only a stack held twice needs its steps
  // in slot order.
  // A stack come to rest is unmarked.
  std::uint64_t* const words = _moving.data();
  std::uint64_t* const springing = _springing.data();
  Mover* const movers = _movers.data();
  const std::size_t wordCount = _moving.size();
  auto strikeOff = [&](const Mover& mover) {
    const auto at = static_cast<std::size_t>(&mover - movers);
    words[at / 64] &= ~(std::uint64_t{1} << (at % 64));
    springing[at / 64] &= ~(std::uint64_t{1} << (at % 64));
  };
  auto countMarked = [&] {
    std::size_t count = 0;
    for (std::size_t word = 0; word < wordCount; ++word) count += MarksIn(words[word]);
    return count;
  };
  // The marked slots of each word the mask leaves, as the word was when its walk began.
  auto forEachMarked = [&](auto&& mask, auto&& visit) {
    for (std::size_t word = 0; word < wordCount; ++word)
      for (std::uint64_t bits = mask(word); bits != 0; bits &= bits - 1)
        visit(movers[word * 64 + static_cast<std::size_t>(std::countr_zero(bits))]);
  };
  auto all = [&](std::size_t word) { return words[word]; };
  if (!_finiteHomes || !(std::isfinite(spring.dt) && std::isfinite(spring.pull) && std::isfinite(spring.damping))) {
    // A slot or spring off the finite floats could turn a stack at rest into a moving one: each goes through Step.
    _plainKept = false;
    forEachMarked(all, [&](Mover& mover) {
      ItemStack& stack = *mover.stack;
      if (stack.GravityData.GravityState() == GravityState::Falling)
        UpdateFalling(stack, *mover.slot, dt);
      else if (!Step(*mover.slot, stack, dt, spring))
        strikeOff(mover);
    });
    _movingCount = countMarked();
    return;
  }
  const Lanes dtLanes = {spring.dt, spring.dt, spring.dt, spring.dt};
  const Lanes pull = {spring.pull, spring.pull, spring.pull, spring.pull};
  const Lanes damping = {spring.damping, spring.damping, spring.damping, spring.damping};
  const app::Match3PresentationParameters& p = *_match3PresentationParameters;
  const float speedGain = p.fallAcceleration * dt;
  const Fall fall = {{speedGain, speedGain, speedGain, speedGain},
                     {dt, dt, dt, dt},
                     {p.restingLandSpeedScale, p.restingLandSpeedScale, p.restingLandSpeedScale, p.restingLandSpeedScale},
                     {p.restingLandSpeedLimit, p.restingLandSpeedLimit, p.restingLandSpeedLimit, p.restingLandSpeedLimit}};
  // Without a stack held twice the stacks' steps may come in any order: the plain springs go first, four at a
  // time from their list. Their state is known: it changes only with their cell or the motion count.
  if (!_sharedStacks) {
    if (!_plainKept) ListPlain();
    StepPlain(dtLanes, pull, damping);
  } else {
    // Stepped below from the stacks themselves.
    _plainKept = false;
  }
  // The others, sorted as they are met (with a stack held twice, every stack, in the order of the slots). A plain
  // spring met here is noted for the next steps.
  auto others = [&](std::size_t word) { return _sharedStacks ? words[word] : words[word] & ~springing[word]; };
  auto noteSpringing = [&](const Mover& mover) {
    const auto at = static_cast<std::size_t>(&mover - movers);
    springing[at / 64] |= std::uint64_t{1} << (at % 64);
  };
  // A plain spring met here that still moves joins the list, as its step left it.
  auto keepOrStrike = [&](const Mover& mover, bool moving) {
    if (!moving)
      strikeOff(mover);
    else if (_plainKept)
      KeepPlain(static_cast<std::uint32_t>(&mover - movers));
  };
  Mover* waiting = nullptr;
  Mover* falling = nullptr;
  bool arrivals = false;
  forEachMarked(others, [&](Mover& mover) {
    ItemStack& stack = *mover.stack;
    if (stack.GravityData.GravityState() == GravityState::Falling) {
      if (!falling) {
        falling = &mover;
      } else if (falling->stack == &stack) {
        // A stack two slots hold is stepped for each, one after the other.
        arrivals |= FallTwo(*falling, *falling, false, dt, fall);
        falling = &mover;
      } else {
        arrivals |= FallTwo(*falling, mover, true, dt, fall);
        falling = nullptr;
      }
    } else if ((Bits(stack.GravityData.ImpactEnergy) & MagnitudeBits) != 0) {
      if (!Step(*mover.slot, stack, dt, spring)) strikeOff(mover);
    } else {
      noteSpringing(mover);
      if (!waiting) {
        waiting = &mover;
      } else if (waiting->stack == &stack) {
        keepOrStrike(*waiting, (SpringTwo(*waiting, *waiting, false, dtLanes, pull, damping) & 1u) != 0);
        waiting = &mover;
      } else {
        const unsigned moving = SpringTwo(*waiting, mover, true, dtLanes, pull, damping);
        keepOrStrike(*waiting, (moving & 1u) != 0);
        keepOrStrike(mover, (moving & 2u) != 0);
        waiting = nullptr;
      }
    }
  });
  if (waiting) keepOrStrike(*waiting, (SpringTwo(*waiting, *waiting, false, dtLanes, pull, damping) & 1u) != 0);
  if (falling) arrivals |= FallTwo(*falling, *falling, false, dt, fall);
  _arrived = _arrived || arrivals;
  _movingCount = countMarked();
}

void ItemPositionSystem::StepPlain(Lanes dtLanes, Lanes pull, Lanes damping) {
  // The operations of SpringTwo, each lane one stack's coordinate, x of four stacks in one vector and y in another.
  const LaneBits magnitude = {0x7fffffff, 0x7fffffff, 0x7fffffff, 0x7fffffff};
  const LaneBits zero = {0, 0, 0, 0};
  std::uint64_t* const words = _moving.data();
  std::uint64_t* const springing = _springing.data();
  _plainStopped.clear();
  const std::size_t count = _plainCount;
  SpringBlock* const plain = _plain.data();
  for (std::size_t b = 0; b * 4 < count; ++b) {
    SpringBlock& block = plain[b];
    Lanes speedX = block.speedX + (block.homeX - block.x) * pull;
    Lanes speedY = block.speedY + (block.homeY - block.y) * pull;
    speedX = speedX - speedX * damping;
    speedY = speedY - speedY * damping;
    const Lanes x = block.x + speedX * dtLanes;
    const Lanes y = block.y + speedY * dtLanes;
    const Lanes deltaX = x - block.homeX;
    const Lanes deltaY = y - block.homeY;
    const LaneBits speedKept = (BitsOf(speedX) == BitsOf(block.speedX)) & (BitsOf(speedY) == BitsOf(block.speedY));
    const LaneBits onHome = (((BitsOf(x) ^ BitsOf(block.homeX)) | (BitsOf(y) ^ BitsOf(block.homeY))) & magnitude) == zero;
    const LaneBits unchanged = speedKept & (BitsOf(x) == BitsOf(block.x)) & (BitsOf(y) == BitsOf(block.y)) &
                               (BitsOf(deltaX) == BitsOf(block.deltaX)) & (BitsOf(deltaY) == BitsOf(block.deltaY));
    block.x = x;
    block.y = y;
    block.speedX = speedX;
    block.speedY = speedY;
    block.deltaX = deltaX;
    block.deltaY = deltaY;
    // The pictures go back to their stacks: each stack's (x, y) side by side, two stacks to a vector.
    const std::size_t lanes = std::min<std::size_t>(4, count - b * 4);
    if (lanes == 4) {
      ItemStack& s0 = *block.stacks[0];
      ItemStack& s1 = *block.stacks[1];
      ItemStack& s2 = *block.stacks[2];
      ItemStack& s3 = *block.stacks[3];
      Store(__builtin_shufflevector(x, y, 0, 4, 1, 5), s0.Position, s1.Position);
      Store(__builtin_shufflevector(x, y, 2, 6, 3, 7), s2.Position, s3.Position);
      Store(__builtin_shufflevector(speedX, speedY, 0, 4, 1, 5), s0.GravityData.RestingSpeed, s1.GravityData.RestingSpeed);
      Store(__builtin_shufflevector(speedX, speedY, 2, 6, 3, 7), s2.GravityData.RestingSpeed, s3.GravityData.RestingSpeed);
      Store(__builtin_shufflevector(deltaX, deltaY, 0, 4, 1, 5), s0.ImpactPositionDelta, s1.ImpactPositionDelta);
      Store(__builtin_shufflevector(deltaX, deltaY, 2, 6, 3, 7), s2.ImpactPositionDelta, s3.ImpactPositionDelta);
    } else {
      for (std::size_t lane = 0; lane < lanes; ++lane) {
        ItemStack& stack = *block.stacks[lane];
        stack.Position = {block.x[lane], block.y[lane]};
        stack.GravityData.RestingSpeed = {block.speedX[lane], block.speedY[lane]};
        stack.ImpactPositionDelta = {block.deltaX[lane], block.deltaY[lane]};
      }
    }
    // A step that changed nothing leaves the stack at rest; one that put the picture on its slot's coordinate may.
    // Most steps do neither.
    const unsigned listed = (1u << lanes) - 1u;
    const unsigned check = LaneSet(speedKept | onHome) & listed;
    if (check == 0) continue;
    const unsigned stopped = LaneSet(unchanged), mayStop = LaneSet(onHome);
    for (unsigned left = check; left != 0; left &= left - 1) {
      const auto lane = static_cast<std::size_t>(std::countr_zero(left));
      if ((stopped >> lane & 1u) == 0 &&
          ((mayStop >> lane & 1u) == 0 || !SnapsToRest(*block.stacks[lane], {block.homeX[lane], block.homeY[lane]})))
        continue;
      const std::uint32_t at = block.at[lane];
      words[at / 64] &= ~(std::uint64_t{1} << (at % 64));
      springing[at / 64] &= ~(std::uint64_t{1} << (at % 64));
      _plainStopped.push_back(at);
    }
  }
  for (const std::uint32_t at : _plainStopped) DropPlain(at);
}

void ItemPositionSystem::KeepPlain(std::uint32_t at) {
  std::int32_t& place = _plainOf[at];
  if (place < 0) place = static_cast<std::int32_t>(_plainCount++);
  SpringBlock& block = _plain[static_cast<std::size_t>(place) / 4];
  const auto lane = static_cast<std::size_t>(place) % 4;
  const Mover& mover = _movers[at];
  ItemStack& stack = *mover.stack;
  block.homeX[lane] = mover.slot->Position.x;
  block.homeY[lane] = mover.slot->Position.y;
  block.x[lane] = stack.Position.x;
  block.y[lane] = stack.Position.y;
  block.speedX[lane] = stack.GravityData.RestingSpeed.x;
  block.speedY[lane] = stack.GravityData.RestingSpeed.y;
  block.deltaX[lane] = stack.ImpactPositionDelta.x;
  block.deltaY[lane] = stack.ImpactPositionDelta.y;
  block.stacks[lane] = &stack;
  block.at[lane] = at;
}

void ItemPositionSystem::DropPlain(std::uint32_t at) {
  const std::int32_t place = _plainOf[at];
  if (place < 0) return;
  _plainOf[at] = -1;
  // The last listed spring takes its place, and its lane is cleared: the lanes past the end are stepped with the
  // others (their results never read), and at zero they stay there.
  const std::size_t last = --_plainCount;
  SpringBlock& to = _plain[static_cast<std::size_t>(place) / 4];
  SpringBlock& from = _plain[last / 4];
  const std::size_t lane = static_cast<std::size_t>(place) % 4, fromLane = last % 4;
  auto clearLast = [&] {
    from.homeX[fromLane] = from.homeY[fromLane] = 0.0f;
    from.x[fromLane] = from.y[fromLane] = 0.0f;
    from.speedX[fromLane] = from.speedY[fromLane] = 0.0f;
    from.deltaX[fromLane] = from.deltaY[fromLane] = 0.0f;
  };
  if (static_cast<std::size_t>(place) == last) {
    clearLast();
    return;
  }
  to.homeX[lane] = from.homeX[fromLane];
  to.homeY[lane] = from.homeY[fromLane];
  to.x[lane] = from.x[fromLane];
  to.y[lane] = from.y[fromLane];
  to.speedX[lane] = from.speedX[fromLane];
  to.speedY[lane] = from.speedY[fromLane];
  to.deltaX[lane] = from.deltaX[fromLane];
  to.deltaY[lane] = from.deltaY[fromLane];
  to.stacks[lane] = from.stacks[fromLane];
  to.at[lane] = from.at[fromLane];
  _plainOf[to.at[lane]] = place;
  clearLast();
}

void ItemPositionSystem::ListPlain() {
  for (std::size_t place = 0; place < _plainCount; ++place) _plainOf[_plain[place / 4].at[place % 4]] = -1;
  std::fill(_plain.begin(), _plain.end(), SpringBlock{});
  _plainCount = 0;
  for (std::size_t word = 0; word < _springing.size(); ++word)
    for (std::uint64_t bits = _springing[word]; bits != 0; bits &= bits - 1)
      KeepPlain(static_cast<std::uint32_t>(word * 64 + static_cast<std::size_t>(std::countr_zero(bits))));
  _plainKept = true;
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

bool ItemPositionSystem::FallTwo(Mover& first, Mover& second, bool two, float dt, const Fall& fall) {
  ItemStack& a = *first.stack;
  ItemStack& b = *second.stack;
  const Lanes home = Load(first.slot->Position, second.slot->Position);
  const Lanes position = Load(a.Position, b.Position);
  const Lanes toTarget = home - position;
  const Lanes squares = toTarget * toTarget;
  // x * x + y * y in both lanes of a stack (a sum is the same either way round).
  const Lanes distance = SquareRoot(squares + __builtin_shufflevector(squares, squares, 1, 0, 3, 2));
  // At or next to its slot the landing impulse has no direction of its own: UpdateFalling works that out.
  const Lanes unitEpsilon = {UnitEpsilon, UnitEpsilon, UnitEpsilon, UnitEpsilon};
  if (LaneSet(distance <= unitEpsilon) != 0) {
    UpdateFalling(a, *first.slot, dt);
    if (two) UpdateFalling(b, *second.slot, dt);
    return false;
  }
  // The operations of UpdateFalling, the stack's speed in both lanes of its vectors.
  const Lanes speed = Lanes{a.GravityData.Speed, a.GravityData.Speed, b.GravityData.Speed, b.GravityData.Speed} + fall.speedGain;
  const Lanes step = speed * fall.dt;
  const LaneBits reached = distance <= step;
  const Lanes landing = speed * fall.landingScale;
  const Lanes restingSpeed = (toTarget / distance) * Select(landing < fall.landingLimit, landing, fall.landingLimit);
  const Lanes moved = Select(reached, home, position + toTarget * (step / distance));
  a.ImpactPositionDelta = {};
  b.ImpactPositionDelta = {};
  b.GravityData.Speed = speed[2];
  a.GravityData.Speed = speed[0];
  Store(restingSpeed, a.GravityData.RestingSpeed, b.GravityData.RestingSpeed);
  Store(moved, a.Position, b.Position);
  const unsigned arrived = LaneSet(reached);
  if ((arrived & 1u) != 0) a.GravityData.HasReachedTarget = true;
  if ((arrived & 4u) != 0) b.GravityData.HasReachedTarget = true;
  return (arrived & (two ? 5u : 1u)) != 0;
}

void ItemPositionSystem::UpdateFalling(ItemStack& stack, const Slot& slot, float dt) {
  ItemStackGravityData& gravity = stack.GravityData;
  stack.ImpactPositionDelta = {};
  gravity.Speed += _match3PresentationParameters->fallAcceleration * dt;
  const float step = gravity.Speed * dt;
  const engine::Vector2 toTarget = slot.Position - stack.Position;
  const float distance = toTarget.Magnitude();
  if (distance <= step) {
    gravity.HasReachedTarget = true;
    _arrived = true;
  }
  // The landing impulse goes along the fall, so the spring overshoots past the slot.
  if (distance != 0.0f)
    gravity.RestingSpeed = Unit(toTarget, distance) * ConvertSpeedToRestingSpeed(gravity.Speed);
  else if (gravity.RestingSpeed.SqrMagnitude() != 0.0f)
    gravity.RestingSpeed = Unit(gravity.RestingSpeed) * ConvertSpeedToRestingSpeed(gravity.Speed);
  stack.Position = distance <= step ? slot.Position : stack.Position + toTarget * (step / distance);
}

}  // namespace tilvane::board
