/*
 * Tracks which cat houses hold a cat, and moves or frees those cats as hits arrive. OnRegionChange
 * rebuilds the lists for the current region, OnBoardCreationComplete adds full houses from the
 * rest of the board, and Update settles the houses due for destruction before the ordinary hits. A
 * single house changes state through SetFullCatHouse and SetEmptyCatHouse, which keep the list,
 * the strategy and the animation in step. Houses filled along the way stay marked until Update
 * ends.
 */
#include "board/mechanics/CatHouseSystem.h"

#include <algorithm>

#include "app/services/CoroutineHandler.h"
#include "board/model/core/HitData.h"
#include "board/model/core/ITargetCounter.h"
#include "board/model/core/SlotContainer.h"
#include "board/model/core/TargetManager.h"
#include "board/model/core/TargetTracker.h"
#include "board/model/entities/CatHouseStrategy.h"
#include "board/model/entities/Item.h"
#include "board/model/entities/ItemStack.h"
#include "board/model/entities/Slot.h"
#include "board/presentation/MechanicPresentation.h"
#include "board/systems/MechanicHitActivationSystem.h"

namespace tilvane::board {
namespace {

using HouseList = std::vector<std::shared_ptr<Item>>;

bool Contains(const HouseList& list, const Item* house) {
  return std::any_of(list.begin(), list.end(), [house](const auto& h) { return h.get() == house; });
}
void Remove(HouseList& list, const Item* house) {
  std::erase_if(list, [house](const auto& h) { return h.get() == house; });
}
// Gives null for a missing slot, a slot without a stack and a stack without a house, so callers
// may pass in a neighbour lookup that found nothing.
std::shared_ptr<Item> HouseIn(const Slot* slot) {
  if (!slot || !slot->HasItemStack()) return nullptr;
  for (const std::shared_ptr<Item>& item : slot->CurrentItemStack->Items())
    if (item && item->IsTypeOf({ItemType::CatHouse})) return item;
  return nullptr;
}
// Shares ownership of the stack, so that a caller can keep it beyond the current frame; null when
// the house has no parent.
std::shared_ptr<ItemStack> StackOf(const Item& house) {
  ItemStack* stack = house.Parent();
  return stack ? stack->shared_from_this() : nullptr;
}
Slot* SlotOf(const Item& house) {
  ItemStack* stack = house.Parent();
  return stack ? stack->ParentSlot() : nullptr;
}

}  // namespace

void CatHouseSystem::Inject(di::Injector& in) {
  GameplaySystem::Inject(in);
  in(_presentationHandler)(_mechanicHitActivationSystem)(_targetManager)(_coroutineHandler);
}

void CatHouseSystem::Initialize() {
  GameplaySystem::Initialize();
  _hitData = &GetFrameData<HitData>();
  _targetTracker = _targetManager->GetTargetTracker(TargetItem::Cat);
}

void CatHouseSystem::OnBoardCreationComplete() {
  GameplaySystem::OnBoardCreationComplete();
  for (Slot* slot : SlotContainer->GetAllSlots()) {
    std::shared_ptr<Item> house = HouseIn(slot);
    if (!house || !house->Model() || !house->Model()->isFull) continue;
    // The current region's houses may already be registered; their cats still come out now.
    if (IsFull(*house))
      _presentationHandler->ShowComeOutCat(*house);
    else
      SetFullCatHouse(house, false);
  }
}

void CatHouseSystem::OnRegionChange(const Region* currentRegion) {
  GameplaySystem::OnRegionChange(currentRegion);
  _catHouses.clear();
  _fullCatHouses.clear();
  for (Slot* slot : *Slots) {
    if (std::shared_ptr<Item> house = HouseIn(slot)) {
      _catHouses.push_back(house);
      _presentationHandler->SetTarget(*house, _targetTracker);
    }
  }
  // The model's flag refills the list cleared above. No cat is shown here; for a house listed this
  // way OnBoardCreationComplete plays the coming-out itself.
  for (const std::shared_ptr<Item>& house : _catHouses)
    if (house->Model() && house->Model()->isFull) SetFullCatHouse(house, true);
}

bool CatHouseSystem::IsFull(const Item& house) const { return Contains(_fullCatHouses, &house); }

void CatHouseSystem::Update(float) {
  // These houses go first: a cat passed on here marks its new house as recently filled, so the
  // loop below does not send it on again in the same frame.
  for (const ItemDestructionData& destruction : _hitData->ItemsToDestroyManually) {
    const std::shared_ptr<Item>& house = destruction.Item;
    if (!house || !house->IsTypeOf({ItemType::CatHouse})) continue;
    if (IsFull(*house))
      TryEscapeCat(house);
    else
      DestroyCatHouse(*house);
    Remove(_catHouses, house.get());
  }
  for (const std::shared_ptr<ItemHitData>& hit : _hitData->ItemsStartedBeingHit) {
    if (!hit->Item || Contains(_recentlyFilledHouses, hit->Item.get()) || !IsFull(*hit->Item)) continue;
    TryMoveCat(hit->Item);
  }
  // Marks set by OnRegionChange or OnBoardCreationComplete end here too, so hits on those houses
  // move cats only from the following Update on.
  _recentlyFilledHouses.clear();
}

void CatHouseSystem::DestroyCatHouse(const Item& house) {
  if (std::shared_ptr<ItemStack> stack = StackOf(house)) _mechanicHitActivationSystem->ActiveItemStackHit(stack);
}

// True means the cat has moved. With no house on a straight side it fails without an animation;
// when the neighbouring houses all refuse, it plays the hide-and-appear animation and still
// returns false, which TryEscapeCat takes as the sign to free the cat.
bool CatHouseSystem::TryMoveCat(const std::shared_ptr<Item>& house) {
  Slot* slot = SlotOf(*house);
  if (!slot) return false;
  bool hasNeighbourHouse = false;
  for (const auto& entry : slot->StraightAdjacentSlots)
    if (HouseIn(entry.value)) hasNeighbourHouse = true;
  if (!hasNeighbourHouse) return false;

  for (Side side : {Side::Right, Side::Top, Side::Left, Side::Bottom}) {
    Slot* neighbour = nullptr;
    if (!slot->StraightAdjacentSlots.TryGetValue(side, neighbour)) continue;
    std::shared_ptr<Item> to = HouseIn(neighbour);
    if (!to || IsFull(*to)) continue;
    if (ItemStack* stack = to->Parent(); stack && stack->IsLockedBy(LockCause::CatHouse)) continue;
    // A house at layer 0 is used up. By the next check a house with 3 layers skips a neighbour
    // with 1, while a house with 1 layer may pass its cat to it.
    if (to->Layer() <= 0) continue;
    // A single-layer house only takes the cat of a house that is about to run out itself.
    if (to->Layer() == 1 && house->Layer() > 1) continue;
    MoveCatToSlot(house, to);
    return true;
  }
  _presentationHandler->HideAndAppearInSamePlaceAnim(*house);
  return false;
}

void CatHouseSystem::MoveCatToSlot(const std::shared_ptr<Item>& from, const std::shared_ptr<Item>& to) {
  std::shared_ptr<ItemStack> fromStack = StackOf(*from);
  std::shared_ptr<ItemStack> toStack = StackOf(*to);
  // This lock cause is what TryMoveCat tests, so neither house is chosen as the target of another
  // cat during the hop.
  ItemStack::TryLock(toStack.get(), LockCause::CatHouse);
  ItemStack::TryLock(fromStack.get(), LockCause::CatHouse);
  SetEmptyCatHouse(from, false);
  SetFullCatHouse(to, false);
  // The lambda holds both stacks by shared pointer: they outlive the delay even though
  // TryEscapeCat sends the destroying hit right after the move.
  _coroutineHandler->ActionAfterDelay(MoveLockSeconds, [fromStack, toStack] {
    ItemStack::TryUnlock(toStack.get());
    ItemStack::TryUnlock(fromStack.get());
  });
}

// After a successful move the house is already empty and only its destruction remains. Otherwise
// the cat is collected first, and OnCatCollected sends the destroying hit itself.
void CatHouseSystem::TryEscapeCat(const std::shared_ptr<Item>& house) {
  if (TryMoveCat(house)) {
    DestroyCatHouse(*house);
    return;
  }
  OnCatCollected(house);
  SetEmptyCatHouse(house, true);
}

void CatHouseSystem::OnCatCollected(const std::shared_ptr<Item>& house) {
  std::shared_ptr<ItemStack> stack = StackOf(*house);
  ItemStack::TryLock(stack.get(), LockCause::CatHouse);
  ITargetCounter* goalIcon = nullptr;
  // A level with cat houses but no cat goal still frees its cats; they only have nowhere to fly.
  if (_targetTracker) {
    _targetTracker->DecreaseRemainingTarget();
    goalIcon = _targetTracker->GetTargetPresentationController();
    // Raised before the flight and lowered by the landing callback below; the two calls must stay
    // paired or the icon keeps a pending cat.
    if (goalIcon) goalIcon->IncreasePendingGatherings();
  }
  _presentationHandler->StopCatAnimation(*house);
  ItemStack::TryUnlock(stack.get());
  DestroyCatHouse(*house);
  if (!_targetTracker) return;
  _presentationHandler->PlayToTargetAnimation(
      *house,
      [goalIcon] {
        if (goalIcon) goalIcon->DecreasePendingGatherings();
      },
      _targetTracker);
}

// The house enters two lists: it counts as full until emptied, but as recently filled only until
// Update ends.
void CatHouseSystem::SetFullCatHouse(const std::shared_ptr<Item>& house, bool ignorePresentation) {
  _fullCatHouses.push_back(house);
  _recentlyFilledHouses.push_back(house);
  if (auto* strategy = house->GetEntityStrategy<CatHouseStrategy>()) strategy->SetFullState();
  if (!ignorePresentation) _presentationHandler->ShowComeOutCat(*house);
}

// With the flag set the cat leaves for good and its animation stops; without it the cat goes in,
// as the first half of a hop.
void CatHouseSystem::SetEmptyCatHouse(const std::shared_ptr<Item>& house, bool shouldShowAnimation) {
  Remove(_fullCatHouses, house.get());
  if (auto* strategy = house->GetEntityStrategy<CatHouseStrategy>()) strategy->SetEmptyState();
  if (shouldShowAnimation)
    _presentationHandler->StopCatAnimation(*house);
  else
    _presentationHandler->ShowGoInCat(*house);
}

}  // namespace tilvane::board
