// What the map camera asks of the scene above it: whether the application shows the map and whether the
// map plays a task. The map scene's flow implements it; a scene without one (the fashion game's) never
// follows a character.
#pragma once

namespace tilvane::meta {

class ICameraStateHost {
 public:
  virtual ~ICameraStateHost() = default;
  virtual bool IsInMapGameState() const = 0;
  virtual bool IsInTaskState() const = 0;
};

}  // namespace tilvane::meta
