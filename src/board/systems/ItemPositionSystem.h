// Draws gravity's moves: a falling stack's visible position accelerates towards its slot and, once it has landed,
// a damped spring lets the picture overshoot and settle (also after an explosion's impact impulse). The stack's
// logical slot changes before its picture arrives; views draw the stack at its Position. Owned and driven by
// GravitySystem; never registered with the scheduler. A step allocates nothing.
//
// A stack at rest is left alone, so a board at rest costs no per-stack work. A resting stack comes to rest in
// one of two ways, both exact (the stacks' positions stay what the full walk would give, to the bit): its
// picture is on its slot and the spring's speed left is too small ever to move it again (the speed is then
// cleared), or a resting step left every field of it as it was (the spring's pull and its damping cancel within
// a float's rounding; this holds for the step's length, so another length walks every stack again). Every stack is
// looked at again after the board revision or its motion count moved on (a stack moved, arrived or was pushed);
// in the steps between, only the moving stacks are walked. When gravity hands over the cells changed since the
// last step, a moved-on board revision walks only the moving stacks and the slots of those cells: a stack at rest
// starts to move only through a change of its cell (it moved, arrived, was made, or its picture was placed by
// whoever placed the stack), or through the motion count.
//
// The moving stacks are marked per slot, so a changed cell only updates its own mark. Each stack's step reads
// only its slot and writes only the stack, so plain springs and falls are stepped side by side in the lanes of
// one vector: every lane does the float operations of one coordinate's step, in the same order and without fused
// operations, which gives the bits of stepping each stack alone. The plain springs (resting, no impact energy
// left) keep their state in the system's own list, four to a block, a coordinate to a vector; each step writes
// every stack's picture, spring speed and offset back to it. Their state changes only through a change of their cell or the motion count,
// when the list takes it from the stack again.
#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "board/model/core/GameplaySystem.h"

namespace tilvane::app {
struct Match3PresentationParameters;
}

namespace tilvane::board {

class ItemStack;
class LevelModel;

class ItemPositionSystem : public GameplaySystem {
 public:
  // A resting step never advances the spring by more than this: a long frame must not fling pieces away.
  static constexpr float MaxRestingStep = 0.1f;

  void Inject(di::Injector& in);

  void OnRegionChange(const Region* region) override;
  void Update(float dt) override { Update(dt, nullptr); }
  // changedCells: the cells changed since the last step, as the board lists them (see BoardRevision); none
  // when not known.
  void Update(float dt, const std::vector<std::uint32_t>* changedCells);
  GameplaySystemTag GetSystemTag() override { return GameplaySystemTag::SubSystem; }

  // The landing spring's starting speed for a fall speed: min(limit, speed x scale).
  float ConvertSpeedToRestingSpeed(float speed) const;

  // The stacks still moving after the last step (falling, or springing back to their slot); none on a board at rest.
  std::size_t MovingStacks() const { return _movingCount; }
  // Whether a falling stack was found at its slot (its HasReachedTarget raised) in a step since the last call.
  bool TakeArrivals() {
    if (!_arrived) return false;
    _arrived = false;
    return true;
  }

  // Four floats worked on at once, one operation each: two stacks' vectors, (x, y) of one then of the other.
  using Lanes = float __attribute__((vector_size(16)));

 private:
  // What a step's resting spring works with, the same for every stack: worked out once per step.
  struct Spring {
    float dt = 0.0f;
    float pull = 0.0f;
    float damping = 0.0f;
    float impactIntensity = 0.0f;
  };
  // A stack that moves, and its slot.
  struct Mover {
    Slot* slot = nullptr;
    ItemStack* stack = nullptr;
  };

