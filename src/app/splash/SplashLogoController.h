// A splash screen's logo: hidden where the domestic isolate mode holds, otherwise shown, optionally growing
// in from nothing when its screen asks.
#pragma once
#include "app/splash/AnimationConfig.h"
#include "platform/di/IInjectable.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace tilvane::app {

class IsolateModeManager;

class SplashLogoController final : public engine::Component, public di::IInjectable {
 public:
  void Inject(di::Injector& in) override;

  // Set by the template.
  engine::Transform* logoTransform = nullptr;
  bool hasEntranceAnimation = false;
  AnimationConfig logoScaleAnimation;

  void PlayEntranceAnimation();

 protected:
  void Awake() override;

 private:
  IsolateModeManager* _isolateModeManager = nullptr;
  engine::Vector3 _baseScale = engine::Vector3::One();
};

}  // namespace tilvane::app
