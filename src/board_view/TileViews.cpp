// Tile views: the per-view installer with its kind installers, the controller and the spawner.
#include "board/model/core/SessionDataContainer.h"
#include "board/model/entities/CarpetTileStrategy.h"
#include "board/model/entities/CeramicTileStrategy.h"
#include "board/model/entities/Slot.h"
#include "board/model/entities/Tile.h"
#include "board/model/entities/WaterTileStrategy.h"
#include "board_view/EntitySpineAnimationController.h"
#include "board_view/NonPoolableTileSpawner.h"
#include "board_view/SlotFacade.h"
#include "board_view/TileController.h"
#include "board_view/TileFacadeView.h"
#include "board_view/TileInstaller.h"
#include "board_view/ViewScope.h"
#include "platform/di/DiContainer.h"
#include "platform/di/EngineBindings.h"
#include "platform/di/Installer.h"
#include "platform/engine/Transform.h"

namespace tilvane::board_view {

namespace {

// TStrategy becomes the view's ITileStrategy.
template <class TStrategy>
class TileStrategyInstaller final : public di::Installer {
 public:
  using Installer::Installer;
  // AsSingle keeps one strategy per scope, so the controller's OnSpawn and the spawner's
  // OnTileCreated reach the same object.
  void InstallBindings() override { Container.Bind<board::ITileStrategy>().To<TStrategy>().AsSingle(); }
};

using CarpetTileInstaller = TileStrategyInstaller<board::CarpetTileStrategy>;
using CeramicTileInstaller = TileStrategyInstaller<board::CeramicTileStrategy>;
using WaterTileInstaller = TileStrategyInstaller<board::WaterTileStrategy>;
using DefaultTileInstaller = TileStrategyInstaller<board::DefaultTileStrategy>;

}  // namespace

// Picks the strategy from the template's tileType, then binds the parts of the view that use it. A
// kind without its own case, None included, gets the default strategy.
void TileInstaller::InstallBindings(di::DiContainer& container) {
  switch (tileType) {
    case board::TileType::Carpet:
      container.Install<CarpetTileInstaller>();
      break;
    case board::TileType::Ceramic:
      container.Install<CeramicTileInstaller>();
      break;
    case board::TileType::Water:
      container.Install<WaterTileInstaller>();
      break;
    default:
      container.Install<DefaultTileInstaller>();
      break;
  }
  engine::GameObject& root = gameObject();
  // Names this view's object as the root only if the caller has set no objects; a choice already
  // made is kept.
  if (container.Objects().IsEmpty()) container.SetObjects({&root, nullptr});
  container.Bind<NonPoolableTileSpawner>().FromComponentInHierarchy();
  // One component answers for both types: TileController asks for the board-side TileFacade, while
  // the concrete type stays available to the view code.
  container.Bind<TileFacadeView, board::TileFacade>().FromComponentInHierarchy();
  container.Bind<TileController>().FromComponentInHierarchy();
  BindEntityViewPlayers(container, root);
}

void TileFacadeView::Inject(di::Injector& in) {
  // Each part is optional, so a view lacking an animation player can still be injected. Users of
  // these fields must therefore check for null, as NonPoolableTileSpawner::Setup does with
  // Strategy.
  in.Optional(Strategy).Optional(entityAnimationController).Optional(entitySpineAnimationController);
}

void TileController::Inject(di::Injector& in) { in(_tileFacade)(_sessionDataContainer)(_tileStrategy); }

void TileController::Setup(board::Entity& entity) {
  // The cast is unchecked: passing an entity of another type is undefined behaviour.
  auto& tile = static_cast<board::Tile&>(entity);
  // The link is made before the base setup runs, and NonPoolableTileSpawner::Setup relies on it as
  // soon as this method returns.
  tile.Facade = _tileFacade;
  EntityController::Setup(tile);
  // Spine applies higher tracks over lower ones, so a finished "creation" left on track 1 would go
  // on covering the pose of track 0; the callback empties the track for that reason.
  if (EntitySpineAnimationController* player = gameObject().GetComponentInChildren<EntitySpineAnimationController>(true))
    player->TryPlay("creation", [player] { player->SetEmptyAnimation(1); }, false, 1);
  _tileStrategy->OnSpawn();
  // Passing false keeps the local values instead of the world placement, and the zero position set
  // next then centres the view on its cell. A tile without a slot or slot view keeps its present
  // parent.
  if (board::Slot* slot = tile.Parent(); slot && slot->Facade) transform().SetParent(&slot->Facade->transform(), false);
  transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
}

void NonPoolableTileSpawner::Inject(di::Injector& in) { in(tileController); }

void NonPoolableTileSpawner::Setup(board::Tile& tile) {
  tileController->Setup(tile);
  // Must follow the controller's Setup, which fills tile.Facade. The strategy thus sees OnSpawn
  // first and OnTileCreated second, when the view already has its parent and position.
  if (board::ITileStrategy* strategy = tile.Facade ? tile.Facade->Strategy : nullptr) strategy->OnTileCreated(tile);
}

}  // namespace tilvane::board_view
