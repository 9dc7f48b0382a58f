/*
 * Deals content sets to the boxes at start-up, then turns each destroyed box into pieces and tiles
 * elsewhere. Update notes hit boxes with their contents by slot, possibly over several frames, and
 * opens them together once the board has settled. OpenBox locks a target for each entry and sends
 * off a trail; its landing callback waits through the condition waiter until the cell can take the
 * entry, and CreateEntry then makes it and schedules the unlock. The slot lock ties these steps
 * together: it is taken at launch and has to be released on every way out.
 */
#include "board/mechanics/SurpriseBoxSystem.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "app/config/Match3PresentationParameters.h"
#include "app/services/CoroutineHandler.h"
#include "board/mechanics/ConditionWaiterSystem.h"
#include "board/model/core/BoardStabilityHandler.h"
#include "board/model/core/HitData.h"
#include "board/model/core/RandomSlotSelectionHandler.h"
#include "board/model/core/RegionHelper.h"
#include "board/model/core/SlotContainer.h"
#include "board/model/data/ItemModel.h"
#include "board/model/data/LevelModel.h"
#include "board/model/entities/Item.h"
#include "board/model/entities/ItemStack.h"
#include "board/model/entities/Items.h"
#include "board/model/entities/Slot.h"
#include "board/presentation/BoardPresentation.h"
#include "board/systems/EntityCreationHandler.h"
#include "board/systems/MechanicHitActivationSystem.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace tilvane::board {

namespace {

// Where an ice chunk grows from its cell: straight neighbours first.
constexpr Side ChunkOrder[] = {Side::Right,   Side::Top,     Side::Left,       Side::Bottom,
                               Side::TopRight, Side::TopLeft, Side::BottomLeft, Side::BottomRight};

bool IsSurpriseBox(const Item& item) { return item.Model() && item.Model()->itemType == ItemType::SurpriseBox; }

// Null when the item is in no stack or its stack is in no slot.
Slot* SlotOf(const Item& item) {
  ItemStack* stack = item.Parent();
  return stack ? stack->ParentSlot() : nullptr;
}

// The stack and the slot must both agree to the replacement; a cell with no stack is refused.
bool CanTakeItem(const Slot& slot) {
  return slot.CurrentItemStack && slot.CurrentItemStack->CanReplaceColoredItem() && slot.CanReplaceAnyItem();
}

// Asked of the neighbours an ice chunk may spread to; a stack with no top item refuses.
bool AcceptsIce(const Slot& slot) {
  if (!slot.IsFullyFree() || !slot.CurrentItemStack) return false;
  const Item* top = slot.CurrentItemStack->Top();
  return top && top->Model() && top->Model()->acceptsIce;
}

// ContentsOf returns a reference, so its empty answer needs an object that outlives the call.
const std::vector<SurpriseBoxItem> NoContents;

}  // namespace

void SurpriseBoxSystem::Inject(di::Injector& in) {
  GameplaySystem::Inject(in);
  in(_levelModel)(_regionHelper)(_randomSlotSelectionHandler)(_entityCreationHandler)(_boardStabilityHandler)(
      _mechanicHitActivationSystem)(_conditionWaiterSystem)(_trailEffectsPresentationHandler)(_parameters)(
      _coroutineHandler)(_items);
}

void SurpriseBoxSystem::Initialize() {
  GameplaySystem::Initialize();
  _hitData = &GetFrameData<HitData>();
  DrawContents();
}

// Deals without replacement from a copy of each region's sets, so the level model keeps its full
// lists and another call starts afresh. The slots must hold their stacks by now: a box placed
// later has no entry here, and ContentsOf reports it as empty.
void SurpriseBoxSystem::DrawContents() {
  _regionToSurpriseBoxesContents.clear();
  _surpriseBoxesContents.clear();
  for (const Region& region : _levelModel->regions) _regionToSurpriseBoxesContents[&region] = region.surpriseBoxesItems;
  for (Slot* slot : SlotContainer->GetAllSlots()) {
    if (!slot->CurrentItemStack) continue;
    for (const std::shared_ptr<Item>& item : slot->CurrentItemStack->Items()) {
      if (!IsSurpriseBox(*item)) continue;
      // The map is keyed by address, so this has to be a pointer to an element of
      // _levelModel->regions; any other result, null included, leaves the box empty.
      const Region* region = _regionHelper->GetSlotRegion(slot);
      auto listed = _regionToSurpriseBoxesContents.find(region);
      if (listed == _regionToSurpriseBoxesContents.end() || listed->second.empty()) {
        // The level lists fewer sets than boxes: this one opens to nothing rather than failing the level.
        core::Log::Warning("The surprise box on " + slot->Coord.ToString() + " has no content set in its region");
        _surpriseBoxesContents[item.get()] = {};
        continue;
      }
      std::vector<SurpriseBoxItems>& sets = listed->second;
      // With sets A, B, C and an index of 1 the box takes B, and the erase drops the moved-from
      // element, leaving A, C for the next box. The result is used as an index, so Range must
      // exclude its upper bound.
      const auto at = static_cast<std::size_t>(core::Random::Range(0, static_cast<int>(sets.size())));
      _surpriseBoxesContents[item.get()] = std::move(sets[at]);
      sets.erase(sets.begin() + static_cast<std::ptrdiff_t>(at));
    }
  }
}

