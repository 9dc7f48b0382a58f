// The logical moves of gravity: every stack whose slot's outgoing neighbour is free moves there, one slot per step,
// straight along the slot's gravity or, where nothing can arrive from straight above, diagonally; stacks a generator
// made this step fall into their generator slot from just upstream. A move re-parents the stack at once and locks it
// with cause Gravity; ItemPositionSystem then draws the fall. Owned and driven by GravitySystem; never registered
// with the scheduler.
//
// Where two stacks could take one empty slot, the one whose slot comes first in the slot list takes it; a stack
// never moves twice in one step. While the board is being force-stabilised no move starts.
//
// A step in which nothing fell, landed or started to move is not walked again while the board revision, the
// force-stabilising flag and the walls stay as they were and no stack was generated: the walk would read the
// same cells and again do nothing.
//
// Within a walk, a slot is passed over while it is dormant: when last looked at it held no stack, or a resting
// stack with no way on, or one gravity leaves alone (locked otherwise, or not moved by gravity), and neither it
// nor a slot it leads to has changed since (the board's list of changed cells says so; see BoardRevision).
// Looking at it would find the same and do nothing. A slot whose falling stack is still on its way is passed over
// in the same way until the picture arrives (the position step raises the stack's HasReachedTarget), unless its
// cell changes first. A resting stack that found nowhere to go sleeps too, until a cell its search read changes:
// besides those above, the cells of the straight flows into its slanted outgoing slots and the slot its
// outgoing side faces. A search decides the flow of the cells it walks for the rest of the step; a sleeping
// slot passed over in a walk hands those decisions on before one of its cells changes, so that later searches in
// the step read what they would have read.
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "board/model/core/GameplaySystem.h"
#include "board/model/core/SlotSet.h"
#include "board/model/data/Side.h"
#include "board/systems/CellMarks.h"
#include "platform/engine/Math.h"

namespace tilvane::app {
struct Match3PresentationParameters;
}

namespace tilvane::board {

class IGravityPresentationHandler;

class BoardBlockageManager;
class GravityStraightFlowCalculator;
class GravitySystemHelper;
class ItemGenerationData;
class ItemStack;
class LevelModel;
class SessionGravityData;
class SessionStabilityData;
struct LayoutsConfig;

class GravityEffectSystem : public GameplaySystem {
 public:
  void Inject(di::Injector& in);

  void Initialize() override;
  void OnRegionChange(const Region* region) override;
  void Update(float dt) override { Update(dt, true); }
  // fallsArrived: whether a falling stack may have reached its slot since the last step (see
  // ItemPositionSystem::TakeArrivals); when not, the stacks on their way are not looked at.
  void Update(float dt, bool fallsArrived);
  GameplaySystemTag GetSystemTag() override { return GameplaySystemTag::SubSystem; }

  // After a wall next to the slot went: its links are worked out again with the current walls. None does nothing.
  void UpdatePhysicBlockageFor(Slot* slot);
  // The slot holds no stack and its straight outgoing slot can be fallen into.
  bool CalculateCanTileStackFallThrough(const Slot& slot) const;
  // One slot size towards a straight side; any other side logs an error and gives (0, 0).
  engine::Vector2 GetSlotPositionOffset(Side side) const;

  const std::vector<Slot*>& GravitySlots() const { return _slots; }

  // The cells (as the board lists them, see BoardRevision) changed since the previous step's walk ended, when
  // this step's walk took the board's list; none when it did not (every slot was looked at, or none).
  const std::vector<std::uint32_t>* CellsChangedSinceLastStep() const { return _listed ? &_changedThisStep : nullptr; }

