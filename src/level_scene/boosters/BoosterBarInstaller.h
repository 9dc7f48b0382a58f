// Puts the booster bar on the level canvas: registers its template, binds its factory under the canvas and
// makes the bar when the scene starts. Installed by the level scene.
#pragma once
#include "platform/di/Installer.h"

namespace tilvane::engine {
class Transform;
}

namespace tilvane::level {

class BoosterBarInstaller final : public di::Installer {
 public:
  static constexpr const char* TemplatePath = "UI/BoosterBar";

  BoosterBarInstaller(di::DiContainer& container, engine::Transform* coreGameCanvas)
      : Installer(container), _coreGameCanvas(coreGameCanvas) {}

  void InstallBindings() override;

  // The template alone, for views built without a scene.
  static void RegisterTemplate();

 private:
  engine::Transform* _coreGameCanvas;
};

}  // namespace tilvane::level
