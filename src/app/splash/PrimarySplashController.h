// The first stage of the two-stage splash: it loads the "SecondarySplash" scene and fills the bar's first half.
#pragma once
#include "app/splash/SplashController.h"

namespace tilvane::app {

class PrimarySplashController final : public SplashController {
 public:
  static constexpr const char* NextScene = "SecondarySplash";

  // Without an action nothing is loaded: nobody would see the load.
  void LoadNextScene(LoadingAction loadingAction) override;
  float GetLoadProgression(float progress) override { return progress * 0.5f; }
};

}  // namespace tilvane::app
