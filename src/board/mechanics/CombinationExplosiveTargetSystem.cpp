/*
 * Turns the combinations recorded in the frame's explosion data into goal progress. Update looks
 * at the frame's list and passes a non-empty one to CountCombinations, which maps each entry
 * through GoalOf and lowers the matching tracker by one. Nothing is remembered between steps
 * except the two pointers, so Inject and Initialize must both have run before the first Update.
 */
#include "board/mechanics/CombinationExplosiveTargetSystem.h"

#include "board/model/core/ExplosionActivationData.h"
#include "board/model/core/TargetManager.h"
#include "board/model/core/TargetTracker.h"

namespace tilvane::board {

void CombinationExplosiveTargetSystem::Inject(di::Injector& in) {
  GameplaySystem::Inject(in);
  in(_targetManager);
}

void CombinationExplosiveTargetSystem::Initialize() {
  GameplaySystem::Initialize();
  _explosionActivationData = &GetFrameData<ExplosionActivationData>();
}

std::optional<TargetItem> CombinationExplosiveTargetSystem::GoalOf(ExplosionType explosionType) {
  // In the goal names the paper plane is the Rocket and the line rocket the Blaster.
  switch (explosionType) {
    case ExplosionType::DoublePaperPlaneCombination: return TargetItem::RocketRocketCombination;
    case ExplosionType::DoubleRocketCombination: return TargetItem::BlasterBlasterCombination;
    case ExplosionType::RocketBombCombination: return TargetItem::BombBlasterCombination;
    case ExplosionType::DoubleBombCombination: return TargetItem::BombBombCombination;
    case ExplosionType::RainbowPaperPlaneCombination: return TargetItem::RocketRainbowCombination;
    case ExplosionType::RainbowRocketCombination: return TargetItem::BlasterRainbowCombination;
    case ExplosionType::RainbowBombCombination: return TargetItem::BombRainbowCombination;
    case ExplosionType::DoubleRainbowCombination: return TargetItem::RainbowRainbowCombination;
    default: return std::nullopt;
  }
}

void CombinationExplosiveTargetSystem::Update(float) {
  if (_explosionActivationData->ActivatedCombinations().empty()) {
    // The wake-up is tied to writes of the same data that was just found empty, so a combination
    // recorded later brings the system back.
    SleepUntilChanged(_explosionActivationData->Writes());
    return;
  }
  CountCombinations();
}

void CombinationExplosiveTargetSystem::CountCombinations() {
  // Entries are not merged: two DoubleBombCombination entries in one frame lower the
  // BombBombCombination goal by two. An entry without a goal, or whose goal has no tracker, is
  // passed over and the walk goes on.
  for (const CombinationExplosionProcessingData& combination : _explosionActivationData->ActivatedCombinations()) {
    std::optional<TargetItem> goal = GoalOf(combination.ExplosionType);
    if (!goal) continue;
    if (TargetTracker* tracker = _targetManager->GetTargetTracker(*goal)) tracker->DecreaseRemainingTarget();
  }
}

}  // namespace tilvane::board
