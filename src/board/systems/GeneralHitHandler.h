// The requests the general hit queue passed on this frame, as hits of cause GeneralHit, all in one group:
// a piece requested twice is hit once. A slot request also hits the slot's stack and fires an explosive
// there 0.01 s later; a stack mandatory full hit fires an explosive anywhere in the stack.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "board/model/core/HitData.h"
#include "board/systems/HitHandler.h"

namespace tilvane::board {

class ExplosionActivationSystem;
class ItemStack;
class Slot;

class GeneralHitHandler : public HitHandler {
 public:
  void Inject(di::Injector& in);

  void Initialize() override;
  void GenerateHits() override;

 protected:
  // The request lists read and the cause given; the mechanic handler reads its own.
  virtual HitRequestLists GetRequests();
  virtual HitCause GetHitCause() { return HitCause::GeneralHit; }

 private:
  // The group's hits, once there is a request.
  void GenerateRequestedHits(const HitRequestLists& requests);

  ExplosionActivationSystem* _explosionActivationSystem = nullptr;
  // GetRequests' lists, taken once the record is known.
  std::optional<HitRequestLists> _requests;
  // The record's write count when the lists were last found empty; none at first.
  std::uint64_t _emptyAt = ~std::uint64_t{0};
};

}  // namespace tilvane::board
