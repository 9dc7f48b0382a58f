// The requests the general hit queue passed on this frame, as hits of cause GeneralHit, all in one group:
// a piece requested twice is hit once. A slot request also hits the slot's stack and fires an explosive
// there 0.01 s later; a stack mandatory full hit fires an explosive anywhere in the stack.
#pragma once
#include <memory>
#include <vector>

#include "board/systems/HitHandler.h"

namespace tilvane::board {

class ExplosionActivationSystem;
class ItemStack;
class Slot;

class GeneralHitHandler : public HitHandler {
 public:
  void Inject(di::Injector& in);

  void GenerateHits() override;

 protected:
  // The request lists read and the cause given; the mechanic handler reads its own.
  virtual const std::vector<Slot*>& GetSlotsToHit();
  virtual const std::vector<Slot*>& GetTilesToMandatoryFullHit();
  virtual const std::vector<std::shared_ptr<ItemStack>>& GetItemStacksToHit();
  virtual const std::vector<std::shared_ptr<ItemStack>>& GetItemStacksToFullHit();
  virtual const std::vector<std::shared_ptr<ItemStack>>& GetItemStacksToMandatoryFullHit();
  virtual HitCause GetHitCause() { return HitCause::GeneralHit; }

 private:
  ExplosionActivationSystem* _explosionActivationSystem = nullptr;
};

}  // namespace tilvane::board
