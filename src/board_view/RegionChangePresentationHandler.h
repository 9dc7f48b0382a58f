// Hides the other regions' cells and moves the camera to the next region. Its presentation arrives with its
// feature; until then the region intro and the move to the next region end at once.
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
  // Moves the view to the region just made current and then runs `onComplete`.
  virtual void ShowNextRegion(std::function<void()> onComplete) {
    if (onComplete) onComplete();
  }
};

}  // namespace tilvane::board_view
