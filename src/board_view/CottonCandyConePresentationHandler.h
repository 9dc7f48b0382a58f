// Shows a cotton candy cone rolling from its cell to the end of its roll. The board does not wait for the view:
// the cone's hits and coverings are timed with the same tuning values.
#pragma once
#include <cstdint>

#include "board/model/data/Side.h"
#include "board/presentation/MechanicPresentation.h"
#include "board_view/CottonCandyConeInASideController.h"
#include "platform/di/Injector.h"
#include "platform/di/Interfaces.h"
#include "platform/engine/Math.h"

namespace tilvane::board_view {

class CottonCandyConePresentationHandler : public board::ICottonCandyConePresentationHandler {
 public:
  using Interfaces = di::Interfaces<board::ICottonCandyConePresentationHandler>;

  virtual ~CottonCandyConePresentationHandler() = default;
  void Inject(di::Injector& in) { in.Optional(_coneFactory); }

  void CreateConeInASide(engine::Vector3 initialPosition, engine::Vector3 destinationPosition,
                         board::Side side, std::int32_t counter) override;

 private:
  CottonCandyConeInASideController::Factory* _coneFactory = nullptr;
};

}  // namespace tilvane::board_view
