/*
 * Handles nests that have lost their last layer, taken from the frame's list of items to destroy
 * manually. For each one, while the bird goal is open, Update lowers the goal, launches the birds
 * and restores the nest's layer.
 */
#include "board/mechanics/NestSystem.h"

#include "board/model/core/HitData.h"
#include "board/model/core/ITargetCounter.h"
#include "board/model/core/TargetManager.h"
#include "board/model/core/TargetTracker.h"
#include "board/model/entities/Item.h"
#include "board/presentation/MechanicPresentation.h"

namespace tilvane::board {

void NestSystem::Inject(di::Injector& in) {
  GameplaySystem::Inject(in);
  in(_nestPresentationHandler)(_targetManager);
}

void NestSystem::Initialize() {
  GameplaySystem::Initialize();
  _hitData = &GetFrameData<HitData>();
  _targetTracker = _targetManager->GetTargetTracker(TargetItem::Bird);
}

void NestSystem::Update(float) {
  for (const ItemDestructionData& destruction : _hitData->ItemsToDestroyManually) {
    const std::shared_ptr<Item>& nest = destruction.Item;
    if (!nest || !nest->Model() || nest->Model()->itemType != ItemType::Nest) continue;
    // Checked before each nest: one emptied after the goal was reached this frame stays empty.
    if (!_targetTracker || _targetTracker->IsTargetReached()) continue;

    ITargetCounter* goalIcon = _targetTracker->GetTargetPresentationController();
    for (int bird = 0; bird < BirdsPerNest; ++bird) {
      // With 3 birds to go, two nests emptied in one frame both count, as one bird is still wanted
      // after the first.
      _targetTracker->DecreaseRemainingTarget();
      if (goalIcon) goalIcon->IncreasePendingGatherings();
    }
    const engine::Vector3 target = goalIcon ? goalIcon->TargetWorldPosition() : engine::Vector3{};
    // The callback lowers the pending gatherings by the same number the loop above raised them, so
    // the two must stay equal.
    _nestPresentationHandler->CreateBirds(*nest, target, [goalIcon] {
      if (!goalIcon) return;
      for (int bird = 0; bird < BirdsPerNest; ++bird) goalIcon->DecreasePendingGatherings();
    });
    // The model's layer is the starting value, so the nest can be emptied again.
    nest->ImplicitChangeLayer(nest->Model()->layer);
    _nestPresentationHandler->ResetNestLayerAnimation(*nest);
  }
}

}  // namespace tilvane::board
