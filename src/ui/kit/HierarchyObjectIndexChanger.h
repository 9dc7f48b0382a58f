// Moves an object of a template under another parent once the frame it starts in has ended, keeping its
// local position and scale: at a sibling index, shown or hidden, and optionally stretched over its new
// parent. Used where a template's piece must draw in a layer of the screen that the template does not own.
#pragma once
#include "platform/di/IInjectable.h"
#include "platform/di/Injector.h"
#include "platform/engine/Component.h"

namespace tilvane::app {
class CoroutineHandler;
}
namespace tilvane::engine {
class Transform;
}

namespace tilvane::ui {

class HierarchyObjectIndexChanger final : public engine::Component, public di::IInjectable {
 public:
  engine::Transform* parentToBe = nullptr;
  engine::Transform* childToBe = nullptr;
  int childToBeIndex = 0;
  bool activateChildAfter = true;
  bool stretchToFullScreen = false;

  void Inject(di::Injector& in) override;
  void Move();

 protected:
  void Start() override;

 private:
  app::CoroutineHandler* _coroutineHandler = nullptr;
};

}  // namespace tilvane::ui
