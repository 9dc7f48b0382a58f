/*
 * Decides after each move whether cotton candy spreads, and where. Update arms a wait on a move,
 * notes hits until the board is stable, then calls Spread if there were none. Spread gets a cell
 * from ChooseSlotToSpread and has the helper create the piece. The derived class supplies the kind
 * and the set of occupied cells; this class takes cells out of that set when their piece is
 * destroyed.
 */
#include "board/mechanics/CottonCandyBaseSystem.h"

#include <algorithm>

#include "board/mechanics/CottonCandySystemHelper.h"
#include "board/model/core/BoardStabilityHandler.h"
#include "board/model/core/HitData.h"
#include "board/model/core/HitRecords.h"
#include "board/model/core/SlotContainer.h"
#include "board/model/core/UserActionData.h"
#include "board/model/entities/Item.h"
#include "board/model/entities/ItemStack.h"
#include "board/model/entities/Slot.h"
#include "platform/core/Random.h"

namespace tilvane::board {

namespace {
// The order matters: within one source cell, the first coverable neighbour in this order wins.
constexpr Int2 SpreadOffsets[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};  // Right, Top, Left, Bottom
}

void CottonCandyBaseSystem::Inject(di::Injector& in) {
  GameplaySystem::Inject(in);
  in(_cottonCandySystemHelper)(_boardStabilityHandler);
}

void CottonCandyBaseSystem::Initialize() {
  GameplaySystem::Initialize();
  _hitData = &GetFrameData<HitData>();
  _userActionData = &GetFrameData<UserActionData>();
}

void CottonCandyBaseSystem::OnRegionChange(const Region* region) {
  GameplaySystem::OnRegionChange(region);
  const ItemType type = GetItemType();
  for (Slot* slot : *Slots) {
    if (!slot->CurrentItemStack) continue;
    if (slot->CurrentItemStack->HasItemOfType(type)) GetCottonCandies().insert(slot);
    // Makers are gathered for the CottonCandy kind alone, so a system of another kind grows only
    // from its own pieces.
    if (type != ItemType::CottonCandy) continue;
    if (Item* maker = slot->CurrentItemStack->GetItem(ItemType::CottonCandyMaker)) {
      std::shared_ptr<Item> shared = maker->shared_from_this();
      // Nothing is cleared on a region change, so a maker met again must not be added twice; a
      // duplicate would also double its entries in the random choice.
      if (std::find(_cottonCandyMakers.begin(), _cottonCandyMakers.end(), shared) == _cottonCandyMakers.end())
        _cottonCandyMakers.push_back(shared);
    }
  }
}

void CottonCandyBaseSystem::Update(float) {
  if (_userActionData->IsAnyActionDoneByUser()) {
    // Reset before the hits are read, so that a hit arriving in the same step as the move still
    // prevents the spread.
    _waitingForCottonCandyHit = true;
    _hasHitCottonCandy = false;
  }
  const ItemType type = GetItemType();
  for (const std::shared_ptr<ItemHitData>& hit : _hitData->ItemsStartedBeingHit) {
    if (!hit || !hit->Item || !hit->Item->Model()) continue;
    const ItemType hitType = hit->Item->Model()->itemType;
    if (hitType == type) {
      _hasHitCottonCandy = true;
      // A piece that keeps a layer after the hit stays a source; only at zero is its cell taken
      // out of the set.
      if (hit->Item->Layer() <= 0)
        if (ItemStack* stack = hit->Item->Parent(); stack && stack->ParentSlot())
          GetCottonCandies().erase(stack->ParentSlot());
    } else if (hitType == ItemType::CottonCandyMaker || hitType == ItemType::CottonCandyCone) {
      _hasHitCottonCandy = true;
    }
  }
  if (_waitingForCottonCandyHit && _boardStabilityHandler->IsInStableWaitingState()) {
    if (!_hasHitCottonCandy) Spread();
    _waitingForCottonCandyHit = false;
    _hasHitCottonCandy = false;
  }
}

void CottonCandyBaseSystem::Spread() {
  // Runs before the choice is made, so whatever it changes on the board is seen by the search, and
  // it runs even when no cell is found afterwards.
  CustomSpreadCottonCandy();
  const Candidate chosen = ChooseSlotToSpread();
  if (!chosen.slot) return;
  _cottonCandySystemHelper->CreateCottonCandy(*chosen.slot, GetItemType());
  if (chosen.maker) CottonCandySystemHelper::PlayMakerActionAnimation(*chosen.maker);
}

CottonCandyBaseSystem::Candidate CottonCandyBaseSystem::ChooseSlotToSpread() {
  const ItemType type = GetItemType();
  _forced.clear();
  _empty.clear();
  // Returns a coverable neighbour at once; an empty result means none was found, and the weaker
  // candidates have been collected in the two lists on the way.
  auto look = [&](Slot* from, Item* maker) -> Candidate {
    for (Int2 offset : SpreadOffsets) {
      Slot* neighbour = (*SlotContainer)[{from->Coord.x + offset.x, from->Coord.y + offset.y}];
      if (!neighbour || !SlotContainer->IsInRegionRange(neighbour)) continue;
      if (_cottonCandySystemHelper->IsValidSlotForCottonCandyCoverage(*neighbour, type)) return {neighbour, maker};
      // A cell is listed once per source touching it. With pieces at (0,0) and (2,0), cell (1,0)
      // enters twice; beside one other entry it is picked two times in three.
      if (_cottonCandySystemHelper->IsValidSlotForForceCottonCandyCoverage(*neighbour, type))
        _forced.push_back({neighbour, maker});
      if (neighbour->IsEmpty()) _empty.push_back({neighbour, maker});
    }
    return {};
  };
  for (Slot* slot : GetCottonCandies())
    if (Candidate found = look(slot, nullptr); found.slot) return found;
  // Makers are asked only when no piece has a coverable neighbour, but their weaker candidates
  // join the same lists.
  for (const std::shared_ptr<Item>& maker : _cottonCandyMakers) {
    ItemStack* stack = maker->Parent();
    if (!stack || !stack->ParentSlot()) continue;
    if (Candidate found = look(stack->ParentSlot(), maker.get()); found.slot) return found;
  }
  const auto pick = [](const std::vector<Candidate>& list) {
    return list[static_cast<std::size_t>(core::Random::Range(0, static_cast<int>(list.size())))];
  };
  // The emptiness checks guard pick, which would index into an empty list otherwise.
  if (!_forced.empty()) return pick(_forced);
  if (!_empty.empty()) return pick(_empty);
  return {};
}

}  // namespace tilvane::board
