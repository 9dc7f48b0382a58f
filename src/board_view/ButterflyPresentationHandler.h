// Shows gramophones and butterflies: a gramophone winding back to full ("transition_1_to_{n}" then its idle), a
// butterfly flying from the gramophone to a bead ("to_slot", over the tuned butterfly time), and a settled
// butterfly on its bead's own view, track 5: resting ("idle_butterfly", looping) and recolouring the bead
// ("change", then resting again). A board without the flight's view lands the butterfly at once.
#pragma once
#include <functional>

#include "board/presentation/MechanicPresentation.h"
#include "board_view/ObjectMovementToSlotController.h"
#include "platform/di/Injector.h"
#include "platform/di/Interfaces.h"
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

class ButterflyPresentationHandler : public board::IButterflyPresentationHandler {
 public:
  using Interfaces = di::Interfaces<board::IButterflyPresentationHandler>;

  static constexpr std::int32_t ButterflyTrack = 5;

  virtual ~ButterflyPresentationHandler() = default;
  void Inject(di::Injector& in);

  void ResetGramaphoneLayerAnimation(board::Item& gramophone) override;
  void CreateButterfly(board::Slot& targetSlot, engine::Vector2 gramaphonePos, std::function<void()> action) override;
  void PlayButterflyAnimationOnBead(board::Slot& targetSlot) override;
  void PlayBeadColorChangeAnimation(board::Slot& targetSlot) override;

 private:
  app::Match3PresentationParameters* _parameters = nullptr;
  board::CoreGamePrefabs* _prefabs = nullptr;
  ObjectMovementToSlotController::Factory* _objectMovementToSlotFactory = nullptr;
};

}  // namespace tilvane::board_view
