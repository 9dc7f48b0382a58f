#include "app/splash/SplashActionsInstaller.h"

#include "app/splash/CinematicSplashAction.h"
#include "app/splash/SplashActionsManager.h"
#include "app/splash/TermsAndConditionsSplashAction.h"
#include "app/splash/UpdatePromptSplashAction.h"
#include "platform/di/DiContainer.h"

namespace tilvane::app {

void SplashActionsInstaller::InstallBindings() {
  Container.BindInterfacesAndSelfTo<SplashActionsManager>().AsSingle();
  Container.Bind<SplashAction>().To<UpdatePromptSplashAction>().AsSingle().WhenInjectedInto<SplashActionsManager>();
  Container.Bind<SplashAction>().To<TermsAndConditionsSplashAction>().AsSingle().WhenInjectedInto<SplashActionsManager>();
  Container.Bind<SplashAction>().To<CinematicSplashAction>().AsSingle().WhenInjectedInto<SplashActionsManager>();
}

}  // namespace tilvane::app
