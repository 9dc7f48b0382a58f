// Carpet rolls: a destroyed roll carpets its own cell at once and unrolls in the four straight directions, as far
// as the current region is wide (up and down too), giving each cell of the region on its way a general hit and
// carpet one after the other, `carpetRollInitialDelay` + k × `carpetRollAnimationDuration` seconds after it went
// for the cell k steps away. Missing cells and cells outside the region are passed over; a cell whose tiles refuse
// carpet, or whose piece keeps hits off the cell, is hit but not carpeted, and the roll goes on beyond it.
#pragma once
#include <vector>

#include "board/model/core/GameplaySystem.h"
#include "board/model/core/SystemActivationHelper.h"
#include "board/systems/DelayedObjectActionData.h"

namespace tilvane::app {
struct Match3PresentationParameters;
}

namespace tilvane::board {

class ICarpetRollPresentationHandler;

class CarpetSystem;
class GeneralHitActivationSystem;
class HitData;

class CarpetRollSystem : public GameplaySystem {
 public:
  void Inject(di::Injector& in);
  bool IsSystemActiveInLevel() override {
    return SystemActivationHelper->DoesLevelContainsItemSystem({ItemType::CarpetRoll});
  }
  GameplaySystemTag GetSystemTag() override { return GameplaySystemTag::General; }
  void Initialize() override;
  void Update(float dt) override;

 private:
  void OpenRolls(Slot& rollSlot);
  void OpenRoll(Slot& rollSlot, Side side, std::int32_t range);
  bool IsValidForCarpetOpening(const Slot& slot) const;

  app::Match3PresentationParameters* _match3PresentationParameters = nullptr;
  GeneralHitActivationSystem* _generalHitActivationSystem = nullptr;
  ICarpetRollPresentationHandler* _carpetRollPresentationHandler = nullptr;
  CarpetSystem* _carpetSystem = nullptr;
  HitData* _hitData = nullptr;
  std::vector<DelayedSlotActionData> _pendingDelayedCarpetHits;
  std::vector<Slot*> _pendingCarpetHits;
};

}  // namespace tilvane::board
