// Presents jam jars taking colour and opening. Its presentation arrives with its feature.
#pragma once

namespace tilvane::board_view {

class JamJarPresentationHandler {};

}  // namespace tilvane::board_view