 private:
  void SetupDirectionalArrays();
  void SetupBlockages();
  void SetupBlockageFor(Slot& slot);
  // What a look at a slot found: it stays awake, or it is dormant (see above), or its stack is on its way.
  enum class Look : std::uint8_t { Awake, Dormant, InFlight, Stuck };
  // Taken into the walks, which look at every awake slot; `at` is the slot's place in _slots.
  [[gnu::always_inline]] inline Look UpdateSlot(Slot& slot, std::uint32_t at);
  // The slot's stack, free to move and done falling if it fell: it moves on when it can, else it lands. False
  // when a resting stack found nowhere to go.
  bool MoveOrLand(Slot& slot, std::uint32_t at, bool falling);
  // The step's walk once it may find something to do: the generated stacks enter, then the awake slots are looked at.
  void Walk();
  // Wakes the slots whose look depends on the cells listed by the board since the last call, and starts a new
  // listing. The slots before `passed` in _slots have had their turn in this step's walk.
  void WakeChangedSlots(std::size_t passed);
  template <std::size_t Words>
  void WakeCells(const std::vector<std::uint32_t>& list, std::size_t passed);
  // Hands on the decisions of the stuck slots among `slots` (a word of _slots' marks) that have had their turn.
  void WakeStuck(std::size_t word, std::uint64_t slots, std::size_t passed);
  // Lets the slot of _slots whose stack found nowhere to go sleep, when its search can be followed: false when
  // it must be looked at again.
  bool SleepStuck(std::size_t at);
  // The board cell a slot is watched by (see _watchers), or -1 off the grid.
  std::int64_t CellOf(const Slot* slot) const;
  void WakeAll();
  // Which way on the slot's stack can move: 0 straight, 1 primary slanted, 2 secondary slanted; -1 none.
  int FindDestination(Slot& slot, std::uint32_t at);
  bool CanMoveDiagonally(Slot& origin, Slot* destination) const;
  // `direction`: the straight side from origin to destination, Null when they are not straight neighbours.
  void StartMove(ItemStack& stack, Slot& origin, Slot& destination, Side direction);
  void Land(ItemStack& stack, Slot& slot);
  void ResetGravityData(ItemStack& stack) const;
  bool IsValidForMoving(const Slot* slot) const;
  bool IsValidForFalling(const Slot* slot) const;
  [[gnu::always_inline]] static inline bool IsSkipped(const Slot& slot);
  // Some outgoing slot, straight or slanted, holds no stack: the only place a resting stack could move to.
  [[gnu::always_inline]] static inline bool HasOpenWayOn(const Slot& slot);
  // Every cell of the board follows the container's revision; worked out once per region.
  bool ReadsOnlyTrackedCells();
  // Reads the level's closed cells and sides into _closedWays.
  void ReadClosedWays();

  GravitySystemHelper* _gravitySystemHelper = nullptr;
  GravityStraightFlowCalculator* _flowCalculator = nullptr;
  BoardBlockageManager* _boardBlockageManager = nullptr;
  LevelModel* _levelModel = nullptr;
  LayoutsConfig* _layoutsConfig = nullptr;
  app::Match3PresentationParameters* _match3PresentationParameters = nullptr;
  IGravityPresentationHandler* _gravityPresentationHandler = nullptr;
  SessionGravityData* _sessionGravityData = nullptr;
  SessionStabilityData* _sessionStabilityData = nullptr;
  ItemGenerationData* _itemGenerationData = nullptr;
  // The whole board with full-board gravity, else the current region.
  std::vector<Slot*> _slots;
  // What the last step that did nothing saw; none once anything may have changed.
  struct IdleStep {
    std::uint64_t revision = 0;
    bool forceStabilizing = false;
  };
  std::optional<IdleStep> _idleStep;
  // Something fell, landed or started to move in this step.
  bool _moved = false;
  std::optional<bool> _readsOnlyTrackedCells;
  // Per board cell (by coordinate), a mask of the slots of _slots that read it when looked at: the slot itself
  // and those whose ways on lead to it; _maskWords words of 64 slots each.
  std::vector<std::uint64_t> _readersOfCell;
  std::size_t _maskWords = 0;
  // Per slot of _slots, whether it is awake (not dormant); reused from step to step.
  CellMarks _awake;
  // Per slot of _slots, whether its stack was falling on its way when last looked at; and those slots, with
  // some whose mark has since gone (dropped when the list is next read).
  CellMarks _inFlight;
  std::vector<std::uint32_t> _inFlightList;
  // A falling stack may have reached its slot since the stacks on their way were last looked at.
  bool _arrivalsPending = true;
  // Per slot of _slots, which of its ways on the level keeps closed: nothing falls into its straight outgoing
  // slot, or it may not slide to its primary or secondary slanted one (see SessionGravityData).
  enum ClosedWay : std::uint8_t { StraightClosed = 1, PrimaryClosed = 2, SecondaryClosed = 4 };
  std::vector<std::uint8_t> _closedWays;
  // Per slot of _slots, the straight side to each of its ways on (straight, primary, secondary slanted), Null
  // where that slot is no straight neighbour.
  std::vector<std::array<Side, 3>> _wayDirections;
  // Per slot of _slots, whether it sleeps after finding nowhere to go, and the cells its flow searches decided.
  CellMarks _stuck;
  std::vector<std::vector<Slot*>> _stuckDecided;
  // Per board cell, a mask of the stuck slots that read it (as _readersOfCell); emptied when the cell changes.
  std::vector<std::uint64_t> _watchers;
  // Kept to trace flows without allocating.
  std::vector<Slot*> _traced;
  std::vector<std::uint32_t> _changedThisStep;
  // How much of the board's list of changed cells this step's walk has read.
  std::size_t _changedRead = 0;
  bool _listed = false;
  // The time of this step's landings, read at the first.
  std::optional<std::int64_t> _landedAt;
  std::int32_t _cellsWidth = 0;
  std::int32_t _cellsHeight = 0;
};

}  // namespace tilvane::board
