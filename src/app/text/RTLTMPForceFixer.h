// Sets its object's right-to-left text once more a few frames after the object starts, so the renderer lays
// the text out again once the surrounding layout has settled.
#pragma once
#include "platform/engine/Component.h"

namespace tilvane::di {
class Injector;
}

namespace tilvane::app {

class CoroutineHandler;

class RTLTMPForceFixer final : public engine::Component {
 public:
  static constexpr int FramesBeforeFix = 3;

  void Inject(di::Injector& in);

 protected:
  void Start() override;

 private:
  CoroutineHandler* _coroutineHandler = nullptr;
};

}  // namespace tilvane::app
