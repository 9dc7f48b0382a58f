/*
 * Registers the difficulty model's config provider, its parameter rules and the manager, each as a
 * single instance in the container.
 */
#include "level_scene/DDAInstaller.h"

#include "level_scene/DDAConfigsProvider.h"
#include "level_scene/DDAManager.h"
#include "level_scene/LevelAgeDiffHandler.h"
#include "level_scene/LevelAttemptsHandler.h"
#include "level_scene/LevelCoinSinkHandler.h"
#include "level_scene/LevelCoinSinkPercentageHandler.h"
#include "level_scene/LevelNumberHandler.h"
#include "level_scene/LevelRevenueHandler.h"
#include "level_scene/LevelSessionDiffHandler.h"
#include "level_scene/LevelSessionDurationHandler.h"
#include "platform/di/DiContainer.h"

namespace tilvane::level {

void DDAInstaller::InstallBindings() {
  Container.Bind<DDAConfigsProvider>().AsSingle();
  // These eight bindings share the ParameterHandler contract, one for each DDAParameterType except
  // None. A new type needs its handler here and also a case in RequiredSubParameters, or
  // DDAConfigsProvider rejects any asset that uses it.
  Container.Bind<ParameterHandler>().To<LevelAttemptsHandler>().AsSingle();
  Container.Bind<ParameterHandler>().To<LevelCoinSinkHandler>().AsSingle();
  Container.Bind<ParameterHandler>().To<LevelCoinSinkPercentageHandler>().AsSingle();
  Container.Bind<ParameterHandler>().To<LevelSessionDurationHandler>().AsSingle();
  Container.Bind<ParameterHandler>().To<LevelSessionDiffHandler>().AsSingle();
  Container.Bind<ParameterHandler>().To<LevelAgeDiffHandler>().AsSingle();
  Container.Bind<ParameterHandler>().To<LevelRevenueHandler>().AsSingle();
  Container.Bind<ParameterHandler>().To<LevelNumberHandler>().AsSingle();
  // Bound under its own type as well as its interfaces, so both kinds of request reach the same
  // instance.
  Container.BindInterfacesAndSelfTo<DDAManager>().AsSingle();
}

}  // namespace tilvane::level
