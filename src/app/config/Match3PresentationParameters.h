// Editor-authored parameters of the board's presentation, read-only at run time.
#pragma once

namespace tilvane::app {

struct Match3PresentationParameters {
  // Seconds a newly laid carpet takes to fade in.
  float carpetFadeInDuration = 0.35f;
};

}  // namespace tilvane::app
