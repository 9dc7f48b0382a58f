// The ring that fills while the player holds a finished map object; when it is full the object's variations
// popup opens. It plays the hold sound while it fills.
#pragma once
#include <functional>

#include "platform/di/IInjectable.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/tween/Tween.h"

namespace tilvane::app {
class UiSfxManager;
}
namespace tilvane::di {
class Injector;
}
namespace tilvane::engine {
class GameObject;
}

namespace tilvane::meta {

struct MetaGameConfigs;

class ClickAndHoldIndicatorController final : public engine::Component, public di::IInjectable {
 public:
  void Inject(di::Injector& in) override;

  const MetaGameConfigs* metaGameConfigs = nullptr;
  app::UiSfxManager* uiSfxManager = nullptr;
  engine::Ref<engine::GameObject> fillBackground;
  float fillAmount = 0;  // drawn by the fill image, 0 to 1

  void StartFilling(engine::Vector3 position, std::function<void()> onComplete);
  void StopFilling();
  bool IsFilling() const { return _filling; }
  void OnDestroy() override { _fillTweener.Kill(); }

 private:
  tween::Tween _fillTweener;
  bool _filling = false;
};

}  // namespace tilvane::meta