const std::vector<SurpriseBoxItem>& SurpriseBoxSystem::ContentsOf(const Item& box) const {
  auto found = _surpriseBoxesContents.find(&box);
  return found == _surpriseBoxesContents.end() ? NoContents : found->second.items;
}

// The destruction list belongs to the frame, so hit boxes are noted at once; the map and the flag
// carry them over until the board settles.
void SurpriseBoxSystem::Update(float) {
  for (const ItemDestructionData& destruction : _hitData->ItemsToDestroyManually) {
    const std::shared_ptr<Item>& box = destruction.Item;
    if (!box || !IsSurpriseBox(*box)) continue;
    Slot* slot = SlotOf(*box);
    // A slot already noted is passed over, so a box reported again while it waits is not hit a
    // second time.
    if (!slot || _alreadyHitSlotsToContents.contains(slot)) continue;
    if (ItemStack* stack = box->Parent()) _mechanicHitActivationSystem->ActiveItemStackHit(stack->shared_from_this());
    // Copies the contents, so that opening does not need the box item, which may be gone by then.
    _alreadyHitSlotsToContents[slot] = ContentsOf(*box);
    _waitingForSurpriseBoxHit = true;
  }

  if (!_waitingForSurpriseBoxHit || !_boardStabilityHandler->IsInStableWaitingState()) return;
  // Boxes open row by row, left to right: each draws its cells from the shared generator, so the order must not
  // follow where the slots happen to lie in memory.
  std::vector<std::pair<Slot*, std::vector<SurpriseBoxItem>>> opening(_alreadyHitSlotsToContents.begin(),
                                                                      _alreadyHitSlotsToContents.end());
  // Cells (x, y) of (0, 2), (5, 1) and (3, 1) open as (3, 1), (5, 1), (0, 2).
  std::sort(opening.begin(), opening.end(), [](const auto& a, const auto& b) {
    return a.first->Coord.y != b.first->Coord.y ? a.first->Coord.y < b.first->Coord.y : a.first->Coord.x < b.first->Coord.x;
  });
  for (const auto& [slot, contents] : opening) {
    OpenBox(*slot, contents);
    _alreadyHitSlotsToContents.erase(slot);
  }
  _waitingForSurpriseBoxHit = false;
}

// Judges a cell at launch. The item part decides whenever the entry names an item; a tile-only
// entry needs a cell without that tile type that is empty or holds a bead. An entry with neither
// suits no cell and is dropped.
bool SurpriseBoxSystem::SuitsEntry(const Slot* slot, const SurpriseBoxItem& entry) {
  if (!slot || !slot->IsFullyFree()) return false;
  if (entry.itemType != ItemType::None) return CanTakeItem(*slot);
  if (entry.tileType == TileType::None || slot->HasTile(entry.tileType)) return false;
  return !slot->HasAnyItem() || slot->HasItemParentTypeOf(ItemType::Bead);
}

// Polled as the waiter's condition, and not a pure test: it can lift the lock of a cell whose
// stack has gone.
bool SurpriseBoxSystem::IsSlotStillAvailable(Slot& slot) {
  // The piece under the cell went while the entry flew: let the next one fall in.
  if (!slot.CurrentItemStack && slot.IsLockedBy(LockCause::SurpriseBox)) slot.Unlock();
  return CanTakeItem(slot);
}

