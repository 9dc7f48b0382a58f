// Shapes a right-to-left text again once the screen's layout is final: after a number of frames it writes
// the text again, and once more one frame later, so its lines are broken for the size the layout settled on.
#pragma once
#include "platform/di/IInjectable.h"
#include "platform/di/Injector.h"
#include "platform/engine/Component.h"

namespace tilvane::app {
class CoroutineHandler;
}
namespace tilvane::gui {
class Text;
}

namespace tilvane::ui {

class RTLTextUpdater final : public engine::Component, public di::IInjectable {
 public:
  gui::Text* text = nullptr;
  bool autoUpdateInStart = false;
  int framesAfterStartToAutoUpdate = 0;

  void Inject(di::Injector& in) override;
  void UpdateLayoutInFrames(int frames);

 protected:
  void Start() override;

 private:
  void Reshape();

  app::CoroutineHandler* _coroutineHandler = nullptr;
};

}  // namespace tilvane::ui
