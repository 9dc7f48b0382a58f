// The fashion scene's run-time flags that its task manager sets.
// Its behaviour arrives with its feature.
#pragma once

namespace tilvane::side_games {

class FashionSceneData {
 public:
  bool IgnoreMovingInObjects = false;
  bool LockRotation = false;
  bool IsTutorialTask = false;
};

}  // namespace tilvane::side_games
