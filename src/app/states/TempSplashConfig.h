// How the temporary cover fades in, stays and fades out, and what runs when it is opaque and when it is gone.
#pragma once
#include <functional>

namespace tilvane::app {

struct TempSplashConfig {
  float fadeInDuration = 0.5f;
  float stayDuration = 0.5f;
  float fadeOutDuration = 0.5f;
  std::function<void()> onClosed;
  std::function<void()> onFadeInComplete;
};

}  // namespace tilvane::app