void SurpriseBoxSystem::OpenBox(Slot& boxSlot, const std::vector<SurpriseBoxItem>& contents) {
  const engine::Vector3 from{boxSlot.Position.x, boxSlot.Position.y, 0};
  for (const SurpriseBoxItem& entry : contents) {
    Slot* target = _randomSlotSelectionHandler->ChooseOne([&entry](Slot* s) { return SuitsEntry(s, entry); });
    // With no suitable cell this entry alone is dropped; the remaining ones are still tried.
    if (!target) continue;
    // Locked before the next entry is handled: SuitsEntry asks for a fully free slot, so two
    // entries cannot be sent to the same cell.
    target->FullyLock(LockCause::SurpriseBox);
    const engine::Vector3 to{target->Position.x, target->Position.y, 0};
    // The callback takes the entry by value, since the contents sit in a local list of Update that
    // is gone when the trail lands.
    _trailEffectsPresentationHandler->ShowItemGenerationTrailEffect(
        from, to,
        [this, target, entry] {
          // A made entry keeps its cell locked for its own short delay; only a dropped one unlocks at once.
          auto made = std::make_shared<bool>(false);
          // The flag is shared because the two callbacks are separate objects that outlive this
          // one. If nothing was made, the second callback frees the cell; otherwise the release is
          // left to CreateEntry.
          _conditionWaiterSystem->RegisterConditionAction(
              [target] { return IsSlotStillAvailable(*target); },
              [this, target, entry, made] {
                *made = true;
                CreateEntry(*target, entry);
              },
              PlacementTimeout, [target, made] {
                if (!*made) target->FullyUnlock();
              });
        },
        _parameters->surpriseBoxTrailAnimationDuration, 1);
  }
}

// Makes the item part, then the tile part, and schedules the unlock on every path. A missing model
// is logged and skips its own part alone; returning early there would leave the cell locked.
void SurpriseBoxSystem::CreateEntry(Slot& slot, const SurpriseBoxItem& entry) {
  if (entry.itemType == ItemType::Ice) {
    const ItemModel* ice = _items->GetItemModelByType(ItemType::Ice, entry.layer, BeadColor::None);
    if (!ice) {
      core::Log::Error("The catalogue has no ice of layer " + std::to_string(entry.layer) + " for a surprise box");
    } else {
      std::vector<Slot*> chunk{&slot};
      // The size includes the landing cell. A count of 0 gives 5: the cell and its four straight
      // neighbours. If Top refuses, the cell with Right, Left and Bottom makes 4, and TopRight may
      // take the last place. A count of 1 gives the cell alone, and eight sides limit the chunk to
      // 9.
      const std::int32_t size = entry.count == 0 ? DefaultIceChunk : entry.count;
      for (Side side : ChunkOrder) {
        if (static_cast<std::int32_t>(chunk.size()) >= size) break;
        Slot* neighbour = nullptr;
        if (slot.AdjacentSlots.TryGetValue(side, neighbour) && neighbour && AcceptsIce(*neighbour))
          chunk.push_back(neighbour);
      }
      for (Slot* cell : chunk)
        if (cell->CurrentItemStack) _entityCreationHandler->CreateItemInItemStack(*ice, *cell->CurrentItemStack);
    }
  } else if (entry.itemType != ItemType::None) {
    const ItemModel* model = _items->GetItemModelByType(entry.itemType, entry.layer, BeadColor::None);
    if (!model) {
      core::Log::Error("The catalogue has no piece for a surprise box entry");
    } else if (model->canAddToExistingItemStackOnSurpriseBoxGeneration && slot.CurrentItemStack) {
      _entityCreationHandler->CreateItemInItemStack(*model, *slot.CurrentItemStack);
    } else {
      _entityCreationHandler->AddItemOrReplaceWithColoredItemInSlot(slot, *model);
    }
  }
  // Tested separately, not as an else, so an entry naming both an item and a tile makes both, with
  // the same layer number.
  if (entry.tileType != TileType::None) {
    if (const TileModel* tile = _items->GetTileModelByType(entry.tileType, entry.layer, BeadColor::None))
      _entityCreationHandler->CreateTile(slot, *tile);
    else
      core::Log::Error("The catalogue has no tile for a surprise box entry");
  }
  Slot* cell = &slot;
  // Releases the landing cell alone; the other cells of an ice chunk were not locked for the
  // flight.
  _coroutineHandler->ActionAfterDelay(UnlockDelay, [cell] { cell->FullyUnlock(); });
}

}  // namespace tilvane::board
