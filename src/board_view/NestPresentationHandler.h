// Shows a nest's two birds flying to the bird goal and the nest growing back to its full layers. The birds
// are one flight view made from the `birdCreation` template; the nest's own view plays its transitions.
#pragma once
#include <functional>

#include "board/presentation/MechanicPresentation.h"
#include "board_view/ObjectMovementToSlotController.h"
#include "platform/di/Interfaces.h"
#include "platform/engine/Math.h"

namespace tilvane::board {
class Item;
struct CoreGamePrefabs;
}  // namespace tilvane::board
namespace tilvane::di {
class Injector;
}

namespace tilvane::board_view {

class NestPresentationHandler : public board::INestPresentationHandler {
 public:
  using Interfaces = di::Interfaces<board::INestPresentationHandler>;

  virtual ~NestPresentationHandler() = default;
  void Inject(di::Injector& in);

  // The birds leave the nest for `targetPosition`; `onComplete` runs when they arrive. The nest empties
  // ("transition_1_to_2").
  void CreateBirds(const board::Item& nest, engine::Vector3 targetPosition, std::function<void()> onComplete) override;
  // After its birds have left, the nest fills again and rests at its model's layers.
  void ResetNestLayerAnimation(const board::Item& nest) override;

 private:
  ObjectMovementToSlotController::Factory* _objectMovementToSlotFactory = nullptr;
  board::CoreGamePrefabs* _prefabs = nullptr;
};

}  // namespace tilvane::board_view
