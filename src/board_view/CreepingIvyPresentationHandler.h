// Shows creeping ivy: the pot turned to face its growth and showing its tail's length, its transitions as the tail
// grows, and a short effect where a tail piece is cut. Reports nothing back to the board.
#pragma once
#include <cstddef>
#include <cstdint>

#include "board/presentation/MechanicPresentation.h"
#include "board_view/IvyHitEffectController.h"
#include "platform/di/Interfaces.h"

namespace tilvane::board {
class Item;
}
namespace tilvane::di {
class Injector;
}

namespace tilvane::board_view {

class CreepingIvyPresentationHandler : public board::ICreepingIvyPresentationHandler {
 public:
  using Interfaces = di::Interfaces<board::ICreepingIvyPresentationHandler>;

  virtual ~CreepingIvyPresentationHandler() = default;
  void Inject(di::Injector& in);

  // The pot's z angle for its direction: a quarter turn past the direction's own angle.
  static float PotAngle(const board::Item& pot);

  // Turns the pot to its direction and loops "idle_{animNumber}".
  void SetupPot(const board::Item& pot, std::int32_t animNumber) override;
  // "transition_{n-1}_to_{n}" then the looping "idle_{n}" for a tail of n pieces; "idle_0" at once for none.
  void UpdatePotAnimation(const board::Item& pot, std::size_t tailCount) override;
  // A short ivy effect at the tail piece's cell.
  void PlayHitEffect(const board::Item& tail) override;

 private:
  IvyHitEffectController::Factory* _ivyEffectFactory = nullptr;
};

}  // namespace tilvane::board_view
