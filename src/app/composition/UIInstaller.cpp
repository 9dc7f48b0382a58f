#include "app/composition/UIInstaller.h"

#include "app/config/Prefabs.h"
#include "app/states/SceneLoadingController.h"
#include "app/states/TempSplashController.h"
#include "level_scene/UIHelper.h"
#include "level_scene/popups/PreLevelPopupInstaller.h"
#include "meta/flow/TutorialManager.h"
#include "platform/di/DiContainer.h"
#include "platform/di/EngineBindings.h"
#include "ui/kit/UIKitInstaller.h"

namespace tilvane::app {

void UIInstaller::Inject(di::Injector& in) { in(_uiPrefabs); }

void UIInstaller::InstallBindings() {
  InstallManagers();
  Container.BindInterfacesAndSelfTo<level::UIHelper>().AsSingle();
  TempSplashController::RegisterTemplate();
  Container.BindFactory<TempSplashController::Factory>().FromComponentInNewTemplate(TempSplashController::TemplatePath);
  // Every Create makes a new screen; it lives under the context's object and so survives the load it starts.
  SceneLoadingController::RegisterTemplate(_uiPrefabs->SceneLoading);
  Container.BindFactory<SceneLoadingController::Factory>().FromComponentInNewTemplate(_uiPrefabs->SceneLoading);
  // The map starts a level through the pre-level popup; the level scene binds its own for its retries.
  // The power-up tutorial it starts is the player's, whichever scene opened it.
  Container.Bind<meta::TutorialManager>().AsSingle();
  Container.Install<level::PreLevelPopupInstaller>();
}

void UIInstaller::InstallManagers() { Container.Install<ui::UIKitInstaller>(); }

}  // namespace tilvane::app
