// Hides the other regions' cells and moves the camera to the next region. Its presentation arrives with its
// feature; until then the region intro ends at once.
#pragma once
#include <functional>

namespace tilvane::board_view {

class RegionChangePresentationHandler {
 public:
  virtual ~RegionChangePresentationHandler() = default;
  // Plays the intro of the level's regions and then runs `callback`.
  virtual void ShowRegionsIntro(std::function<void()> callback) {
    if (callback) callback();
  }
};

}  // namespace tilvane::board_view
