// Presents vacuum cleaners filling and sweeping. Its presentation arrives with its feature.
#pragma once

namespace tilvane::board_view {

class VacuumCleanerPresentationHandler {};

}  // namespace tilvane::board_view
