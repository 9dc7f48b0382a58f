// Shows creeping ivy: the pot turned to face its growth and showing its tail's length, its transitions as the tail
// grows, and a short effect where a tail piece is cut. Reports nothing back to the board.
#pragma once
#include <cstddef>
#include <cstdint>

#include "board_view/IvyHitEffectController.h"

namespace tilvane::board {
class Item;
}
namespace tilvane::di {
class Injector;
}

namespace tilvane::board_view {

class CreepingIvyPresentationHandler {
 public:
  virtual ~CreepingIvyPresentationHandler() = default;
  void Inject(di::Injector& in);

  // The pot's z angle for its direction: a quarter turn past the direction's own angle.
  static float PotAngle(const board::Item& pot);

  // Turns the pot to its direction and loops "idle_{animNumber}".
  virtual void SetupPot(const board::Item& pot, std::int32_t animNumber);
  // "transition_{n-1}_to_{n}" then the looping "idle_{n}" for a tail of n pieces; "idle_0" at once for none.
  virtual void UpdatePotAnimation(const board::Item& pot, std::size_t tailCount);
  // A short ivy effect at the tail piece's cell.
  virtual void PlayHitEffect(const board::Item& tail);

 private:
  IvyHitEffectController::Factory* _ivyEffectFactory = nullptr;
};

}  // namespace tilvane::board_view
