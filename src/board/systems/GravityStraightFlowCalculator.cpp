/*
 * Decides, for a slot, whether anything can still arrive along its straight incoming line, by
 * walking upstream from cell to cell until one of them settles the answer. A region change
 * rebuilds the slot list, the upstream links and the grid of cells worked on. Answers are kept in
 * each slot's FlowStatus, so a later query stops at the first decided cell, and they hold until
 * Clear puts them back to Undetermined. TraceFlowFor applies the same step rule without reading or
 * writing FlowStatus, and Decide lets a caller store such an answer afterwards.
 */
#include "board/systems/GravityStraightFlowCalculator.h"

#include <exception>
#include <string>

#include "app/services/LogHelper.h"
#include "board/model/core/GameplayEventsData.h"
#include "board/model/core/SessionDataContainer.h"
#include "board/model/core/SessionGravityData.h"
#include "board/model/core/SlotContainer.h"
#include "board/model/data/LevelModel.h"
#include "board/systems/GravitySystemHelper.h"

namespace tilvane::board {

void GravityStraightFlowCalculator::Inject(di::Injector& in) {
  in(_gravitySystemHelper)(_slotContainer)(_levelModel)(_sessionDataContainer);
}

void GravityStraightFlowCalculator::Initialize() {
  _chain.reserve(MaxFlowChainLength + 1);
  _regionChanged = _sessionDataContainer->GetData<GameplayEventsData>().OnRegionChange.Subscribe(
      [this](const Region*) { Setup(); });
}

void GravityStraightFlowCalculator::Setup() {
  _slots = _levelModel->hasFullBoardGravity ? _slotContainer->GetAllSlots() : _slotContainer->GetCurrentRegionSlots();
  _sessionGravityData = &_sessionDataContainer->GetData<SessionGravityData>();
  _decided.clear();
  _decided.reserve(_slots.size());
  _cellsWidth = _slotContainer->width;
  _cellsHeight = _slotContainer->height;
  // Row-major, one entry per board cell: at width 9, coordinate (4, 2) is entry 2 * 9 + 4 = 22.
  // One slot off the grid empties the whole vector, and Clear then resets every slot instead of
  // using _decided.
  _worksOnCell.assign(static_cast<std::size_t>(_cellsWidth) * static_cast<std::size_t>(_cellsHeight), 0);
  for (const Slot* slot : _slots) {
    const Int2 coord = slot->Coord;
    if (coord.x < 0 || coord.y < 0 || coord.x >= _cellsWidth || coord.y >= _cellsHeight) {
      _worksOnCell.clear();
      break;
    }
    _worksOnCell[static_cast<std::size_t>(coord.y) * static_cast<std::size_t>(_cellsWidth) +
                 static_cast<std::size_t>(coord.x)] = 1;
  }
  SetupDownwardAvailabilityGrid();
}

// The index is only valid while _worksOnCell is filled, so callers test for empty first. A walk
// may pass through cells that are not in _slots; those are not recorded in _decided.
bool GravityStraightFlowCalculator::WorksOn(const Slot* slot) const {
  const Int2 coord = slot->Coord;
  return coord.x >= 0 && coord.y >= 0 && coord.x < _cellsWidth && coord.y < _cellsHeight &&
         _worksOnCell[static_cast<std::size_t>(coord.y) * static_cast<std::size_t>(_cellsWidth) +
                      static_cast<std::size_t>(coord.x)] != 0;
}

void GravityStraightFlowCalculator::SetupDownwardAvailabilityGrid() {
  for (Slot* slot : _slots) {
    try {
      Slot* incoming = nullptr;
      // An exit portal replaces the neighbour as the upstream cell, so a straight line may jump
      // across the board.
      if (const SlotAttachmentModel* portal = slot->GetAttachmentModel(SlotAttachmentType::ExitPortal))
        incoming = (*_slotContainer)[portal->coord];
      else
        slot->AdjacentSlots.TryGetValue(slot->IncomingGravityDirection, incoming);
      slot->StraightIncomingSlot = incoming;
      slot->FlowStatus = FlowStatus::Undetermined;
    } catch (const std::exception& e) {
      // The cell keeps its previous link and status.
      app::LogHelper::WriteError("[GravityStraightFlowCalculator]: " + slot->Coord.ToString() + ": " + e.what());
    }
  }
}

void GravityStraightFlowCalculator::Clear() {
  // A step that decided no cell (every step of a board at rest) left every cell Undetermined.
  if (!_decidedSinceClear) return;
  _decidedSinceClear = false;
  // Only the walk decides cells: those of them worked on are the ones a reset of every cell would change.
  if (!_worksOnCell.empty()) {
    for (Slot* slot : _decided) slot->FlowStatus = FlowStatus::Undetermined;
    _decided.clear();
    return;
  }
  for (Slot* slot : _slots) slot->FlowStatus = FlowStatus::Undetermined;
}

// A null slot, or a walk that ends undecided, counts as not stopped.
bool GravityStraightFlowCalculator::IsStraightFlowStoppedFor(Slot* slot) {
  DetermineFlowValueFor(slot, 0);
  return slot && slot->FlowStatus == FlowStatus::Blocked;
}

// For example, with A empty, B empty above it and a stack that does not block flow in C above B,
// the walk collects A and B, C gives HasFlow, and both A and B take it. C itself stays
// Undetermined.
void GravityStraightFlowCalculator::DetermineFlowValueFor(Slot* slot, std::int32_t counter) {
  // Walks up the chain of empty fall-through cells until a cell decides; every cell walked then takes its
  // answer. A cell already decided in this step ends the walk with its own status.
  _chain.clear();
  FlowStatus status = FlowStatus::Undetermined;
  for (Slot* current = slot;;) {
    // Links that form a loop would never reach a deciding cell; the limit ends the walk and leaves
    // its cells Undetermined.
    if (++counter > MaxFlowChainLength) {
      app::LogHelper::WriteError("Stack overflow detected in level " + std::to_string(_levelModel->levelNumber));
      return;
    }
    if (!current) break;
    if (current->FlowStatus != FlowStatus::Undetermined) {
      status = current->FlowStatus;
      break;
    }
    _chain.push_back(current);
    Slot* next = nullptr;
    status = StepFrom(current, next);
    if (status != FlowStatus::Undetermined) break;
    current = next;
  }
  if (status == FlowStatus::Undetermined) return;
  _decidedSinceClear = _decidedSinceClear || !_chain.empty();
  for (Slot* walked : _chain) {
    walked->FlowStatus = status;
    if (!_worksOnCell.empty() && WorksOn(walked)) _decided.push_back(walked);
  }
}

// Undetermined means "go on to next", which is then never null. With a decided status, next is the
// upstream cell whose contents were read, or null when the current cell settled it alone.
FlowStatus GravityStraightFlowCalculator::StepFrom(Slot* current, Slot*& next) const {
  // Tested before the generator, so a slot listed here is Blocked even if it has one.
  if (_sessionGravityData && !_sessionGravityData->IncomingBlockedSlots.empty() &&
      _sessionGravityData->IncomingBlockedSlots.contains(current))
    return FlowStatus::Blocked;
  if (current->HasAttachment(SlotAttachmentType::Generator)) return FlowStatus::HasFlow;
  Slot* incoming = current->StraightIncomingSlot;
  if (!incoming) return FlowStatus::Blocked;
  if (_gravitySystemHelper->CanTileFallThrough(incoming)) {
    next = incoming;
    return FlowStatus::Undetermined;
  }
  // Contents that will move down keep the line flowing; contents that stay block it.
  next = incoming;
  return _gravitySystemHelper->DoesBlockFlow(incoming) ? FlowStatus::Blocked : FlowStatus::HasFlow;
}

FlowStatus GravityStraightFlowCalculator::TraceFlowFor(Slot* slot, std::vector<Slot*>& walked, Slot*& last) const {
  walked.clear();
  last = nullptr;
  std::int32_t counter = 0;
  for (Slot* current = slot; current;) {
    if (++counter > MaxFlowChainLength) return FlowStatus::Undetermined;
    walked.push_back(current);
    Slot* next = nullptr;
    const FlowStatus status = StepFrom(current, next);
    if (status != FlowStatus::Undetermined) {
      // The deciding cell is not in walked, yet the answer depends on it, so it is handed out
      // separately.
      last = next;
      return status;
    }
    current = next;
  }
  return FlowStatus::Undetermined;
}

void GravityStraightFlowCalculator::Decide(Slot* slot, FlowStatus status) {
  // The first decision stands until Clear, which also keeps a slot from entering _decided twice.
  if (!slot || slot->FlowStatus != FlowStatus::Undetermined || status == FlowStatus::Undetermined) return;
  slot->FlowStatus = status;
  _decidedSinceClear = true;
  if (!_worksOnCell.empty() && WorksOn(slot)) _decided.push_back(slot);
}

}  // namespace tilvane::board
