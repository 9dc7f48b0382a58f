// Presents cookies thrown from cookie boxes. Its presentation arrives with its feature.
#pragma once

namespace tilvane::board_view {

class CookiePresentationHandler {};

}  // namespace tilvane::board_view
