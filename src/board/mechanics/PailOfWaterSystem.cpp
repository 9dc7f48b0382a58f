/*
 * Board creation fills two maps, pail to its tiles and tile back to its pail, and Update empties
 * them from the frame's destroyed tiles. Each loss starts a pour animation, and the pour whose end
 * finds the pail's list empty passes the pail on to the hit system. The list of wet cells runs
 * alongside and is what the outline is rebuilt from. Initialize has to come before Update, because
 * it fetches the hit data read there.
 */
#include "board/mechanics/PailOfWaterSystem.h"

#include <algorithm>

#include "board/model/core/HitData.h"
#include "board/model/core/RegionHelper.h"
#include "board/model/core/SlotContainer.h"
#include "board/model/data/CoreGamePrefabs.h"
#include "board/model/entities/Item.h"
#include "board/model/entities/ItemStack.h"
#include "board/model/entities/Items.h"
#include "board/model/entities/Slot.h"
#include "board/model/entities/Tile.h"
#include "board/presentation/MechanicPresentation.h"
#include "board/systems/EntityCreationHandler.h"
#include "board/systems/MechanicHitActivationSystem.h"
#include "platform/core/Log.h"

namespace tilvane::board {

void PailOfWaterSystem::Inject(di::Injector& in) {
  GameplaySystem::Inject(in);
  in(_regionHelper)(_entityCreationHandler)(_mechanicHitActivationSystem)(_pailOfWaterPresentationHandler)(
      _tileBorderPresentationHandler)(_items)(_prefabs);
}

void PailOfWaterSystem::Initialize() {
  GameplaySystem::Initialize();
  _hitData = &GetFrameData<HitData>();
}

// The pails are set up first so that their water is already on the cells when the outline is
// drawn. The loop asks the cells themselves, so water that no pail laid is outlined too.
void PailOfWaterSystem::OnBoardCreationComplete() {
  GameplaySystem::OnBoardCreationComplete();
  SetUpPails();
  _tileBorderPresentationHandler->Initialize(TileType::Water, _prefabs->waterBorder);
  for (Slot* slot : SlotContainer->GetAllSlots())
    if (slot->HasTile(TileType::Water)) _tileBorderPresentationHandler->UpdateSlotAndAdjacentSlotsBorder(*slot, true);
}

std::shared_ptr<Tile> PailOfWaterSystem::LayWater(Slot& slot) {
  const TileModel* model = _items->GetTileModelByType(TileType::Water, 1, BeadColor::None);
  if (!model) {
    core::Log::Error("The catalogue has no one-layer water tile: pails lay no water");
    return nullptr;
  }
  std::shared_ptr<Tile> tile = _entityCreationHandler->CreateTile(slot, *model);
  // The search keeps a cell from being listed twice when water is laid on it again.
  if (std::find(_waterSlots.begin(), _waterSlots.end(), &slot) == _waterSlots.end()) _waterSlots.push_back(&slot);
  return tile;
}

void PailOfWaterSystem::SetUpPails() {
  for (Slot* slot : SlotContainer->GetAllSlots()) {
    if (!slot->CurrentItemStack || !slot->CurrentItemStack->HasItemOfType(ItemType::PailOfWater)) continue;
    std::shared_ptr<Item> pail;
    for (const std::shared_ptr<Item>& item : slot->CurrentItemStack->Items())
      if (item->Model() && item->Model()->itemType == ItemType::PailOfWater) pail = item;
    const Region* region = _regionHelper->GetSlotRegion(slot);
    const PailOfWaterData* record = nullptr;
    if (region)
      for (const PailOfWaterData& data : region->pailOfWatersData)
        if (data.pailCoord == slot->Coord) record = &data;
    if (!record) {
      // The level check refuses such a level; a board made without it keeps a dry pail.
      core::Log::Error("The pail of water on " + slot->Coord.ToString() + " has no pailOfWatersData record");
      continue;
    }
    // The returned tile is dropped on purpose: with no entry in the tile-to-pail map, its loss is
    // passed over in Update and does not count towards emptying the pail.
    LayWater(*slot);
    std::vector<std::shared_ptr<Tile>>& waters = _pailToWaterTiles[pail];
    for (Int2 coord : record->waterCoords) {
      // Coordinates off the board or without a cell are skipped. A record of three coordinates
      // with one off the board gives the pail two tiles, so two losses empty it.
      if (!SlotContainer->IsInRange(coord.x, coord.y) || !(*SlotContainer)[coord]) continue;
      if (std::shared_ptr<Tile> water = LayWater(*(*SlotContainer)[coord])) {
        waters.push_back(water);
        _waterTileToPailItem[water.get()] = pail;
      }
    }
  }
}

// The map is keyed by shared pointer and the caller has only a reference, hence the walk by
// address. Zero means either an emptied pail or one that was never recorded.
std::size_t PailOfWaterSystem::RemainingWater(const Item& pail) const {
  for (const auto& [item, waters] : _pailToWaterTiles)
    if (item.get() == &pail) return waters.size();
  return 0;
}

void PailOfWaterSystem::Update(float) {
  _tileBorderPresentationHandler->Clear();
  _destroyedWaters.clear();
  for (const std::shared_ptr<Tile>& tile : _hitData->DestroyedTiles) {
    if (!tile || !tile->Model() || tile->Model()->tileType != TileType::Water) continue;
    auto owner = _waterTileToPailItem.find(tile.get());
    if (owner == _waterTileToPailItem.end()) continue;
    // This must be a copy: the map entry it comes from is erased below, and the callback keeps the
    // pail alive until the pour ends.
    const std::shared_ptr<Item> pail = owner->second;
    auto waters = _pailToWaterTiles.find(pail);
    if (waters == _pailToWaterTiles.end() || waters->second.empty()) continue;
    _destroyedWaters.push_back(tile);
    if (Slot* slot = tile->Parent()) std::erase(_waterSlots, slot);
    _waterTileToPailItem.erase(owner);
    // The tile leaves the list before the animation starts, so the callback sees the lowered count
    // even if it runs at once.
    std::erase(waters->second, tile);
    _pailOfWaterPresentationHandler->PlayHitAnimation(*pail, [this, pail] { OnPourEnded(pail); });
  }
  if (!_destroyedWaters.empty()) _tileBorderPresentationHandler->SetupAllBorders(_waterSlots);
}

// If a pail's last two tiles go in one frame and both pours end later, the first callback finds
// the list empty, erases the entry and hits the pail; the second finds no entry and returns.
void PailOfWaterSystem::OnPourEnded(const std::shared_ptr<Item>& pail) {
  auto waters = _pailToWaterTiles.find(pail);
  if (waters == _pailToWaterTiles.end() || !waters->second.empty()) return;
  _pailToWaterTiles.erase(waters);
  ItemStack* stack = pail->Parent();
  if (!stack) return;
  // The cell is fetched before the stack is hit, so the delayed hit does not depend on what the
  // first one does to the stack.
  Slot* slot = stack->ParentSlot();
  _mechanicHitActivationSystem->ActiveItemStackHit(stack->shared_from_this());
  if (slot) _mechanicHitActivationSystem->ActiveDelayedSlotHit(slot, SlotHitDelay);
}

}  // namespace tilvane::board
