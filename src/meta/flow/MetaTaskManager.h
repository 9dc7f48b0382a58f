// The map's story task manager as the map scene's states see it.
// Its behaviour arrives with its feature.
#pragma once

namespace tilvane::meta {

class MetaTaskManager {
 public:
  virtual ~MetaTaskManager() = default;
  // Run on every entry into Default outside the general isolate mode.
  virtual void InitializeTaskManager() {}
  // Run at the start of Default's look for something to show.
  virtual void Initialize() {}
};

}  // namespace tilvane::meta
