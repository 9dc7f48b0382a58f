// The map splash's bottom picture, kept only where the iOS isolate mode is active; elsewhere it removes
// itself when the splash starts.
#pragma once
#include "platform/di/IInjectable.h"
#include "platform/engine/Component.h"

namespace tilvane::app {

class IsolateModeManager;

class MetaSceneSplashBottomImageIsolateModeController final : public engine::Component, public di::IInjectable {
 public:
  void Inject(di::Injector& in) override;

 protected:
  void Start() override;

 private:
  IsolateModeManager* _isolateModeManager = nullptr;
};

}  // namespace tilvane::app