  Spring SpringFor(float dt) const;
  // Which stacks a step moves: every slot's, the moving ones and those of the changed cells, or the moving ones.
  enum class Reach { All, MovingAndChanged, Moving };
  void StepStacks(float dt, Reach reach, const std::vector<std::uint32_t>* changedCells);
  // Steps the stacks of the marked slots and unmarks those come to rest: each stack's steps in the order of its
  // slots in _slots.
  void StepMarked(float dt, const Spring& spring);
  // Marks the slot's stack as moving (none: unmarks the slot), noting whether it springs plainly.
  void Take(std::uint32_t at);
  // Moves the stack one step; false when it is (or has just come to) rest.
  bool Step(Slot& slot, ItemStack& stack, float dt, const Spring& spring);
  // Two stacks' resting springs with no impact energy to spend, stepped at once with the same operations as two
  // steps (`two` false: the first alone). Bit 0 of the result is set when the first still moves, bit 1 when the
  // second does. The spring's values come spread over the lanes too.
  [[gnu::always_inline]] inline unsigned SpringTwo(Mover& first, Mover& second, bool two, Lanes dtLanes, Lanes pull,
                                                   Lanes damping) const;
  // What a step's falls work with, spread over the lanes: the speed a fall gains, the step's length, and the
  // landing spring's speed scale and limit.
  struct Fall {
    Lanes speedGain, dt, landingScale, landingLimit;
  };
  // Two falling stacks stepped at once with the same operations as two UpdateFalling (`two` false: the first alone).
  // True when one reached its slot (where UpdateFalling steps them, it notes that itself).
  [[gnu::always_inline]] inline bool FallTwo(Mover& first, Mover& second, bool two, float dt, const Fall& fall);
  [[gnu::always_inline]] inline void UpdateFalling(ItemStack& stack, const Slot& slot, float dt);
  // Every cell of the walk follows the container's revision; worked out once per region.
  bool ReadsOnlyTrackedCells();

  // Four plain springs, a lane each: their slots' coordinates and their pictures' state as their stacks hold it
  // after the last step, and which stack and slot of _slots each is. Lanes past the list's end hold zeros.
  struct SpringBlock {
    Lanes homeX, homeY, x, y, speedX, speedY, deltaX, deltaY;
    ItemStack* stacks[4];
    std::uint32_t at[4];
  };
  // Steps the listed plain springs, four at a time, and drops those come to rest (and their marks).
  void StepPlain(Lanes dtLanes, Lanes pull, Lanes damping);
  // Lists the moving stack of the slot at `at` as a plain spring, taking its state from the stack (or takes it
  // again when listed already); Drop takes it off the list, where it is.
  void KeepPlain(std::uint32_t at);
  void DropPlain(std::uint32_t at);
  // Lists the stacks of the slots marked as springing plainly, and only those.
  void ListPlain();

  LevelModel* _levelModel = nullptr;
  app::Match3PresentationParameters* _match3PresentationParameters = nullptr;
  std::vector<Slot*> _slots;
  // The slots whose stacks moved in the last step, one bit a slot of _slots, their count, and per slot its stack
  // as it was when marked.
  std::vector<std::uint64_t> _moving;
  std::size_t _movingCount = 0;
  std::vector<Mover> _movers;
  // Among the marked slots, those whose stack springs plainly (resting, no impact energy), a bit a slot: such a
  // stack stays so until its cell changes or the motion count moves on, so these are stepped from their list
  // (_plain), without reading their state. The others are sorted stack by stack as they are met.
  std::vector<std::uint64_t> _springing;
  // The plain springs' list, _plainCount long, and per slot of _slots its place in it or -1. While not kept (a step
  // walked the stacks some other way), the list is left as it is and made again before it is next stepped.
  std::vector<SpringBlock> _plain;
  std::size_t _plainCount = 0;
  std::vector<std::int32_t> _plainOf;
  bool _plainKept = false;
  // The slots (places in _slots) whose listed springs came to rest in a step, in the order met.
  std::vector<std::uint32_t> _plainStopped;
  // Some stack was found in a slot that is not its parent, so one stack may be held by two slots: its steps must
  // then follow the order of its slots, and every marked slot is stepped in that order. Set until a step that
  // walks every slot finds none.
  bool _sharedStacks = false;
  // See TakeArrivals.
  bool _arrived = false;
  // The board revision and motion count of the last step that walked every slot; none before the first.
  struct Walk {
    std::uint64_t revision = 0;
    std::uint64_t motion = 0;
    float dt = 0.0f;
  };
  std::optional<Walk> _walked;
  std::optional<bool> _readsOnlyTrackedCells;
  // Per board cell (by coordinate), the index of its slot in _slots, or -1.
  std::vector<std::int32_t> _slotOfCell;
  // Every slot can be found by its cell.
  bool _slotsOnGrid = false;
  // Every slot's coordinate is a finite float (slots keep the coordinates the board was built with).
  bool _finiteHomes = false;
  std::int32_t _cellsWidth = 0;
  std::int32_t _cellsHeight = 0;
  std::int32_t SlotIndexOf(Int2 coord) const;
};

}  // namespace tilvane::board
