// The facade component of an item's view object.
#pragma once
#include "board/model/entities/ItemFacade.h"
#include "board_view/EntityViewParts.h"
#include "platform/di/Injector.h"
#include "platform/engine/Component.h"

namespace tilvane::board_view {

class ItemController;
class ItemGravityController;

class ItemFacadeView final : public engine::Component, public board::ItemFacade, public EntityViewParts {
 public:
  ItemController* itemController = nullptr;
  // The item's fall view.
  ItemGravityController* itemGravityController = nullptr;

  // The strategy and the animation players of the view's own scope.
  void Inject(di::Injector& in);
};

}  // namespace tilvane::board_view
