// The facade component of an item's view object.
#pragma once
#include "board/model/entities/ItemFacade.h"
#include "board_view/EntityViewParts.h"
#include "platform/engine/Component.h"

namespace tilvane::board_view {

class ItemFacadeView final : public engine::Component, public board::ItemFacade, public EntityViewParts {};

}  // namespace tilvane::board_view
