// Works out for each cell whether new items can still reach it by falling straight down its gravity line
// (from a generator, through exit portals to their entrances and across empty fall-through cells), or
// whether the line is blocked. Gravity lets items slide in sideways only where the straight flow is stopped.
//
// Statuses are worked out lazily and memoised: each cell is decided at most once between two Clear() calls
// (the gravity system clears at the start of its step), and a chain's cells share the answer. The walk is a
// loop, not a recursion, and follows at most MaxFlowChainLength cells: a longer or circular chain (only
// possible through portal links) is logged and left Undetermined for the step, which counts as not stopped.
#pragma once
#include <cstdint>
#include <vector>

#include "board/model/data/Event.h"
#include "board/model/data/SlotEnums.h"
#include "platform/di/Injector.h"
#include "platform/di/Lifecycle.h"

namespace tilvane::board {

class GravitySystemHelper;
class LevelModel;
class SessionDataContainer;
class SessionGravityData;
class Slot;
class SlotContainer;

class GravityStraightFlowCalculator : public di::IInitializable {
 public:
  static constexpr std::int32_t MaxFlowChainLength = 500;

  void Inject(di::Injector& in);
  // Follows the region changes: Setup runs before the first gravity step of every region.
  void Initialize() override;

  // The cells worked on (the whole board with full-board gravity, else the region), and their incoming links.
  void Setup();
  void SetupDownwardAvailabilityGrid();
  // Every cell worked on becomes Undetermined.
  void Clear();
  [[nodiscard]] bool IsStraightFlowStoppedFor(Slot* slot);
  void DetermineFlowValueFor(Slot* slot, std::int32_t counter);
  // What a walk from the cell would decide on the board as it is now, leaving every cell's status as it is:
  // `walked` gets the cells it would decide, then `last` is the cell above them whose contents decided it (none
  // when a generator or the end of the chain did). Undetermined for a chain too long to follow.
  [[nodiscard]] FlowStatus TraceFlowFor(Slot* slot, std::vector<Slot*>& walked, Slot*& last) const;
  // An undetermined cell takes the status as a walk would give it; a decided cell keeps its own.
  void Decide(Slot* slot, FlowStatus status);

 private:
  GravitySystemHelper* _gravitySystemHelper = nullptr;
  SlotContainer* _slotContainer = nullptr;
  LevelModel* _levelModel = nullptr;
  SessionDataContainer* _sessionDataContainer = nullptr;
  SessionGravityData* _sessionGravityData = nullptr;
  std::vector<Slot*> _slots;
  // The cells of the chain being walked, kept to avoid allocating in the gravity step.
  std::vector<Slot*> _chain;
  // Some cell was decided since the last Clear.
  bool _decidedSinceClear = false;
  // The cells worked on that were decided since the last Clear, for Clear to reset; kept only while every cell
  // worked on lies on the board's grid (else Clear resets them all).
  std::vector<Slot*> _decided;
  // Per board cell (by coordinate), whether its slot is one worked on; empty when some slot lies off the grid.
  std::vector<std::uint8_t> _worksOnCell;
  std::int32_t _cellsWidth = 0;
  std::int32_t _cellsHeight = 0;
  bool WorksOn(const Slot* slot) const;
  // One cell of a walk: its status when the cell decides the walk, else Undetermined with `next` the cell
  // above to walk on to.
  FlowStatus StepFrom(Slot* current, Slot*& next) const;
  Subscription _regionChanged;
};

}  // namespace tilvane::board
