// The facade component of a tile's view object.
#pragma once
#include "board/model/entities/TileFacade.h"
#include "board_view/EntityViewParts.h"
#include "platform/di/Injector.h"
#include "platform/engine/Component.h"

namespace tilvane::board_view {

class TileFacadeView final : public engine::Component, public board::TileFacade, public EntityViewParts {
 public:
  // The strategy and the animation players of the view's own scope.
  void Inject(di::Injector& in);
};

}  // namespace tilvane::board_view
