/*
 * Each region change redraws the choice, and Update then matches the frame's destroyed items
 * against the full boxes. A match lowers the ring goal at once and, if the box's view can fly a
 * ring, raises the goal icon's pending count, which the callback installed at choosing time lowers
 * again. Without a ring tracker, fetched in Initialize, nothing is chosen and the lists stay
 * empty.
 */
#include "board/mechanics/RingBoxSystem.h"

#include <algorithm>

#include "board/model/core/HitData.h"
#include "board/model/core/ITargetCounter.h"
#include "board/model/core/TargetManager.h"
#include "board/model/core/TargetTracker.h"
#include "board/model/entities/Item.h"
#include "board/model/entities/ItemFacade.h"
#include "board/model/entities/ItemStack.h"
#include "board/model/entities/RingBoxStrategy.h"
#include "board/model/entities/Slot.h"
#include "board/systems/GameplayManager.h"
#include "platform/core/Random.h"

namespace tilvane::board {

void RingBoxSystem::Inject(di::Injector& in) {
  GameplaySystem::Inject(in);
  in(_targetManager).Optional(_gameplayManager);
}

void RingBoxSystem::Initialize() {
  GameplaySystem::Initialize();
  _hitData = &GetFrameData<HitData>();
  _targetTracker = _targetManager->GetTargetTracker(TargetItem::Ring);
  // The manager is an optional injection and may be null; the system then stays on, and the other
  // methods check the tracker themselves.
  if (!_targetTracker && _gameplayManager) _gameplayManager->DeactivateSystem<RingBoxSystem>();
}

void RingBoxSystem::OnRegionChange(const Region* region) {
  GameplaySystem::OnRegionChange(region);
  ChooseFullBoxes();
}

void RingBoxSystem::ChooseFullBoxes() {
  _ringBoxes.clear();
  _fullRingBoxes.clear();
  _boxesWithFlight.clear();
  if (!_targetTracker) return;
  for (Slot* slot : *Slots)
    if (slot->CurrentItemStack)
      for (const std::shared_ptr<Item>& item : slot->CurrentItemStack->Items())
        if (item->Model() && item->Model()->itemType == ItemType::RingBox) _ringBoxes.push_back(item);
  if (_targetTracker->IsCurrentRegionTargetReached()) return;
  // A drawn box moves from one list to the other, so it cannot be drawn twice. With five boxes and
  // two rings still needed, the draws are from five and then four boxes, and three stay empty;
  // with two boxes and five rings, the loop ends after two.
  for (std::int32_t i = 0; i < _targetTracker->RegionRemainingAmount() && !_ringBoxes.empty(); ++i) {
    const auto at = static_cast<std::size_t>(core::Random::Range(0, static_cast<int>(_ringBoxes.size())));
    _fullRingBoxes.push_back(_ringBoxes[at]);
    _ringBoxes.erase(_ringBoxes.begin() + static_cast<std::ptrdiff_t>(at));
  }
  ITargetCounter* goalIcon = _targetTracker->GetTargetPresentationController();
  for (const std::shared_ptr<Item>& box : _fullRingBoxes) {
    auto* strategy = dynamic_cast<RingBoxStrategy*>(box->GetEntityStrategy());
    if (!strategy) continue;  // a box without a view keeps its ring in the model only; nothing flies
    // Only the address is kept, and it is compared, not followed, so it may outlast the box.
    _boxesWithFlight.push_back(box.get());
    strategy->SetFullState([goalIcon] {
      if (goalIcon) goalIcon->DecreasePendingGatherings();
    });
    strategy->ChangeLayer(box->Layer(), true);
    if (box->Facade && box->Facade->entitySpineAnimationController)
      box->Facade->entitySpineAnimationController->SetupTargetBone(*box->Facade, TargetItem::Ring);
  }
}

void RingBoxSystem::Update(float) {
  for (const std::shared_ptr<Item>& destroyed : _hitData->DestroyedItems) {
    if (!destroyed || !destroyed->Model() || destroyed->Model()->itemType != ItemType::RingBox) continue;
    auto full = std::find(_fullRingBoxes.begin(), _fullRingBoxes.end(), destroyed);
    if (full == _fullRingBoxes.end()) continue;
    // Removing the box before counting means it can lower the goal only once, even if it is
    // reported again.
    _fullRingBoxes.erase(full);
    if (!_targetTracker) continue;
    _targetTracker->DecreaseRemainingTarget();
    // The ring's flight ends in the callback the box's view was given.
    const bool flies = std::find(_boxesWithFlight.begin(), _boxesWithFlight.end(), destroyed.get()) != _boxesWithFlight.end();
    // The pending count is raised only for boxes with a flight, since for the others no callback
    // would ever lower it.
    if (ITargetCounter* goalIcon = _targetTracker->GetTargetPresentationController(); goalIcon && flies)
      goalIcon->IncreasePendingGatherings();
  }
}

}  // namespace tilvane::board
