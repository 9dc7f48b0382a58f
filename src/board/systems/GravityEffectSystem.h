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
// Looking at it would find the same and do nothing.
#pragma once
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
  void Update(float dt) override;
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
  // False when the slot is dormant (see above). Taken into the walks, which look at every awake slot.
  [[gnu::always_inline]] inline bool UpdateSlot(Slot& slot);
  // The slot's stack, free to move and done falling if it fell: it moves on when it can, else it lands.
  void MoveOrLand(Slot& slot, bool falling);
  // The step's walk once it may find something to do: the generated stacks enter, then the awake slots are looked at.
  void Walk();
  // Wakes the slots whose look depends on the cells changed since the last call, and empties the list.
  void WakeChangedSlots();
  void WakeAll();
  Slot* FindDestination(Slot& slot);
  bool CanMoveDiagonally(Slot& origin, Slot* destination, const SlotSet& permanentlyBlocked) const;
  void StartMove(ItemStack& stack, Slot& origin, Slot& destination);
  void Land(ItemStack& stack, Slot& slot);
  void ResetGravityData(ItemStack& stack) const;
  bool IsValidForMoving(const Slot* slot) const;
  bool IsValidForFalling(const Slot* slot) const;
  [[gnu::always_inline]] static inline bool IsSkipped(const Slot& slot);
  // Some outgoing slot, straight or slanted, holds no stack: the only place a resting stack could move to.
  [[gnu::always_inline]] static inline bool HasOpenWayOn(const Slot& slot);
  // Every cell of the board follows the container's revision; worked out once per region.
  bool ReadsOnlyTrackedCells();

  GravitySystemHelper* _gravitySystemHelper = nullptr;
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
  // Per board cell (by coordinate), the indices into _slots of the slots that read it when looked at: the
  // slot itself and those whose ways on lead to it.
  std::vector<std::vector<std::uint32_t>> _readersOfCell;
  // Per slot of _slots, whether it is awake (not dormant); reused from step to step.
  CellMarks _awake;
  std::vector<std::uint32_t> _changedThisStep;
  bool _listed = false;
  std::int32_t _cellsWidth = 0;
  std::int32_t _cellsHeight = 0;
};

}  // namespace tilvane::board
