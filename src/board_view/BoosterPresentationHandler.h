// Shows the picked booster's action. Its presentation arrives with its feature.
#pragma once

namespace tilvane::board_view {

class BoosterPresentationHandler {};

}  // namespace tilvane::board_view
