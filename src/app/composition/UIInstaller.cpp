#include "app/composition/UIInstaller.h"

#include "app/states/SceneLoadingController.h"
#include "level_scene/UIHelper.h"
#include "platform/di/DiContainer.h"
#include "ui/UIAudioManager.h"
#include "ui/UIEventManager.h"

namespace tilvane::app {

void UIInstaller::InstallBindings() {
  Container.BindInterfacesAndSelfTo<ui::UIEventManager>().AsSingle();
  Container.BindInterfacesAndSelfTo<ui::UIAudioManager>().AsSingle();
  Container.BindInterfacesAndSelfTo<level::UIHelper>().AsSingle();
  Container.BindFactory<SceneLoadingController::Factory>().FromRecipe([](di::DiContainer& container) {
    return std::make_unique<SceneLoadingController::Recipe>(container);
  });
}

}  // namespace tilvane::app
