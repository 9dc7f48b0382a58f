// Presents crown pins thrown and returning. Its presentation arrives with its feature.
#pragma once

namespace tilvane::board_view {

class CrownBoxPresentationHandler {};

}  // namespace tilvane::board_view
