// The falling movement of an item's view. Its movements arrive with the board's gravity presentation.
#pragma once
#include "platform/engine/Component.h"

namespace tilvane::board_view {

class ItemGravityController final : public engine::Component {};

}  // namespace tilvane::board_view
