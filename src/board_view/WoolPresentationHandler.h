// Presents wool balls rolling and their path pieces. The rolling arrives with the wool's presentation; the
// path pieces are made here.
#pragma once
#include <vector>

#include "board/model/data/Int2.h"
#include "board/model/data/Side.h"
#include "board_view/WoolPathObjectController.h"
#include "platform/di/Injector.h"

namespace tilvane::board_view {

class WoolPresentationHandler {
 public:
  // The path-piece factory is optional: a board without views makes no pieces.
  void Inject(di::Injector& in) { in.Optional(_woolPathObjectFactory); }
  // A path piece view at coord joining the sides; none when the board makes no views.
  WoolPathObjectController* CreatePathObjects(board::Int2 coord, board::Item& woolItem,
                                              std::vector<board::Side> sides) {
    return _woolPathObjectFactory ? _woolPathObjectFactory->Create(coord, &woolItem, std::move(sides)) : nullptr;
  }

 private:
  WoolPathObjectController::Factory* _woolPathObjectFactory = nullptr;
};

}  // namespace tilvane::board_view
