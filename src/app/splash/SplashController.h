// A two-stage splash step: each stage loads the next scene and maps its own load progress onto one bar shown
// over both stages, the primary stage on the first half, the secondary on the second.
//
//   primary.LoadNextScene([&](auto load) { watch(load, [&](float p) { bar = primary.GetLoadProgression(p); }); });
#pragma once
#include <functional>
#include <memory>

#include "platform/engine/Component.h"

namespace tilvane::engine {
class AsyncOperation;
}

namespace tilvane::app {

class SplashController : public engine::Component {
 public:
  using LoadingAction = std::function<void(std::shared_ptr<engine::AsyncOperation>)>;

  // Starts loading the next scene and hands its load operation to `loadingAction` when one is given.
  virtual void LoadNextScene(LoadingAction loadingAction) = 0;
  // The bar's value for this stage's load progress (0 to 1).
  virtual float GetLoadProgression(float progress) = 0;
};

}  // namespace tilvane::app
