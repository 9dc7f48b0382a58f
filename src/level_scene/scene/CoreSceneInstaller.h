// The level scene's popup side: the popup state machine with its sixteen states, the popups it opens, the
// goal counters of the heads-up display (made under the goals container), the booster buttons' handler and
// what the popups remember within one level. Everything it binds lives as long as the level scene.
#pragma once
#include "platform/di/Injector.h"
#include "platform/di/Installer.h"

namespace tilvane::app {
class CoreMetaData;
struct UIPrefabs;
}  // namespace tilvane::app
namespace tilvane::board {
struct CoreGamePrefabs;
}
namespace tilvane::engine {
class Transform;
}

namespace tilvane::level {

class CoreSceneInstaller final : public di::Installer {
 public:
  // coreGameCanvas: the heads-up display's canvas; targetItemsContainer: where the goal counters go.
  explicit CoreSceneInstaller(di::DiContainer& container, engine::Transform* coreGameCanvas = nullptr,
                              engine::Transform* targetItemsContainer = nullptr);

  void Inject(di::Injector& in);
  void InstallBindings() override;

 private:
  void InstallStates();
  void InstallFactories();
  void InstallHandlers();

  engine::Transform* _coreGameCanvas;
  engine::Transform* _targetItemsContainer;
  app::UIPrefabs* _uiTemplates = nullptr;
  board::CoreGamePrefabs* _coreGameTemplates = nullptr;
  app::CoreMetaData* _coreMetaData = nullptr;
};

}  // namespace tilvane::level
