// Shows gramophones and butterflies: a gramophone winding back to full ("transition_1_to_{n}" then its idle), a
// butterfly flying from the gramophone to a bead ("to_slot", over the tuned butterfly time), and a settled
// butterfly on its bead's own view, track 5: resting ("idle_butterfly", looping) and recolouring the bead
// ("change", then resting again). A board without the flight's view lands the butterfly at once.
#pragma once
#include <functional>

#include "board_view/ObjectMovementToSlotController.h"
#include "platform/di/Injector.h"
#include "platform/engine/Math.h"

namespace tilvane::app {
struct Match3PresentationParameters;
}
namespace tilvane::board {
class Item;
class Slot;
struct CoreGamePrefabs;
}  // namespace tilvane::board

namespace tilvane::board_view {

class ButterflyPresentationHandler {
 public:
  static constexpr std::int32_t ButterflyTrack = 5;

  virtual ~ButterflyPresentationHandler() = default;
  void Inject(di::Injector& in);

  virtual void ResetGramaphoneLayerAnimation(board::Item& gramophone);
  virtual void CreateButterfly(board::Slot& targetSlot, engine::Vector2 gramaphonePos, std::function<void()> action);
  virtual void PlayButterflyAnimationOnBead(board::Slot& targetSlot);
  virtual void PlayBeadColorChangeAnimation(board::Slot& targetSlot);

 private:
  app::Match3PresentationParameters* _parameters = nullptr;
  board::CoreGamePrefabs* _prefabs = nullptr;
  ObjectMovementToSlotController::Factory* _objectMovementToSlotFactory = nullptr;
};

}  // namespace tilvane::board_view
