/*
 * Keeps a list of cells below each hot dog and writes a bonus into those cells'
 * CustomPaperPlanePoint. Register and the parent-changed subscription only queue a stack;
 * UpdatePendingPaths later walks the gravity links and scores the cells. The map from hot dog to
 * path is the sole record of which cells hold a bonus, so points have to be zeroed before a path
 * is cleared or erased. Changes raise a flag that the owner collects with TakePathsChanged.
 */
#include "board/systems/PaperPlaneHotDogTargetSystem.h"

#include <cstddef>
#include <utility>
#include <cstdint>

#include "board/model/core/BoardStabilityHandler.h"
#include "board/model/core/CreatedObjectsData.h"
#include "board/model/core/HitData.h"
#include "board/model/core/SlotContainer.h"
#include "board/model/core/SystemActivationHelper.h"
#include "board/model/entities/Item.h"
#include "board/model/entities/ItemStack.h"
#include "board/model/entities/Slot.h"

namespace tilvane::board {

namespace {

bool IsHotDog(const Item& item) { return item.Model() && item.Model()->itemType == ItemType::Hotdog; }

}  // namespace

void PaperPlaneHotDogTargetSystem::Inject(di::Injector& in) {
  GameplaySystem::Inject(in);
  in(_boardStabilityHandler);
}

void PaperPlaneHotDogTargetSystem::Initialize() {
  // The owner forwards region changes; following them here as well would register every hot dog twice.
  _createdObjectsData = &GetFrameData<CreatedObjectsData>();
  _hitData = &GetFrameData<HitData>();
}

// A maker alone is enough to activate the system, even if the level starts without a hot dog.
bool PaperPlaneHotDogTargetSystem::IsSystemActiveInLevel() {
  return SystemActivationHelper->DoesLevelContainsItemSystem({ItemType::Hotdog, ItemType::HotdogMaker});
}

void PaperPlaneHotDogTargetSystem::OnRegionChange(const Region*) {
  // Must run before the map is cleared, or the old region's bonuses would stay on their cells.
  // Clearing the map also ends the subscriptions.
  for (auto& [hotDog, path] : _hotDogToPath) ResetPoints(path.Slots);
  _hotDogToPath.clear();
  for (Slot* slot : SlotContainer->GetCurrentRegionSlots()) {
    if (!slot->CurrentItemStack) continue;
    for (const std::shared_ptr<Item>& item : slot->CurrentItemStack->Items())
      if (item && IsHotDog(*item)) Register(item);
  }
  // Done at once, without waiting for a stable board, so the owner can rank the new region with
  // these bonuses in place.
  UpdatePendingPaths();
}

void PaperPlaneHotDogTargetSystem::Update(float) {
  // Runs before the new hot dogs are registered, so a hot dog created this frame gets its path in
  // the next update at the earliest. Until the board rests, the queue just grows.
  if (!_itemStacksToUpdate.empty() && _boardStabilityHandler->IsInStableWaitingState()) UpdatePendingPaths();
  for (const std::shared_ptr<Item>& item : _hitData->DestroyedItems)
    if (item && IsHotDog(*item)) Unregister(item.get());
  for (const std::shared_ptr<Item>& item : _createdObjectsData->Items)
    if (item && IsHotDog(*item)) Register(item);
}

bool PaperPlaneHotDogTargetSystem::TakePathsChanged() { return std::exchange(_pathsChanged, false); }

// The reference points into the map: it ends when the hot dog is unregistered, and its contents
// change when the path is worked out again.
const std::vector<Slot*>& PaperPlaneHotDogTargetSystem::PathOf(const Item* hotDog) const {
  static const std::vector<Slot*> none;
  auto it = _hotDogToPath.find(hotDog);
  return it == _hotDogToPath.end() ? none : it->second.Slots;
}

void PaperPlaneHotDogTargetSystem::Register(const std::shared_ptr<Item>& hotDog) {
  ItemStack* stack = hotDog->Parent();
  // A hot dog already known is skipped, which keeps one subscription for each item.
  if (!stack || _hotDogToPath.count(hotDog.get())) return;
  HotDogPath& path = _hotDogToPath[hotDog.get()];
  // Weak, so that neither the queue nor the subscription keeps a destroyed stack alive; expired
  // entries are dropped when the queue is worked off.
  std::weak_ptr<ItemStack> weakStack = stack->weak_from_this();
  path.ParentChanged = stack->OnParentChanged.Subscribe([this, weakStack](ItemStack* moved) {
    // A stack taken off its cell has no way down to score, so only arrivals are queued. Several
    // moves may queue one stack repeatedly, which merely repeats the work.
    if (moved && moved->ParentSlot()) _itemStacksToUpdate.push_back(weakStack);
  });
  _itemStacksToUpdate.push_back(std::move(weakStack));
}

void PaperPlaneHotDogTargetSystem::Unregister(const Item* hotDog) {
  auto it = _hotDogToPath.find(hotDog);
  if (it == _hotDogToPath.end()) return;
  ResetPoints(it->second.Slots);
  _hotDogToPath.erase(it);  // ends the subscription
  _pathsChanged = true;
}

void PaperPlaneHotDogTargetSystem::UpdatePendingPaths() {
  // Taken out first: updating a path never queues a stack, but a subscriber might.
  std::vector<std::weak_ptr<ItemStack>> pending;
  pending.swap(_itemStacksToUpdate);
  for (const std::weak_ptr<ItemStack>& weak : pending)
    if (std::shared_ptr<ItemStack> stack = weak.lock()) UpdatePath(*stack);
}

void PaperPlaneHotDogTargetSystem::UpdatePath(ItemStack& stack) {
  Item* hotDog = stack.GetItem(ItemType::Hotdog);
  Slot* origin = stack.ParentSlot();
  // Stacks can wait in the queue while things change, so a hot dog that is gone, off the board or
  // unregistered by now is ignored.
  if (!hotDog || !origin) return;
  auto it = _hotDogToPath.find(hotDog);
  if (it == _hotDogToPath.end()) return;
  std::vector<Slot*>& path = it->second.Slots;
  ResetPoints(path);
  path.clear();
  // Bounded by the board's size, in case the gravity links ever run round in a circle.
  const std::size_t limit = SlotContainer->GetAllSlots().size();
  // The hot dog's own cell is not part of the path. The walk ends with the first landing cell,
  // which is included, or where no outgoing link is left.
  for (Slot* current = origin; current->LandingType == LandingType::None && path.size() < limit;) {
    Slot* next = current->StraightOutgoingSlot;
    if (!next) break;
    path.push_back(next);
    current = next;
  }
  const auto n = static_cast<std::int32_t>(path.size());
  const std::int32_t c = hotDog->Model()->paperPlaneCoefficient;
  // With n = 3 and c = 10, occupied cells at distances 1, 2 and 3 score 15, 14 and 13. A cell
  // empty at this moment gets 0.
  for (Slot* slot : path)
    slot->CustomPaperPlanePoint = slot->HasAnyItem() ? 2 * n - Slot::DistanceOf(origin->Coord, slot->Coord) + c : 0;
  _pathsChanged = true;
}

void PaperPlaneHotDogTargetSystem::ResetPoints(const std::vector<Slot*>& path) {
  for (Slot* slot : path) slot->CustomPaperPlanePoint = 0;
}

}  // namespace tilvane::board
