#include "board/mechanics/CarpetSystem.h"

#include <algorithm>

#include "board/model/core/HitData.h"
#include "board/model/core/HitRecords.h"
#include "board/model/core/SlotContainer.h"
#include "board/model/data/CoreGamePrefabs.h"
#include "board/model/entities/Item.h"
#include "board/model/entities/Items.h"
#include "board/model/entities/ItemStack.h"
#include "board/model/entities/Slot.h"
#include "board/model/entities/Tile.h"
#include "board/systems/EntityCreationHandler.h"

namespace tilvane::board {

namespace {

bool HasCarpet(const Slot* slot) { return slot && slot->GetTile(TileType::Carpet); }

}  // namespace

void CarpetSystem::Inject(di::Injector& in) {
  GameplaySystem::Inject(in);
  in(_tileBorderPresentationHandler)(_entityCreationHandler)(_items)(_prefabs);
}

void CarpetSystem::Initialize() {
  GameplaySystem::Initialize();
  _hitData = &GetFrameData<HitData>();
}

void CarpetSystem::OnBoardCreationComplete() {
  _tileBorderPresentationHandler->Initialize(TileType::Carpet, _prefabs->carpetBorder);
  for (Slot* slot : SlotContainer->GetAllSlots())
    if (HasCarpet(slot)) _tileBorderPresentationHandler->UpdateSlotAndAdjacentSlotsBorder(*slot, true);
  _outlineDrawn = true;
}

void CarpetSystem::OnRegionChange(const Region*) {
  _allCarpets.clear();
  for (Slot* slot : *Slots)
    if (HasCarpet(slot)) _allCarpets.push_back(slot);
}

void CarpetSystem::AddCarpet(Slot& slot) {
  const TileModel* model = _items->GetTileModelByType(TileType::Carpet, 1, BeadColor::None);
  if (!model) return;
  if (std::shared_ptr<Tile> tile = _entityCreationHandler->CreateTile(slot, *model)) _addedCarpets.insert(tile.get());
  if (std::find(_allCarpets.begin(), _allCarpets.end(), &slot) == _allCarpets.end()) _allCarpets.push_back(&slot);
  // A carpet laid by another system is drawn in this system's next step.
  Wake();
}

bool CarpetSystem::IsSpreadingHit(Slot& slot) const {
  for (const std::shared_ptr<ItemHitData>& hit : _hitData->ItemsStartedBeingHit) {
    const ItemStack* stack = hit && hit->Item ? hit->Item->Parent() : nullptr;
    if (stack && stack->ParentSlot() == &slot && hit->HitType != HitType::Side) return true;
  }
  for (const std::shared_ptr<SlotHitData>& hit : _hitData->SlotsHitData)
    if (hit && hit->Slot == &slot && hit->HitType != HitType::Side) return true;
  return !slot.HasAnyItem();
}

void CarpetSystem::Update(float) {
  // Nothing to spread, lay or forget: only a write of the hit record or a laid carpet can give it work.
  if (_hitData->SlotHitsToCauses.empty() && _addedCarpets.empty() && !_outlineDrawn)
    return SleepUntilChanged(_hitData->Writes());
  SpreadCarpets();
}

void CarpetSystem::SpreadCarpets() {
  for (const auto& [slot, causes] : _hitData->SlotHitsToCauses) {
    if (!slot || HasCarpet(slot)) continue;
    // The causes before the hit lists: few causes carry carpet, and the lists are walked whole for each cell.
    if (!std::any_of(causes.begin(), causes.end(), [](const Slot* cause) { return HasCarpet(cause); })) continue;
    if (IsSpreadingHit(*slot) && slot->CanAddCarpet()) AddCarpet(*slot);
  }
  if (!_addedCarpets.empty()) {
    _tileBorderPresentationHandler->SetupAllBorders(_allCarpets);
    _outlineDrawn = true;
    // Only here: clearing a hash set wipes its buckets even when it is empty.
    _addedCarpets.clear();
  }
  // The outline has nothing to forget when nothing was drawn since it last did.
  if (_outlineDrawn) _tileBorderPresentationHandler->Clear();
  _outlineDrawn = false;
}

}  // namespace tilvane::board
