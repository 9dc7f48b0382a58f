// The short cover screen that hides a change of language: it fades in, stays and fades out, and runs
// `onFadeInComplete` once it covers the screen. The scene-loading screens provide it.
#pragma once
#include <functional>

namespace tilvane::app {

struct LocaleCoverRequest {
  float fadeInDuration = 0.5f;
  float stayDuration = 0.5f;
  float fadeOutDuration = 0.5f;
  std::function<void()> onClosed;
  std::function<void()> onFadeInComplete;
};

class ILocaleCover {
 public:
  virtual ~ILocaleCover() = default;
  virtual void Create(LocaleCoverRequest request) = 0;
};

}  // namespace tilvane::app
