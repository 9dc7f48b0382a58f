// Lays a screen out again once what it shows has settled: right after it starts (after a number of frames),
// on request, and with autoUpdateInIntervals every updateInterval seconds. Each update lays the canvas under
// rootRectTransform out twice in a row: the second pass settles sizes that depend on the first.
#pragma once
#include <cstdint>

#include "platform/di/IInjectable.h"
#include "platform/di/Injector.h"
#include "platform/engine/Component.h"

namespace tilvane::app {
class CoroutineHandler;
}
namespace tilvane::gui {
class RectTransform;
}

namespace tilvane::ui {

class ContentSizeFitterUpdater final : public engine::Component, public di::IInjectable {
 public:
  // Set by the template.
  gui::RectTransform* rootRectTransform = nullptr;
  bool autoUpdateInStart = false;
  int framesAfterStartToAutoUpdate = 0;
  bool autoUpdateInIntervals = false;
  float updateInterval = 1.0f;

  void Inject(di::Injector& in) override;

  // Waits for the end of a frame `frames` times (none for 0), then updates.
  void UpdateLayoutInFrames(int frames);
  void UpdateLayout();
  // How many times the layout was rebuilt, for tests and tools.
  std::uint64_t Rebuilds() const { return _rebuilds; }

 protected:
  void Start() override;

 private:
  void Update() override;

  app::CoroutineHandler* _coroutineHandler = nullptr;
  double _nextUpdateTime = -1.0;
  std::uint64_t _rebuilds = 0;
};

}  // namespace tilvane::ui
