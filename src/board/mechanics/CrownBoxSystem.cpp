/*
 * Runs the round trip of crown pins between a box and the board. Level data is first held by
 * region and coordinate, then bound to the box item when its region starts. A box listed for
 * manual destruction throws its pins through presentation callbacks, which create them in locked
 * target cells. A listed pin flies back to the cell of its box and raises the fill count, and at
 * CrownMaxCount the box itself is hit. Callbacks may run much later, so they look the box up again
 * instead of relying on it still being there.
 */
#include "board/mechanics/CrownBoxSystem.h"

#include "board/model/core/HitData.h"
#include "board/model/core/RandomSlotSelectionHandler.h"
#include "board/model/core/SlotContainer.h"
#include "board/model/data/ItemModel.h"
#include "board/model/data/LevelModel.h"
#include "board/model/entities/CrownBoxStrategy.h"
#include "board/model/entities/Item.h"
#include "board/model/entities/ItemStack.h"
#include "board/model/entities/Items.h"
#include "board/model/entities/Slot.h"
#include "board/presentation/MechanicPresentation.h"
#include "board/systems/EntityCreationHandler.h"
#include "board/systems/MechanicHitActivationSystem.h"

namespace tilvane::board {

namespace {

Item* CrownBoxOn(const Slot& slot) {
  return slot.CurrentItemStack ? slot.CurrentItemStack->GetItem(ItemType::CrownBox) : nullptr;
}

// Null when the item has no facade or its strategy is of another kind; callers then leave out the
// state change.
CrownBoxStrategy* StrategyOf(const Item& item) {
  return item.Facade ? dynamic_cast<CrownBoxStrategy*>(item.Facade->Strategy) : nullptr;
}

}  // namespace

void CrownBoxSystem::Inject(di::Injector& in) {
  GameplaySystem::Inject(in);
  in(_presentationHandler)(_mechanicHitActivationSystem)(_levelModel)(_randomSlotSelectionHandler)(_items)(
      _entityCreationHandler);
}

void CrownBoxSystem::Initialize() {
  GameplaySystem::Initialize();
  _hitData = &GetFrameData<HitData>();
}

void CrownBoxSystem::OnBoardCreationComplete() { SetupCrownBoxesDataPerRegion(); }

void CrownBoxSystem::OnRegionChange(const Region* currentRegion) { GetCrownsInRegion(currentRegion); }

std::int32_t CrownBoxSystem::FillCountOf(const Item& crownBox) const {
  // -1 means the box has not thrown its pins yet, while 0 means it has and none is back.
  auto found = _crownFillCount.find(&crownBox);
  return found == _crownFillCount.end() ? -1 : found->second;
}

// Works on the boxes of all regions by coordinate, so those in later regions show their colour
// from the start.
void CrownBoxSystem::SetupCrownBoxesDataPerRegion() {
  for (const Region& region : _levelModel->regions) {
    for (const CrownBoxData& data : region.crownBoxData) {
      Slot* slot = (*SlotContainer)[data.coord];
      if (Item* crownBox = slot ? CrownBoxOn(*slot) : nullptr)
        _presentationHandler->SetupCrownInitialState(*crownBox, data.color);
      _regionToCrownBoxData[&region].push_back(data);
    }
  }
}

// Moves each record from its coordinate to the box standing there, so colour and spawn cells are
// found by item from then on. A bound record is erased, and a second visit to the region does not
// bind it again.
void CrownBoxSystem::GetCrownsInRegion(const Region* region) {
  auto listed = _regionToCrownBoxData.find(region);
  if (listed == _regionToCrownBoxData.end()) return;
  std::vector<CrownBoxData>& unbound = listed->second;
  for (Slot* slot : *Slots) {
    Item* crownBox = CrownBoxOn(*slot);
    if (!crownBox) continue;
    auto data = std::find_if(unbound.begin(), unbound.end(),
                             [slot](const CrownBoxData& d) { return d.coord == slot->Coord; });
    if (data == unbound.end()) continue;
    _crownItemToCrownData[crownBox] = *data;
    unbound.erase(data);
    if (CrownBoxStrategy* strategy = StrategyOf(*crownBox)) strategy->SetDirtyState();
    _presentationHandler->SetupCrownInitialState(*crownBox, ColorOf(*crownBox));
  }
}

void CrownBoxSystem::Update(float) {
  // Only a write of the hit record can give it work.
  if (_hitData->ItemsToDestroyManually.empty()) return SleepUntilChanged(_hitData->Writes());
  HandleManualDestructions();
}

void CrownBoxSystem::HandleManualDestructions() {
  // Pins landing in this step may be listed while the walks run; index walks see a stable prefix.
  const auto& manual = _hitData->ItemsToDestroyManually;
  for (std::size_t i = 0; i < manual.size(); ++i) {
    // A copy of the shared pointer, because the list may grow during the call and a reference into
    // it could dangle.
    const std::shared_ptr<Item> item = manual[i].Item;
    if (item && item->IsTypeOf({ItemType::CrownBox})) SpreadPins(item);
  }
  for (std::size_t i = 0; i < manual.size(); ++i) {
    const std::shared_ptr<Item> item = manual[i].Item;
    if (item && item->IsTypeOf({ItemType::CrownPin})) CollectPins(item);
  }
}

CrownPinColor CrownBoxSystem::ColorOf(const Item& crownBox) const {
  auto found = _crownItemToCrownData.find(&crownBox);
  return found == _crownItemToCrownData.end() ? CrownPinColor::None : found->second.color;
}

void CrownBoxSystem::SpreadPins(const std::shared_ptr<Item>& crownBox) {
  // A box can be listed more than once, but its pins are thrown only the first time.
  if (!_alreadyHitCrownBoxes.insert(crownBox.get()).second) return;
  if (CrownBoxStrategy* strategy = StrategyOf(*crownBox)) strategy->SetEmptyState();
  std::vector<Int2> spawnCoords;
  // The coordinates are copied because the list is padded below: with one listed cell, two invalid
  // entries are added to reach 3. A longer list is used whole.
  if (auto found = _crownItemToCrownData.find(crownBox.get()); found != _crownItemToCrownData.end())
    spawnCoords = found->second.spawnCoords;
  while (spawnCoords.size() < static_cast<std::size_t>(MinimumPins)) spawnCoords.push_back(Int2::invalid);
  const CrownPinColor color = ColorOf(*crownBox);
  std::int32_t unthrown = 0;
  for (Int2 coord : spawnCoords) {
    Slot* target = GetTargetSlot(coord);
    // No free cell for this pin: it counts as already back, so that the others still finish the box.
    if (!target) {
      ++unthrown;
      continue;
    }
    // The lock makes the cell fail IsValidSlot, so the next pin of this loop cannot pick it too.
    // CreatePin releases it.
    target->FullyLock(LockCause::CrownBox);
    // The callbacks hold the box weakly, so a pin still in flight does not keep a removed box
    // alive.
    std::weak_ptr<Item> box = crownBox;
    _presentationHandler->EmptyCrownBox(*crownBox, [this, box, target, color] {
      const std::shared_ptr<Item> alive = box.lock();
      if (!alive) return;
      _presentationHandler->MovePinsFromCrownToSlots(*alive, *target, color, [this, box, target] {
        if (const std::shared_ptr<Item> landed = box.lock()) CreatePin(*target, landed);
      });
    });
  }
  // Counting starts from the pins that found no cell: with 1 of 3 unthrown, two returns bring the
  // count to 3.
  _crownFillCount[crownBox.get()] = unthrown;
  ItemStack* stack = crownBox->Parent();
  // With no pin on the board no return would ever finish the box, so it is hit right away.
  if (unthrown >= CrownMaxCount && stack) _mechanicHitActivationSystem->ActiveItemStackHit(stack->shared_from_this());
}

// The listed cell wins if it is usable, otherwise a random valid one is taken. The result is null
// when there is neither.
Slot* CrownBoxSystem::GetTargetSlot(Int2 coord) {
  Slot* listed = (*SlotContainer)[coord];
  if (IsValidSlot(listed)) return listed;
  return _randomSlotSelectionHandler->ChooseOne([](Slot* slot) { return IsValidSlot(slot); });
}

// Accepts a fully free cell without a landing type that is empty, has a depleted stack, or holds a
// stack whose coloured item the pin may replace.
bool CrownBoxSystem::IsValidSlot(const Slot* slot) {
  if (!slot || !slot->IsFullyFree() || slot->LandingType != LandingType::None) return false;
  return !slot->CurrentItemStack || slot->CurrentItemStack->IsDepleted() ||
         slot->CurrentItemStack->CanReplaceColoredItem();
}

void CrownBoxSystem::CreatePin(Slot& target, const std::shared_ptr<Item>& crownBox) {
  const ItemModel* model = _items->GetItemModelByType(ItemType::CrownPin, 1, BeadColor::None);
  std::shared_ptr<Item> pin = model ? _entityCreationHandler->AddItemOrReplaceWithColoredItemInSlot(target, *model)
                                    : nullptr;
  // Unlocking comes after the pin is placed, so nothing else can claim the cell before, and ahead
  // of the null check, so a failed creation does not leave it locked.
  target.FullyUnlock();
  if (!pin) return;
  _presentationHandler->SetupSkin(*pin, ColorOf(*crownBox));
  ItemStack* boxStack = crownBox->Parent();
  // The pin remembers the cell of its box, not the box, and the box is looked up there on return.
  if (Slot* crownSlot = boxStack ? boxStack->ParentSlot() : nullptr) _pinToCrown[pin.get()] = crownSlot;
}

void CrownBoxSystem::CollectPins(const std::shared_ptr<Item>& pin) {
  auto found = _pinToCrown.find(pin.get());
  if (found == _pinToCrown.end()) return;
  Slot* crownSlot = found->second;
  Item* crownBox = CrownBoxOn(*crownSlot);
  if (!crownBox) return;
  // Erased before the pin's stack is hit, so a pin listed again is not sent back twice.
  _pinToCrown.erase(found);
  if (ItemStack* stack = pin->Parent()) _mechanicHitActivationSystem->ActiveItemStackHit(stack->shared_from_this());
  _presentationHandler->MovePinToCrown(*pin, *crownSlot, ColorOf(*crownBox),
                                       [this, crownSlot] { UpdateCrown(*crownSlot); });
}

void CrownBoxSystem::UpdateCrown(Slot& crownSlot) {
  // Runs when the flight ends, by which time the box may have left the cell.
  Item* crownBox = CrownBoxOn(crownSlot);
  if (!crownBox) return;
  const std::int32_t count = ++_crownFillCount[crownBox];
  // Tests for equality, so a return beyond the third does not hit the box again.
  if (count == CrownMaxCount)
    if (ItemStack* stack = crownBox->Parent()) _mechanicHitActivationSystem->ActiveItemStackHit(stack->shared_from_this());
  // Returns 1, 2 and 3 pass 3, 2 and 1 to the animation; a fourth would give 0 and is left out.
  if (AnimationStartLayer - count > 0) _presentationHandler->UpdateCrownAnimation(*crownBox, AnimationStartLayer - count);
}

}  // namespace tilvane::board
