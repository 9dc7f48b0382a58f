/*
 * Tracks the cells that hold oil, spreads oil to one more cell after a move that touched none, and
 * keeps the oil borders up to date. OilSlotSet holds the known cells in a stable order and is fed
 * by region changes, created tiles and spreading. Update ties the rest together: a user action
 * opens a wait, oil created or destroyed marks the move as having touched oil, and the settled
 * board closes the wait with or without a spread. Borders are redrawn at the end of a frame that
 * changed the oil.
 */
#include "board/mechanics/OilSystem.h"

#include "board/model/core/BoardStabilityHandler.h"
#include "board/model/core/CreatedObjectsData.h"
#include "board/model/core/HitData.h"
#include "board/model/core/SlotContainer.h"
#include "board/model/core/UserActionData.h"
#include "board/model/data/CoreGamePrefabs.h"
#include "board/model/entities/ItemStack.h"
#include "board/model/entities/Items.h"
#include "board/model/entities/Slot.h"
#include "board/model/entities/Tile.h"
#include "board/systems/EntityCreationHandler.h"
#include "platform/core/Log.h"

namespace tilvane::board {

namespace {
// The order matters: SpreadOnce takes the first neighbour that can hold oil, so the right one wins
// over the top one.
constexpr Int2 SpreadOffsets[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};  // Right, Top, Left, Bottom

bool IsOil(const std::shared_ptr<Tile>& tile) {
  return tile && tile->Model() && tile->Model()->tileType == TileType::Oil;
}
}  // namespace

bool OilSlotSet::Insert(Slot* slot) {
  if (!slot || _index.contains(slot)) return false;
  std::size_t at = _entries.size();
  // A freed place is reused before the list grows, so the order is that of places, not of
  // insertion. After adding A, B and C, erasing B and adding D, the order is A, D, C.
  if (!_free.empty()) {
    at = _free.back();
    _free.pop_back();
    _entries[at] = slot;
  } else {
    _entries.push_back(slot);
  }
  _index.emplace(slot, at);
  return true;
}

bool OilSlotSet::Erase(Slot* slot) {
  auto it = _index.find(slot);
  if (it == _index.end()) return false;
  // The place is emptied rather than removed, because closing the gap would shift the entries
  // behind it and break the positions stored in the index.
  _entries[it->second] = nullptr;
  _free.push_back(it->second);
  _index.erase(it);
  return true;
}

std::vector<Slot*> OilSlotSet::Ordered() const {
  std::vector<Slot*> ordered;
  ordered.reserve(_index.size());
  ForEach([&](Slot* slot) { ordered.push_back(slot); });
  return ordered;
}

void OilSystem::Inject(di::Injector& in) {
  GameplaySystem::Inject(in);
  in(_entityCreationHandler)(_tileBorderPresentationHandler)(_boardStabilityHandler)(_prefabs)(_items);
}

void OilSystem::Initialize() {
  GameplaySystem::Initialize();
  _hitData = &GetFrameData<HitData>();
  _userActionData = &GetFrameData<UserActionData>();
  _createdObjectsData = &GetFrameData<CreatedObjectsData>();
  _addedOils.reserve(16);
  _removedOils.reserve(16);
  _borderSlots.reserve(64);
}

void OilSystem::OnBoardCreationComplete() {
  GameplaySystem::OnBoardCreationComplete();
  _tileBorderPresentationHandler->Initialize(TileType::Oil, _prefabs->oilBorder);
  // Covers the oil of the whole board, while the set of known cells is filled region by region.
  for (Slot* slot : SlotContainer->GetAllSlots())
    if (slot->HasTile(TileType::Oil)) _tileBorderPresentationHandler->UpdateSlotAndAdjacentSlotsBorder(*slot, true);
}

void OilSystem::OnRegionChange(const Region* region) {
  GameplaySystem::OnRegionChange(region);
  // Oil of earlier regions stays known.
  for (Slot* slot : *Slots)
    if (slot->HasTile(TileType::Oil)) _oilSlots.Insert(slot);
}

bool OilSystem::CanSpreadOilOnSlot(const Slot& slot) {
  const auto& stack = slot.CurrentItemStack;
  // Applied to the source as well as the target: oil under a piece that blocks it neither spreads
  // nor is spread onto.
  return !stack || (!stack->BlockHitPropagationToSlot() && stack->CanSpreadOil());
}

bool OilSystem::IsSpreadTarget(const Slot* slot) const {
  return slot && !slot->HasTile(TileType::Oil) && SlotContainer->IsInRegionRange(slot) && CanSpreadOilOnSlot(*slot);
}

void OilSystem::SpreadOnce() {
  Slot* target = nullptr;
  _oilSlots.ForEach([&](Slot* oil) {
    // The walk has no early exit, so once a target is found the remaining cells return here.
    if (target || !CanSpreadOilOnSlot(*oil)) return;
    for (Int2 offset : SpreadOffsets) {
      Slot* neighbour = (*SlotContainer)[{oil->Coord.x + offset.x, oil->Coord.y + offset.y}];
      if (IsSpreadTarget(neighbour)) {
        target = neighbour;
        return;
      }
    }
  });
  // Oil with no free neighbour in the region leaves the board as it is.
  if (!target) return;
  const TileModel* model = _items->GetTileModelByType(TileType::Oil, 1, BeadColor::None);
  if (!model) {
    core::Log::Error("The catalogue has no one-layer oil tile: oil does not spread");
    return;
  }
  _entityCreationHandler->CreateTile(*target, *model);
  // Done after the walk has ended, so the set does not change while it is being read.
  _oilSlots.Insert(target);
  _addedOils.push_back(target);
}

void OilSystem::Update(float) {
  _addedOils.clear();
  _removedOils.clear();
  _tileBorderPresentationHandler->Clear();

  for (const std::shared_ptr<Tile>& tile : _createdObjectsData->Tiles) {
    if (!IsOil(tile) || !tile->Parent()) continue;
    _oilSlots.Insert(tile->Parent());
    _addedOils.push_back(tile->Parent());
    // New oil, such as a jar's, counts like a hit, so a move that brings it does not spread as
    // well.
    _hasHitOil = true;
  }
  // Stands between the created and the destroyed tiles on purpose: oil created this frame still
  // counts for the earlier move, and oil destroyed this frame counts for the new one, after the
  // flag has been reset.
  if (_userActionData->IsAnyActionDoneByUser()) {
    if (!_waitingForOilHit)
      _waitingForOilHit = true;
    else if (!_hasHitOil)
      SpreadOnce();  // a new move before the board settled: the earlier move spreads now
    _hasHitOil = false;
  }
  for (const std::shared_ptr<Tile>& tile : _hitData->DestroyedTiles) {
    if (!IsOil(tile)) continue;
    // Set even when the tile has no parent slot, in which case there is no cell to forget.
    _hasHitOil = true;
    if (Slot* slot = tile->Parent()) {
      _oilSlots.Erase(slot);
      _removedOils.push_back(slot);
    }
  }
  // A move that destroys or creates no oil spreads one cell when the board settles. Clearing the
  // wait keeps the following settled frames from spreading again.
  if (_waitingForOilHit && _boardStabilityHandler->IsInStableWaitingState()) {
    if (!_hasHitOil) SpreadOnce();
    _waitingForOilHit = false;
    _hasHitOil = false;
  }
  if (!_addedOils.empty() || !_removedOils.empty()) {
    _borderSlots.clear();
    // The handler gets every known oil cell, not just the changed ones, since a border depends on
    // the neighbours too.
    _oilSlots.ForEach([&](Slot* slot) { _borderSlots.push_back(slot); });
    _tileBorderPresentationHandler->SetupAllBorders(_borderSlots);
  }
}

}  // namespace tilvane::board
