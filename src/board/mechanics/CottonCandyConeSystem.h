// A destroyed cotton candy cone unrolls in a straight line across the region, away from the match that set it off
// (else towards the neighbour hit with it, else to a random side), at most as many cells as the region is wide.
// Each rolled cell is hit just before the roll reaches it and then covered with cotton candy where it may be;
// a cell that already holds cotton candy is left alone. The cotton candy goal cannot be reached until 60 frames
// after the last cone unrolled. Runs in every level.
#pragma once
#include <cstdint>
#include <vector>

#include "board/model/core/GameplaySystem.h"
#include "board/model/data/Side.h"

namespace tilvane::app {
struct Match3PresentationParameters;
}

namespace tilvane::board {

class ICottonCandyConePresentationHandler;

class CottonCandySystemHelper;
class GeneralHitActivationSystem;
class HitData;
class MatchData;
class TargetManager;
class TargetTracker;

class CottonCandyConeSystem : public GameplaySystem {
 public:
  // Frames the cotton candy goal stays unreachable after a cone unrolls.
  static constexpr std::int32_t GoalLockFrames = 60;
  // A rolled cell is hit at this share of the time its covering is due.
  static constexpr float HitShare = 0.95f;

  void Inject(di::Injector& in);
  void Initialize() override;
  GameplaySystemTag GetSystemTag() override { return GameplaySystemTag::General; }
  void Update(float dt) override;

  Side ChooseDirection(const Slot& coneSlot) const;

 private:
  // Apart from Update, so that a step with no cone destroyed or due costs no set-up of the walk.
  [[gnu::noinline]] void UpdateCones(float dt);
  struct DelayedSlotActionData {
    float Delay = 0;
    board::Slot* Slot = nullptr;
  };

  void Unroll(Slot& coneSlot);
  void OpenRoll(Slot& coneSlot, Side direction, std::int32_t range);
  void Schedule(Slot& slot, float delay);
  static void CountDown(std::vector<DelayedSlotActionData>& delayed, std::vector<Slot*>& due, float dt);

  CottonCandySystemHelper* _helper = nullptr;
  GeneralHitActivationSystem* _generalHitActivationSystem = nullptr;
  ICottonCandyConePresentationHandler* _presentationHandler = nullptr;
  app::Match3PresentationParameters* _parameters = nullptr;
  TargetManager* _targetManager = nullptr;
  HitData* _hitData = nullptr;
  MatchData* _matchData = nullptr;

  std::vector<DelayedSlotActionData> _pendingDelayedConeHits;
  std::vector<DelayedSlotActionData> _pendingDelayedConeSpreads;
  std::vector<Slot*> _pendingConeHits;
  std::vector<Slot*> _pendingConeSpreads;
  TargetTracker* _targetTracker = nullptr;
  std::int32_t _targetLockedFrames = 0;
};

}  // namespace tilvane::board
