// Shows a rainbow's strike. Its presentation arrives with its feature.
#pragma once

namespace tilvane::board_view {

class RainbowPresentationHandler {};

}  // namespace tilvane::board_view
