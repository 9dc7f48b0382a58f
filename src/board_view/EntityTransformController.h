// The movements of an entity's view. Its movements arrive with the board's presentation.
#pragma once
#include "platform/engine/Component.h"

namespace tilvane::board_view {

class EntityTransformController final : public engine::Component {};

}  // namespace tilvane::board_view
