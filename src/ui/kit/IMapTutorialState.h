// What a popup asks of the map scene: whether one of its tutorials is running. The map scene's shared
// state implements it; the level scene binds nothing, so popups there never ask.
#pragma once

namespace tilvane::ui {

class IMapTutorialState {
 public:
  virtual ~IMapTutorialState() = default;
  virtual bool IsInTutorial() const = 0;
};

}  // namespace tilvane::ui
