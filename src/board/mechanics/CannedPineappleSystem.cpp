/*
 * Counts hits on cans and turns pairs of them into rings for the goal. Pieces are resolved to
 * their master, which carries the layer and is the key of the ring count. A region change fills
 * the counts; each step then applies the started hits and, once the user has acted and the board
 * is stable, raises the cans left unhit. The set of hit cans spans many steps and is emptied only
 * at that point.
 */
#include "board/mechanics/CannedPineappleSystem.h"

#include "board/model/core/BoardStabilityHandler.h"
#include "board/model/core/HitData.h"
#include "board/model/core/HitRecords.h"
#include "board/model/core/ITargetCounter.h"
#include "board/model/core/TargetManager.h"
#include "board/model/core/TargetTracker.h"
#include "board/model/core/UserActionData.h"
#include "board/model/data/ItemModel.h"
#include "board/model/entities/Item.h"
#include "board/model/entities/ItemStack.h"
#include "board/model/entities/Slot.h"
#include "board/presentation/MechanicPresentation.h"
#include "board/systems/MechanicHitActivationSystem.h"

namespace tilvane::board {

namespace {

std::shared_ptr<Item> MasterOf(Item& item) {
  if (std::shared_ptr<Item> master = item.CompositionData().Master.lock()) return master;
  return item.shared_from_this();
}

}  // namespace

void CannedPineappleSystem::Inject(di::Injector& in) {
  GameplaySystem::Inject(in);
  in(_presentationHandler)(_mechanicHitActivationSystem)(_boardStabilityHandler)(_targetManager);
}

void CannedPineappleSystem::Initialize() {
  GameplaySystem::Initialize();
  _hitData = &GetFrameData<HitData>();
  _userActionData = &GetFrameData<UserActionData>();
  _targetTracker = _targetManager->GetTargetTracker(TargetItem::CannedPineapple);
}

std::int32_t CannedPineappleSystem::RemainingOf(const Item& can) const {
  auto found = _pineapplesToRemaining.find(const_cast<Item*>(&can));
  return found == _pineapplesToRemaining.end() ? -1 : found->second;
}

void CannedPineappleSystem::OnRegionChange(const Region*) {
  _pineapplesToRemaining.clear();
  for (Slot* slot : *Slots) {
    Item* piece = slot->CurrentItemStack ? slot->CurrentItemStack->GetItem(ItemType::CannedPineapple) : nullptr;
    if (!piece) continue;
    // Pieces of one can share a master, so only the first one met inserts the count and starts the
    // animation.
    if (_pineapplesToRemaining.emplace(MasterOf(*piece).get(), NumberOfPineapples).second)
      _presentationHandler->SetupPineapplesAnimation(*piece, NumberOfPineapples);
  }
}

void CannedPineappleSystem::Update(float) {
  if (_userActionData->IsAnyActionDoneByUser()) _waitingForPineappleHit = true;
  const auto& started = _hitData->ItemsStartedBeingHit;
  for (std::size_t i = 0; i < started.size(); ++i) {
    const std::shared_ptr<ItemHitData> hit = started[i];
    if (hit && hit->Item && hit->Item->Model()->itemType == ItemType::CannedPineapple)
      HandleHitPineapple(*MasterOf(*hit->Item));
  }
  if (_waitingForPineappleHit && _boardStabilityHandler->IsInStableWaitingState()) {
    HandleNotHitPineapples();
    _waitingForPineappleHit = false;
    _hitPineapples.clear();
  }
}

void CannedPineappleSystem::HandleHitPineapple(Item& can) {
  _hitPineapples.insert(&can);
  // A can at zero has nothing left to lose; this also stops the removing hit, should it be
  // reported back here.
  if (can.Layer() < 1) return;
  auto found = _pineapplesToRemaining.find(&can);
  const std::int32_t remaining = found == _pineapplesToRemaining.end() ? 0 : found->second;
  // From layer 6 with three rings, the first hit gives 5 and no ring; the second gives 4, and 3 ==
  // 4 / 2 + 1 releases one. With two rings and a layer raised to 6, a hit gives 5, more than 2 *
  // 2, so another layer goes and it ends at 4 with no ring.
  can.SetLayer(can.Layer() - 1);
  const std::int32_t layer = can.Layer();
  // Above the full count of its rings after healing: the healed half-hit is taken back with this one.
  if (2 * remaining < layer)
    can.ImplicitChangeLayer(layer - 1);
  else if (layer % 2 == 0 && remaining == layer / 2 + 1)
    HitOnePineapple(can, remaining - 1);
  if (can.Layer() < 1) {
    // Dropped before the removing hit, so that the healing pass does not meet a raw pointer to a
    // removed can.
    _pineapplesToRemaining.erase(&can);
    if (ItemStack* stack = can.Parent()) _mechanicHitActivationSystem->ActiveItemStackHit(stack->shared_from_this());
  }
}

void CannedPineappleSystem::HitOnePineapple(Item& can, std::int32_t remainingAfter) {
  // Once the goal is met no ring leaves and the count stays put, while the caller still takes
  // layers down to the can's removal.
  if (!_targetTracker || _targetTracker->IsTargetReached()) return;
  _targetTracker->DecreaseRemainingTarget();
  ITargetCounter* display = _targetTracker->GetTargetPresentationController();
  // Raised now and lowered by the callback, so a ring in flight counts as pending.
  if (display) display->IncreasePendingGatherings();
  if (auto found = _pineapplesToRemaining.find(&can); found != _pineapplesToRemaining.end()) --found->second;
  _presentationHandler->HitPineapple(can, _targetTracker, remainingAfter, [display] {
    if (display) display->DecreasePendingGatherings();
  });
}

void CannedPineappleSystem::HandleNotHitPineapples() {
  for (auto& [can, remaining] : _pineapplesToRemaining)
    if (!_hitPineapples.contains(can)) IncrementPineappleLayer(*can);
}

void CannedPineappleSystem::IncrementPineappleLayer(Item& can) {
  if (can.Layer() == can.Model()->layer) return;
  // Integer division drops the odd half: 5 gives 2 * 2 + 2 = 6 and 3 gives 4. An even layer below
  // the full one rises by two, 4 to 6.
  const std::int32_t layer = (can.Layer() / 2) * 2 + 2;
  can.ImplicitChangeLayer(layer);
  _presentationHandler->ChangeItemLayer(can, layer);
}

}  // namespace tilvane::board
