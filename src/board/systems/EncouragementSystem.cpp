#include "board/systems/EncouragementSystem.h"

#include "board/model/core/EncouragementData.h"
#include "board/model/core/ExplosionActivationData.h"
#include "board/model/core/UserActionData.h"
#include "board/model/entities/Slot.h"
#include "board/presentation/BoardPresentation.h"

namespace tilvane::board {

namespace {
// More than this many goal pieces, or drop-down pieces, in one move earn the well-done message.
constexpr std::int32_t CollectedTargetsThreshold = 9;
constexpr std::int32_t CollectedDropDownsThreshold = 1;

engine::Vector3 PositionOf(const Slot& slot) { return {slot.Position.x, slot.Position.y, 0.0f}; }
}  // namespace

void EncouragementSystem::Inject(di::Injector& in) {
  GameplaySystem::Inject(in);
  in(_presentationHandler);
}

void EncouragementSystem::Initialize() {
  GameplaySystem::Initialize();
  _userActionData = &GetFrameData<UserActionData>();
  _encouragementData = &GetSessionData<EncouragementData>();
  _explosionActivationData = &GetFrameData<ExplosionActivationData>();
}

void EncouragementSystem::Update(float) {
  if (_userActionData->IsAnyActionDoneByUser()) ResetEncouragementScores();
  // Most steps fire no combination: the scan is then not even called.
  if (!_explosionActivationData->ActivatedCombinations().empty()) TryShowCombinationExplosionEncouragement();
  // The cheer for gathered goals is looked at only once a count has passed its mark and while it is not shown.
  const EncouragementData& counts = *_encouragementData;
  if (!counts.IsEncouragementShown && (counts.CollectedTargets > CollectedTargetsThreshold ||
                                       counts.CollectedDropDowns > CollectedDropDownsThreshold))
    TryShowCollectedTargetsEncouragement();
}

void EncouragementSystem::ResetEncouragementScores() { _encouragementData->Clear(); }

void EncouragementSystem::TryShowCombinationExplosionEncouragement() {
  for (const CombinationExplosionProcessingData& combination : _explosionActivationData->ActivatedCombinations()) {
    switch (combination.ExplosionType) {
      case ExplosionType::VerticalRocketPaperPlaneCombination:
      case ExplosionType::HorizontalRocketPaperPlaneCombination:
      case ExplosionType::BombPaperPlaneCombination:
      case ExplosionType::RocketBombCombination:
        _presentationHandler->ShowEncouragement(PositionOf(*combination.Slot), EncourageType::Combination);
        break;
      case ExplosionType::DoubleRainbowCombination:
        _encouragementData->IsEncouragementShown = true;
        _presentationHandler->ShowEncouragement(PositionOf(*combination.Slot), EncourageType::WellDone);
        break;
      default:
        // Any other combination ends the scan: the ones after it show nothing.
        return;
    }
  }
}

void EncouragementSystem::TryShowCollectedTargetsEncouragement() {
  if (_encouragementData->IsEncouragementShown) return;
  if (_encouragementData->CollectedTargets <= CollectedTargetsThreshold &&
      _encouragementData->CollectedDropDowns <= CollectedDropDownsThreshold)
    return;
  _encouragementData->IsEncouragementShown = true;
  _presentationHandler->ShowEncouragement(EncourageType::WellDone);
}

}  // namespace tilvane::board
