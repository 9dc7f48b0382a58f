// Presents a carpet roll unrolling from its cell towards one side: one rolling view per call. The board never
// waits for it; a board without views shows nothing.
#pragma once
#include <cstdint>

#include "board/model/data/Side.h"
#include "board/presentation/MechanicPresentation.h"
#include "board_view/CarpetRollInASideController.h"
#include "platform/di/Injector.h"
#include "platform/di/Interfaces.h"
#include "platform/engine/Math.h"

namespace tilvane::board_view {

class CarpetRollPresentationHandler : public board::ICarpetRollPresentationHandler {
 public:
  using Interfaces = di::Interfaces<board::ICarpetRollPresentationHandler>;

  virtual ~CarpetRollPresentationHandler() = default;
  void Inject(di::Injector& in) { in.Optional(_carpetRollInASideFactory); }
  // distance: the roll's reach in cells, whatever cell it reached last.
  void CreateRollInASide(engine::Vector3 initialPosition, engine::Vector3 destinationPosition,
                         board::Side side, std::int32_t distance) override {
    if (_carpetRollInASideFactory)
      _carpetRollInASideFactory->Create(initialPosition, destinationPosition, side, distance);
  }

 private:
  CarpetRollInASideController::Factory* _carpetRollInASideFactory = nullptr;
};

}  // namespace tilvane::board_view
