/*
 * Takes layers off clown hats as they are hit and gives a layer back to hats left unhit. A user
 * action opens a round in which hit hats are recorded; the next time the board is stable the round
 * closes and the tracked hats missing from the record grow. A hat that loses its last layer leaves
 * the tracked set, has its stack hit and counts its clown towards the goal.
 */
#include "board/mechanics/ClownSystem.h"

#include "board/model/core/BoardStabilityHandler.h"
#include "board/model/core/HitData.h"
#include "board/model/core/ITargetCounter.h"
#include "board/model/core/TargetManager.h"
#include "board/model/core/TargetTracker.h"
#include "board/model/core/UserActionData.h"
#include "board/model/entities/Item.h"
#include "board/model/entities/ItemStack.h"
#include "board/model/entities/Slot.h"
#include "board/presentation/MechanicPresentation.h"
#include "board/systems/MechanicHitActivationSystem.h"

namespace tilvane::board {

void ClownSystem::Inject(di::Injector& in) {
  GameplaySystem::Inject(in);
  in(_presentationHandler)(_mechanicHitActivationSystem)(_boardStabilityHandler)(_targetManager);
}

void ClownSystem::Initialize() {
  GameplaySystem::Initialize();
  _hitData = &GetFrameData<HitData>();
  _userActionData = &GetFrameData<UserActionData>();
  _targetTracker = _targetManager->GetTargetTracker(TargetItem::Clown);
}

void ClownSystem::OnRegionChange(const Region*) {
  _clownHats.clear();
  for (Slot* slot : *Slots) {
    if (!slot->HasItemStack()) continue;
    for (const std::shared_ptr<Item>& item : slot->CurrentItemStack->Items())
      if (item && item->IsTypeOf({ItemType::ClownHat})) _clownHats.insert(item);
  }
}

void ClownSystem::Update(float) {
  if (!_userActionData->IsAnyActionDoneByUser() && _hitData->ItemsStartedBeingHit.empty()) {
    // Waiting for the board to rest is all there is: until it has, the walk would do nothing.
    if (!_waitingForClownHatHit || !_boardStabilityHandler->IsInStableWaitingState()) return;
  }
  UpdateHats();
}

void ClownSystem::UpdateHats() {
  // A new action empties the record even if the board has not rested since the previous one;
  // growth is then settled once, against the hits recorded from this action on.
  if (_userActionData->IsAnyActionDoneByUser()) {
    _hitClownHats.clear();
    _waitingForClownHatHit = true;
  }
  for (const std::shared_ptr<ItemHitData>& hit : _hitData->ItemsStartedBeingHit) {
    if (!hit->Item || !hit->Item->IsTypeOf({ItemType::ClownHat})) continue;
    _hitClownHats.insert(hit->Item);
    // A hat already at layer 0 is recorded but not processed again, so its clown is not collected
    // twice.
    if (hit->Item->Layer() > 0) TakeLayerOff(hit->Item);
  }
  // Comes after the hit loop, so a hat hit in this same frame does not grow.
  if (_waitingForClownHatHit && _boardStabilityHandler->IsInStableWaitingState()) {
    for (const std::shared_ptr<Item>& hat : _clownHats)
      if (!_hitClownHats.contains(hat)) GrowLayer(*hat);
    _waitingForClownHatHit = false;
  }
}

// A hat at layer 3 goes to 2 and only changes its look; one at layer 1 goes to 0 and is finished.
void ClownSystem::TakeLayerOff(const std::shared_ptr<Item>& hat) {
  const std::int32_t layer = hat->Layer() - 1;
  hat->ImplicitChangeLayer(layer);
  if (layer > 0) {
    _presentationHandler->ChangeItemLayer(*hat, layer + 1, layer);
    return;
  }
  if (ItemStack* stack = hat->Parent()) _mechanicHitActivationSystem->ActiveItemStackHit(stack->shared_from_this());
  // Out of the set, the finished hat cannot grow back when the board rests.
  _clownHats.erase(hat);
  CollectClown(*hat);
}

void ClownSystem::CollectClown(const Item& hat) {
  // Without a clown goal, or once it is reached, the hat still goes but nothing is counted or
  // flown.
  if (!_targetTracker || _targetTracker->IsTargetReached()) return;
  _targetTracker->DecreaseRemainingTarget();
  ITargetCounter* goalIcon = _targetTracker->GetTargetPresentationController();
  if (goalIcon) goalIcon->IncreasePendingGatherings();
  _presentationHandler->PlayToTargetAnimation(hat, _targetTracker, [goalIcon] {
    if (goalIcon) goalIcon->DecreasePendingGatherings();
  });
}

void ClownSystem::GrowLayer(Item& hat) {
  const std::int32_t layer = hat.Layer();
  if (layer == MaxLayer) return;
  hat.ImplicitChangeLayer(layer + 1);
  _presentationHandler->ChangeItemLayer(hat, layer, layer + 1);
}

}  // namespace tilvane::board
