// What the popups of one level remember about offers already made. All false when the scene starts and never
// reset within it, so each offer is made at most once per level.
#pragma once

namespace tilvane::level {

struct CoreSceneData {
  bool IsRainbowAdPopupShown = false;       // the rainbow advert offer was shown
  bool IsRainbowAdPopupUsed = false;        // its advert was watched
  bool IsExitFromLevel = false;             // the player asked to leave
  bool IsHintUsePowerUpPopupShown = false;  // the power-up hint was shown
};

}  // namespace tilvane::level
