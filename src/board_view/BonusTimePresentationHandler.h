// Shows the bonus time's coins and its skip control. Its presentation arrives with its feature.
#pragma once

namespace tilvane::board_view {

class BonusTimePresentationHandler {};

}  // namespace tilvane::board_view
