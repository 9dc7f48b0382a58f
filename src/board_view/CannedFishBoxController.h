// The view part of a canned-fish box. Its throw is played by the canned-fish presentation on the box's item
// view, towards the box's two target points; the box's own part has nothing to do when the view starts.
#pragma once
#include "platform/engine/Component.h"

namespace tilvane::board_view {

class CannedFishBoxController final : public engine::Component {};

}  // namespace tilvane::board_view
