#include "level_scene/scene/CoreGameInstaller.h"

#include <stdexcept>

#include "app/services/CoreMetaData.h"
#include "board/model/data/LevelModel.h"
#include "board_view/CameraController.h"
#include "level_scene/CoreGameStateManager.h"
#include "level_scene/WarningSystemManager.h"
#include "level_scene/flow/CreationState.h"
#include "level_scene/flow/DDAActionHandler.h"
#include "level_scene/flow/FirstRestInputLock.h"
#include "level_scene/flow/GameplayState.h"
#include "level_scene/flow/LoseState.h"
#include "level_scene/flow/ShowRegionsState.h"
#include "level_scene/flow/WaitForStartState.h"
#include "level_scene/flow/WinState.h"
#include "level_scene/selection/LevelModelManager.h"
#include "platform/core/Random.h"
#include "platform/di/DiContainer.h"

namespace tilvane::level {

namespace {

template <class TState>
void BindState(di::DiContainer& container, board::GameState id) {
  container.Bind<app::IStateEntity>().WithId(id).To<TState>().AsSingle();
}

}  // namespace

void CoreGameInstaller::Inject(di::Injector& in) { in.Optional(_levelModelManager)(_coreMetaData); }

void CoreGameInstaller::DealFromTheLevelsSeed() {
  const app::CoreLevelContext context = _coreMetaData->CoreLevelContext;
  const int level = _levelModel->levelNumber;
  auto& last = _coreMetaData->LastLevelStart;
  // Everything that deals the board draws from the shared generator, or is seeded from it as it is made.
  if (!last || last->context != context || last->levelNumber != level)
    last = app::CoreMetaData::LevelStart{context, level, core::Random::Shared()};
  else
    core::Random::Shared() = last->dealer;
}

void CoreGameInstaller::InstallBindings() {
  Container.Bind<board_view::CameraController>().AsSingle();
  Container.BindInterfacesAndSelfTo<CoreGameStateManager>().AsSingle();
  BindState<CreationState>(Container, board::GameState::Creation);
  BindState<ShowRegionsState>(Container, board::GameState::ShowRegions);
  BindState<WaitForStartState>(Container, board::GameState::WaitForStart);
  BindState<GameplayState>(Container, board::GameState::Gameplay);
  BindState<WinState>(Container, board::GameState::Win);
  BindState<LoseState>(Container, board::GameState::Lose);
  Container.BindInterfacesAndSelfTo<FirstRestInputLock>().AsSingle();

  if (_levelModelManager != nullptr) {
    _levelModel = _levelModelManager->GetCurrentLevelModel(_coreMetaData->CoreLevelContext);
    // The scene is entered only for a level the map could show; a level that cannot be loaded is a fault of
    // the level's data: the scene's builder sends the player back to the map with the loader's reason, which
    // names the file and field.
    if (!_levelModel) {
      const std::string& why = _levelModelManager->LastLoadError();
      throw std::runtime_error(why.empty() ? std::string("No level to play in this context") : why);
    }
    DealFromTheLevelsSeed();
  } else {
    _levelModel = std::make_shared<board::LevelModel>();
  }
  Container.Bind<board::LevelModel>().FromInstance(*_levelModel);
  Container.Bind<WarningSystemManager, board::IWarningSystemManager>().AsSingle();
  Container.Bind<DDAActionHandler>().AsSingle();
}

}  // namespace tilvane::level
