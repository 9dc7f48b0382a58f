// The particle effects of an entity's view. Its effects arrive with the board's presentation.
#pragma once
#include "platform/engine/Component.h"

namespace tilvane::board_view {

class EntityParticleSystemController final : public engine::Component {};

}  // namespace tilvane::board_view
