// The view object of one board cell; the cell's tile and attachment views are placed under it. Its frame,
// fade and highlight controllers arrive with the cell views.
#pragma once
#include "platform/engine/Component.h"

namespace tilvane::board_view {

class SlotFacade : public engine::Component {};

}  // namespace tilvane::board_view
