/*
 * Releases butterflies from gramophones and lets butterflies sitting on beads change the bead's
 * colour after a user action. Update notes both kinds of request in waiting flags and serves them
 * once the board is stable, gramophones first. A release picks target cells, locks them and starts
 * the flights; on landing, a condition is registered with _conditionWaiterSystem, which leads to
 * SettleButterfly and so adds the butterfly to _butterflies. That list holds the butterflies that
 * act and is rebuilt on a region change.
 */
#include "board/mechanics/ButterflySystem.h"

#include <algorithm>

#include "board/mechanics/ConditionWaiterSystem.h"
#include "board/model/core/BoardStabilityHandler.h"
#include "board/model/core/HitData.h"
#include "board/model/core/RandomSlotSelectionHandler.h"
#include "board/model/core/RegionHelper.h"
#include "board/model/core/UserActionData.h"
#include "board/model/data/ItemModel.h"
#include "board/model/data/LevelModel.h"
#include "board/model/entities/Item.h"
#include "board/model/entities/ItemStack.h"
#include "board/model/entities/Items.h"
#include "board/model/entities/Slot.h"
#include "board/presentation/MechanicPresentation.h"
#include "board/systems/EntityCreationHandler.h"
#include "platform/core/Random.h"

namespace tilvane::board {

namespace {

constexpr Side StraightSides[] = {Side::Right, Side::Top, Side::Left, Side::Bottom};

Slot* SlotOf(const Item& item) {
  ItemStack* stack = item.Parent();
  return stack ? stack->ParentSlot() : nullptr;
}

bool CanCarryButterfly(const Slot& slot) {
  const auto& stack = slot.CurrentItemStack;
  return stack && slot.HasAnyItem() && stack->GetItemOfParentType(ItemType::Bead) && stack->DoesAcceptItemAddOn();
}

}  // namespace

void ButterflySystem::Inject(di::Injector& in) {
  GameplaySystem::Inject(in);
  in(_levelModel)(_regionHelper)(_randomSlotSelectionHandler)(_entityCreationHandler)(_boardStabilityHandler)(_items)(
      _presentationHandler)(_conditionWaiterSystem);
}

void ButterflySystem::Initialize() {
  GameplaySystem::Initialize();
  _hitData = &GetFrameData<HitData>();
  _userActionData = &GetFrameData<UserActionData>();
  for (const Region& region : _levelModel->regions)
    for (const GramaphoneData& data : region.gramaphonesData) _regionToGramaphonesData[&region].push_back(data);
}

void ButterflySystem::OnRegionChange(const Region*) {
  _butterflies.clear();
  for (Slot* slot : *Slots) {
    if (!slot->CurrentItemStack) continue;
    if (Item* butterfly = slot->CurrentItemStack->GetItem(ItemType::Butterfly))
      _butterflies.push_back(butterfly->shared_from_this());
    if (Item* gramophone = slot->CurrentItemStack->GetItem(ItemType::Gramaphone)) AddGramaphoneData(*gramophone);
  }
}

void ButterflySystem::AddGramaphoneData(Item& gramophone) {
  // A gramophone that is already bound keeps its place in the number cycle.
  if (_gramaphonesData.contains(&gramophone)) return;
  const Slot* slot = SlotOf(gramophone);
  // With no slot the region is null, a key that is never listed, so the method returns before the
  // search reads slot->Coord.
  const Region* region = slot ? _regionHelper->GetSlotRegion(slot) : nullptr;
  auto listed = _regionToGramaphonesData.find(region);
  if (listed == _regionToGramaphonesData.end()) return;
  auto data = std::find_if(listed->second.begin(), listed->second.end(),
                           [slot](const GramaphoneData& d) { return d.coord == slot->Coord; });
  if (data == listed->second.end()) return;
  _gramaphonesData[&gramophone] = *data;
  // It starts at -1 because GetNumberOfButterflies steps forward before it reads, which makes the
  // first release use entry 0.
  _gramaphoneToNumberIndex[&gramophone] = -1;
  listed->second.erase(data);
}

void ButterflySystem::Update(float) {
  // Destroyed butterflies are dropped first, so the turn further down does not reach them.
  for (const std::shared_ptr<Item>& destroyed : _hitData->DestroyedItems)
    if (destroyed && destroyed->IsTypeOf({ItemType::Butterfly})) std::erase(_butterflies, destroyed);
  const auto& manual = _hitData->ItemsToDestroyManually;
  for (std::size_t i = 0; i < manual.size(); ++i) {
    const std::shared_ptr<Item> gramophone = manual[i].Item;
    if (!gramophone || gramophone->Model()->itemType != ItemType::Gramaphone) continue;
    // However often a gramophone is listed before the board settles, it is queued once and
    // releases one batch.
    if (std::find(_gramaphonesToHit.begin(), _gramaphonesToHit.end(), gramophone) != _gramaphonesToHit.end()) continue;
    _gramaphonesToHit.push_back(gramophone);
    _waitingForGramaphoneAction = true;
    // The layer is filled up again at once, without waiting for the release, so the gramophone can
    // be worked down anew.
    gramophone->ImplicitChangeLayer(gramophone->Model()->layer);
    _presentationHandler->ResetGramaphoneLayerAnimation(*gramophone);
  }
  // The flag stays set until the board is stable, so several actions before that give the
  // butterflies one turn.
  if (_userActionData->IsAnyActionDoneByUser()) _waitingForButterfliesAction = true;
  const bool stable = _boardStabilityHandler->IsInStableWaitingState();
  if (_waitingForGramaphoneAction && stable) {
    // List and flag are emptied before the releases, so a gramophone queued during them waits for
    // a later update instead of being lost.
    const std::vector<std::shared_ptr<Item>> releasing = std::move(_gramaphonesToHit);
    _gramaphonesToHit.clear();
    _waitingForGramaphoneAction = false;
    for (const std::shared_ptr<Item>& gramophone : releasing) CreateButterflies(*gramophone);
  }
  if (_waitingForButterfliesAction && stable) {
    _waitingForButterfliesAction = false;
    // A copy, so that changes to _butterflies during the walk cannot disturb it.
    const std::vector<std::shared_ptr<Item>> acting = _butterflies;
    for (const std::shared_ptr<Item>& butterfly : acting) HandleButterflyAction(*butterfly);
  }
}

std::int32_t ButterflySystem::GetNumberOfButterflies(const Item& gramophone) {
  auto found = _gramaphonesData.find(&gramophone);
  if (found == _gramaphonesData.end() || found->second.numbersOfButterflies.empty()) return 0;
  std::int32_t& index = _gramaphoneToNumberIndex[&gramophone];
  // For the numbers 2, 3, 1 the releases give 2, 3, 1 and then 2 again.
  if (++index >= static_cast<std::int32_t>(found->second.numbersOfButterflies.size())) index = 0;
  return found->second.numbersOfButterflies[static_cast<std::size_t>(index)];
}

void ButterflySystem::CreateButterflies(Item& gramophone) {
  const std::int32_t count = GetNumberOfButterflies(gramophone);
  if (count <= 0) return;
  const Slot* origin = SlotOf(gramophone);
  const engine::Vector2 from = origin ? origin->Position : engine::Vector2{};
  for (Slot* target : _randomSlotSelectionHandler->ChooseMultiple(count, [](Slot* s) { return IsValidSlot(s); }))
    CreateButterfly(*target, from);
}

// A new target must also be free; IsSlotStillAvailable leaves that test out because by then the
// flight itself has locked the cell.
bool ButterflySystem::IsValidSlot(const Slot* slot) { return slot && slot->IsFullyFree() && CanCarryButterfly(*slot); }

void ButterflySystem::CreateButterfly(Slot& target, engine::Vector2 gramophonePosition) {
  // This must come before the lock, as nothing would release it after an early return.
  if (!target.HasAnyItem()) return;
  target.FullyLock(LockCause::Butterfly);
  Slot* slot = &target;
  _presentationHandler->CreateButterfly(target, gramophonePosition, [this, slot] {
    // The bead may be gone when the butterfly lands, so settling waits for a condition.
    // SettleButterfly does not unlock the cell; the last callback does that.
    _conditionWaiterSystem->RegisterConditionAction([this, slot] { return IsSlotStillAvailable(*slot); },
                                                    [this, slot] { SettleButterfly(*slot); }, SettleTimeout,
                                                    [slot] { slot->FullyUnlock(); });
  });
}

bool ButterflySystem::IsSlotStillAvailable(Slot& slot) {
  // The bead went during the flight: let pieces fall in, and settle on the next bead that lands.
  if (!slot.CurrentItemStack && slot.IsLockedBy(LockCause::Butterfly)) slot.LockState.Release();
  return CanCarryButterfly(slot);
}

void ButterflySystem::SettleButterfly(Slot& target) {
  const ItemModel* model = _items->GetItemModelByType(ItemType::Butterfly, 1, BeadColor::None);
  if (!model || !target.CurrentItemStack) return;
  std::shared_ptr<Item> butterfly = _entityCreationHandler->CreateItemInItemStack(*model, *target.CurrentItemStack);
  _presentationHandler->PlayButterflyAnimationOnBead(target);
  // Only from here on can the butterfly act; during its flight it is not in the list.
  if (butterfly) _butterflies.push_back(std::move(butterfly));
}

void ButterflySystem::HandleButterflyAction(Item& butterfly) {
  ItemStack* stack = butterfly.Parent();
  Slot* slot = stack ? stack->ParentSlot() : nullptr;
  // A butterfly acts only while it shares a stack with a coloured item.
  if (!slot || !stack->GetColoredItem()) return;
  const BeadColor color = GetColorToReplace(*slot);
  // A one-colour level leaves the bead as it is.
  if (color == BeadColor::None) return;
  const ItemModel* bead = _items->GetBeadItemByColor(color);
  if (!bead) return;
  _entityCreationHandler->ReplaceWithColoredItemInItemStack(*bead, *stack);
  _presentationHandler->PlayBeadColorChangeAnimation(*slot);
}

BeadColor ButterflySystem::GetColorToReplace(const Slot& beadSlot) const {
  const Item* bead = beadSlot.CurrentItemStack ? beadSlot.CurrentItemStack->GetColoredItem() : nullptr;
  const BeadColor own = bead ? bead->Model()->color : BeadColor::None;
  std::vector<BeadColor> others;
  for (BeadColor color : _levelModel->beadColors)
    if (color != own) others.push_back(color);
  // With the colours red, blue, green and yellow, a red bead next to blue and green can only turn
  // yellow. If yellow is beside it too, no candidate is left and the choice falls back to blue,
  // green or yellow. Avoiding the neighbours' colours keeps the new bead from pairing with an
  // adjacent one where that is possible.
  std::vector<BeadColor> candidates = others;
  for (Side side : StraightSides) {
    Slot* neighbour = nullptr;
    if (!beadSlot.StraightAdjacentSlots.TryGetValue(side, neighbour) || !neighbour || !neighbour->CurrentItemStack)
      continue;
    if (const Item* near = neighbour->CurrentItemStack->GetColoredItem()) std::erase(candidates, near->Model()->color);
  }
  const std::vector<BeadColor>& pool = candidates.empty() ? others : candidates;
  if (pool.empty()) return BeadColor::None;
  return pool[static_cast<std::size_t>(core::Random::Range(0, static_cast<int>(pool.size())))];
}

}  // namespace tilvane::board
