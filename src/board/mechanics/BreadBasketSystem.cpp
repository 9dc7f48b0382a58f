/*
 * Sorts each started hit on a basket into one of three results: ignored, opening the basket, or
 * taking one loaf. Update finds the hits, HandleBasketHit decides by the master's layer, and
 * _hitClosedBaskets remembers the baskets opened since the last user action.
 */
#include "board/mechanics/BreadBasketSystem.h"

#include "board/model/core/HitData.h"
#include "board/model/core/HitRecords.h"
#include "board/model/core/ITargetCounter.h"
#include "board/model/core/TargetManager.h"
#include "board/model/core/TargetTracker.h"
#include "board/model/core/UserActionData.h"
#include "board/model/data/ItemModel.h"
#include "board/model/entities/Item.h"
#include "board/model/entities/ItemStack.h"
#include "board/presentation/MechanicPresentation.h"
#include "board/systems/MechanicHitActivationSystem.h"

namespace tilvane::board {

namespace {

// A basket over several cells is judged by its master, which holds its layer.
std::shared_ptr<Item> MasterOf(Item& item) {
  if (std::shared_ptr<Item> master = item.CompositionData().Master.lock()) return master;
  return item.shared_from_this();
}

}  // namespace

void BreadBasketSystem::Inject(di::Injector& in) {
  GameplaySystem::Inject(in);
  in(_presentationHandler)(_mechanicHitActivationSystem)(_targetManager);
}

void BreadBasketSystem::Initialize() {
  GameplaySystem::Initialize();
  _hitData = &GetFrameData<HitData>();
  _userActionData = &GetFrameData<UserActionData>();
  _targetTracker = _targetManager->GetTargetTracker(TargetItem::Bread);
}

// Layers only go down in this system, so a basket is opened once: with a model layer of 4, the
// opening leaves 3 and three loaves follow.
bool BreadBasketSystem::IsClosed(const Item& basket) { return basket.Layer() == basket.Model()->layer; }

void BreadBasketSystem::Update(float) {
  // Cleared before the hits are read, so a hit in the same update as the new action can already
  // take bread.
  if (_userActionData->IsAnyActionDoneByUser()) _hitClosedBaskets.clear();
  const auto& started = _hitData->ItemsStartedBeingHit;
  for (std::size_t i = 0; i < started.size(); ++i) {
    const std::shared_ptr<ItemHitData> hit = started[i];
    if (hit && hit->Item && hit->Item->Model()->itemType == ItemType::BreadBasket) HandleBasketHit(*hit);
  }
}

void BreadBasketSystem::HandleBasketHit(const ItemHitData& hit) {
  const std::shared_ptr<Item> basket = MasterOf(*hit.Item);
  if (basket->Layer() < 1) return;
  const bool closed = IsClosed(*basket);
  if (closed && hit.HitCause == HitCause::Match) return;
  _presentationHandler->SetTimeScale(*basket);
  // Further hits of the move that opened the basket stop here, after the time scale has been set.
  if (_hitClosedBaskets.contains(basket.get())) return;
  if (closed)
    OpenBox(*basket);
  else
    CollectBread(*basket);
}

void BreadBasketSystem::OpenBox(Item& basket) {
  _hitClosedBaskets.insert(&basket);
  DecrementBasketLayer(basket);
}

void BreadBasketSystem::DecrementBasketLayer(Item& basket) {
  basket.ImplicitChangeLayer(basket.Layer() - 1);
  if (basket.Layer() != 0) _presentationHandler->ChangeItemLayer(basket, basket.Layer());
}

void BreadBasketSystem::CollectBread(Item& basket) {
  DecrementBasketLayer(basket);
  // Without a tracker no loaf flies, but the layer is still lost and the basket still gets its
  // final hit at 0.
  if (_targetTracker) {
    _targetTracker->DecreaseRemainingTarget();
    ITargetCounter* display = _targetTracker->GetTargetPresentationController();
    // The pending count rises before the flight and falls in its callback, so the two calls must
    // stay paired.
    if (display) display->IncreasePendingGatherings();
    _presentationHandler->HitBreadBasket(basket, _targetTracker, [display] {
      if (display) display->DecreasePendingGatherings();
    });
  }
  if (basket.Layer() < 1)
    if (ItemStack* stack = basket.Parent()) _mechanicHitActivationSystem->ActiveItemStackHit(stack->shared_from_this());
}

}  // namespace tilvane::board
