// Two super balls swapped into each other: the swap is taken out of the frame's executed swaps (so explosion
// activation never sees it) and the whole region is hit twice, in waves that ripple out from the destination
// slot (bombExplosionPropagationDelay per unit of distance after doubleRainbowInitialDelay), the second
// doubleSuperRainbowBallDelay after the first. Input and both cause slots stay locked `SuperBall` until the
// first wave's longest delay has passed; only the second wave's end lowers the double-rainbow goal, by one.
// A slot whose stack is locked when a wave starts gets no hit from it; non-static walls on a hit slot's
// straight sides are hit too. Runs while the super-ball event is active for the level and the player.
// Between waves a frame only counts down the pending hits; nothing is allocated once the lists have grown.
#pragma once
#include <memory>
#include <utility>
#include <vector>

#include "board/model/core/ExplosionRecords.h"
#include "board/model/core/GameplaySystem.h"
#include "board/model/core/HitRecords.h"

namespace tilvane::app {
class CoreMetaData;
class CoroutineHandler;
}  // namespace tilvane::app
namespace tilvane::live_events {
class SuperBallManager;
}

namespace tilvane::board {

class ISuperBallPresentationHandler;

struct AnimationsConfig;
class GeneralHitActivationSystem;
class HitData;
class HitGenerationSystem;
class LevelModel;
class SessionExplosionData;
class SessionInputData;
class TargetManager;
class TargetTracker;
class UserActionData;

class SuperBallCombinationExplosionSystem : public GameplaySystem {
 public:
  void Inject(di::Injector& in);
  bool IsSystemActiveInLevel() override;
  GameplaySystemTag GetSystemTag() override { return GameplaySystemTag::General; }
  void Initialize() override;
  void Update(float dt) override;

 private:
  bool DetectCombinations();
  void HitAllBoard(const CombinationExplosionProcessingData& combination, bool isFirstExplosion);
  void OnWaveComplete(std::shared_ptr<SlotSet> causeSlots, bool isFirstExplosion);
  void AdvanceScheduledHits(float dt);
  bool IsValidForHit(Slot* slot) const;
  bool CanWallBeHit(const SlotAttachment& attachment) const;

  // One cell's hit of a wave, due when the count-down would take Delay to zero or below; a due entry keeps the
  // delay it had before that frame (its walls are handed it). Every wave hits a cell directly with a rainbow
  // cause and explodes its four straight sides, so only the cell and the combination's cause cells (shared by
  // the wave) are kept with it.
  struct ScheduledSlotHit {
    float Delay;
    Slot* Target;
    std::shared_ptr<SlotSet> CauseSlots;
    bool Due = false;
  };

  live_events::SuperBallManager* _superBallManager = nullptr;
  app::CoreMetaData* _coreMetaData = nullptr;
  app::CoroutineHandler* _coroutineHandler = nullptr;
  ISuperBallPresentationHandler* _presentationHandler = nullptr;
  GeneralHitActivationSystem* _generalHitActivationSystem = nullptr;
  HitGenerationSystem* _hitGenerationSystem = nullptr;
  TargetManager* _targetManager = nullptr;
  const AnimationsConfig* _animationsConfig = nullptr;
  LevelModel* _levelModel = nullptr;
  UserActionData* _userActionData = nullptr;
  HitData* _hitData = nullptr;
  SessionInputData* _sessionInputData = nullptr;
  SessionExplosionData* _sessionExplosionData = nullptr;
  TargetTracker* _doubleSuperBallTargetTracker = nullptr;

  std::vector<CombinationExplosionProcessingData> _foundCombinations;
  std::vector<std::pair<CombinationExplosionProcessingData, float>> _secondTimeExplosion;
  std::vector<ScheduledSlotHit> _scheduledSlotHits;
};

}  // namespace tilvane::board
