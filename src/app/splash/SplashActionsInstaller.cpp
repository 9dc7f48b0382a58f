/*
 * Fills the map scene's container with what its splash needs. The three actions are bound under
 * their common base, so the manager receives them as one list and sorts them by the moment each
 * one reports.
 */
#include "app/splash/SplashActionsInstaller.h"

#include "app/config/Prefabs.h"
#include "app/splash/CinematicSplashAction.h"
#include "app/splash/MetaSceneSplashController.h"
#include "app/splash/SplashActionsManager.h"
#include "app/splash/TermsAndConditionsSplashAction.h"
#include "app/splash/UpdatePromptSplashAction.h"
#include "platform/di/DiContainer.h"
#include "platform/di/EngineBindings.h"

namespace tilvane::app {

// Must run before InstallBindings, which reads secondarySplash through this pointer.
void SplashActionsInstaller::Inject(di::Injector& in) { in(_uiPrefabs); }

void SplashActionsInstaller::InstallBindings() {
  Container.BindInterfacesAndSelfTo<SplashActionsManager>().AsSingle();
  // The order of these three bindings matters: actions that share a moment are checked and run in
  // it.
  Container.Bind<SplashAction>().To<UpdatePromptSplashAction>().AsSingle().WhenInjectedInto<SplashActionsManager>();
  Container.Bind<SplashAction>().To<TermsAndConditionsSplashAction>().AsSingle().WhenInjectedInto<SplashActionsManager>();
  Container.Bind<SplashAction>().To<CinematicSplashAction>().AsSingle().WhenInjectedInto<SplashActionsManager>();
  // Made by the map's splash state from the template UIPrefabs.secondarySplash.
  Container.BindFactory<meta::MapSplashFactory>().FromComponentInNewTemplate<MetaSceneSplashController>(
      _uiPrefabs->secondarySplash);
}

void MapSplashInstaller::InstallSplash(di::DiContainer& mapScene) { mapScene.Install<SplashActionsInstaller>(); }

}  // namespace tilvane::app
