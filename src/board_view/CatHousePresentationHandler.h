// Presents cats jumping between houses. Its presentation arrives with its feature.
#pragma once

namespace tilvane::board_view {

class CatHousePresentationHandler {};

}  // namespace tilvane::board_view
