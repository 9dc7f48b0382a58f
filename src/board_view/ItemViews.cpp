// Item views: the per-view installer with its kind installers, the controller and the two spawners.
#include "board/model/core/LevelData.h"
#include "board/model/core/SessionDataContainer.h"
#include "board/model/entities/BalloonStrategy.h"
#include "board/model/entities/BeadStrategy.h"
#include "board/model/entities/CatHouseStrategy.h"
#include "board/model/entities/ChocolateStrategy.h"
#include "board/model/entities/CrownBoxStrategy.h"
#include "board/model/entities/ExplosiveItemStrategy.h"
#include "board/model/entities/Item.h"
#include "board/model/entities/ItemStack.h"
#include "board/model/entities/JamJarStrategy.h"
#include "board/model/entities/JellyStrategy.h"
#include "board/model/entities/RingBoxStrategy.h"
#include "board/model/entities/TelephoneStrategy.h"
#include "board_view/BalloonController.h"
#include "board_view/CannedFishPackController.h"
#include "board_view/EntityParticleSystemController.h"
#include "board_view/EntitySpineAnimationController.h"
#include "board_view/EntityTransformController.h"
#include "board_view/ItemController.h"
#include "board_view/ItemFacadeView.h"
#include "board_view/ItemGravityController.h"
#include "board_view/ItemInstaller.h"
#include "board_view/ItemKindInstallers.h"
#include "board_view/ItemStackController.h"
#include "board_view/NonPoolableItemSpawner.h"
#include "board_view/PoolableItemSpawner.h"
#include "board_view/ViewItemStrategies.h"
#include "board_view/ViewScope.h"
#include "platform/di/DiContainer.h"
#include "platform/di/EngineBindings.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace tilvane::board_view {

// The body stands in this .cpp, so the template can be instantiated only here; an installer for a
// new strategy needs its alias and its use in this file, or it will not link.
template <class TStrategy>
void ItemStrategyInstaller<TStrategy>::InstallBindings() {
  Container.Bind<board::IItemStrategy>().template To<TStrategy>().AsSingle();
}

using AlarmClockItemInstaller = ItemStrategyInstaller<AlarmClockStrategy>;
using AppleBasketItemInstaller = ItemStrategyInstaller<AppleBasketStrategy>;
using BalloonItemInstaller = ItemStrategyInstaller<board::BalloonStrategy>;
using BeadItemInstaller = ItemStrategyInstaller<board::BeadStrategy>;
using CatHouseItemInstaller = ItemStrategyInstaller<board::CatHouseStrategy>;
using ChocolateItemInstaller = ItemStrategyInstaller<board::ChocolateStrategy>;
using CrownBoxItemInstaller = ItemStrategyInstaller<board::CrownBoxStrategy>;
using DefaultItemInstaller = ItemStrategyInstaller<board::DefaultItemStrategy>;
using ExplosiveItemInstaller = ItemStrategyInstaller<board::ExplosiveItemStrategy>;
using IceBombItemInstaller = ItemStrategyInstaller<IceBombStrategy>;
using JamJarItemInstaller = ItemStrategyInstaller<board::JamJarStrategy>;
using JellyItemInstaller = ItemStrategyInstaller<board::JellyStrategy>;
using RingBoxItemInstaller = ItemStrategyInstaller<board::RingBoxStrategy>;
using RollerShutterItemInstaller = ItemStrategyInstaller<RollerShutterStrategy>;
using TelephoneItemInstaller = ItemStrategyInstaller<board::TelephoneStrategy>;
using WoolItemInstaller = ItemStrategyInstaller<WoolStrategy>;

// Gathers everything one item view resolves from its own container. The strategy is bound first,
// by kind; the spawner, facade, controller and players follow, and are found among the components
// of the view itself.
void ItemInstaller::InstallBindings(di::DiContainer& container) {
  InstallItemInstaller(container);
  engine::GameObject& root = gameObject();
  // Objects the caller has already set are kept; only an empty set is replaced by this view's
  // root.
  if (container.Objects().IsEmpty()) container.SetObjects({&root, nullptr});
  BindItemSpawner(container);
  // One component answers to both types, so a spawner that asks for board::ItemFacade registers
  // itself on the same object that others know as ItemFacadeView.
  container.Bind<ItemFacadeView, board::ItemFacade>().FromComponentInHierarchy();
  container.Bind<ItemController>().FromComponentInHierarchy();
  BindEntityViewPlayers(container, root);
  BindViewComponent<ItemGravityController>(container, root);
  // A canned-fish pack's own part takes the catalogue and the view's player with the view.
  if (itemType == board::ItemType::CannedFishPack && root.GetComponent<CannedFishPackController>()) {
    BindViewComponent<CannedFishPackController>(container, root);
    // Resolved at once instead of waiting for a first request, as none of the bindings made here
    // asks for the pack's part.
    container.Resolve<CannedFishPackController>();
  }
}

void ItemInstaller::InstallItemInstaller(di::DiContainer& container) {
  using T = board::ItemType;
  // The explosives and the beads each share one strategy, and the family type is listed beside its
  // members, so a template set to Bead or to RedBead installs the same thing. A new kind that
  // needs its own strategy must get a case here, or it falls through to the default one.
  switch (itemType) {
    case T::ExplosiveItem:
    case T::PaperPlane:
    case T::Bomb:
    case T::HorizontalRocket:
    case T::VerticalRocket:
    case T::Rainbow:
      container.Install<ExplosiveItemInstaller>();
      break;
    case T::Bead:
    case T::BlueBead:
    case T::GreenBead:
    case T::RedBead:
    case T::YellowBead:
    case T::PinkBead:
    case T::CyanBead:
      container.Install<BeadItemInstaller>();
      break;
    case T::RingBox:
      container.Install<RingBoxItemInstaller>();
      break;
    case T::Chocolate:
      container.Install<ChocolateItemInstaller>();
      break;
    case T::IceBomb:
      container.Install<IceBombItemInstaller>();
      break;
    case T::AlarmClock:
      container.Install<AlarmClockItemInstaller>();
      break;
    case T::Jelly:
      container.Install<JellyItemInstaller>();
      break;
    case T::AppleBasket:
      container.Install<AppleBasketItemInstaller>();
      break;
    case T::RollerShutter:
      container.Install<RollerShutterItemInstaller>();
      break;
    case T::Balloon:
      container.Install<BalloonItemInstaller>();
      // The strategy draws the strings through the view's own balloon part.
      BindViewComponent<BalloonController, board::IBalloonController>(container, gameObject());
      break;
    case T::Telephone:
      container.Install<TelephoneItemInstaller>();
      break;
    case T::Wool:
      container.Install<WoolItemInstaller>();
      break;
    case T::CatHouse:
      container.Install<CatHouseItemInstaller>();
      break;
    case T::JamJar:
      container.Install<JamJarItemInstaller>();
      break;
    case T::CrownBox:
      container.Install<CrownBoxItemInstaller>();
      break;
    default:
      // The coloured variants and every kind without a strategy of its own.
      container.Install<DefaultItemInstaller>();
      break;
  }
}

// Leans on the numeric order of ItemType: every value from BlueBead to Rainbow counts as pooled,
// while ExplosiveItem and Bead are tested by name and may stand anywhere. A kind inserted between
// those two bounds becomes pooled with no change here.
bool ItemInstaller::IsPoolable(board::ItemType itemType) {
  const auto value = static_cast<std::int32_t>(itemType);
  return itemType == board::ItemType::ExplosiveItem || itemType == board::ItemType::Bead ||
         (value >= static_cast<std::int32_t>(board::ItemType::BlueBead) &&
          value <= static_cast<std::int32_t>(board::ItemType::Rainbow));
}

// Only one of the two spawners is bound, so the template has to carry the one that matches
// IsPoolable for its itemType.
void ItemInstaller::BindItemSpawner(di::DiContainer& container) {
  if (IsPoolable(itemType))
    container.Bind<PoolableItemSpawner>().FromComponentInHierarchy();
  else
    container.Bind<NonPoolableItemSpawner>().FromComponentInHierarchy();
}

// Each part is asked for as optional, because templates differ in what they carry. Code that reads
// these members has to test for null, as the stack's walk over its fall views does.
void ItemFacadeView::Inject(di::Injector& in) {
  in.Optional(Strategy).Optional(entityAnimationController).Optional(entitySpineAnimationController);
  in.Optional(itemGravityController).Optional(entityTransformController).Optional(entityParticleSystemController);
  in.Optional(itemController);
}

// Unlike the facade's parts these three are required: Setup uses the strategy and the session data
// without a null check.
void ItemController::Inject(di::Injector& in) { in(_itemFacade)(_itemStrategy)(_sessionDataContainer); }

// Joins a view to its item, both for a fresh view and for one taken from the pool. The cast is
// unchecked, so the entity passed in must be an Item.
void ItemController::Setup(board::Entity& entity) {
  auto& item = static_cast<board::Item&>(entity);
  // Set before OnSpawn, so the strategy can already reach the view through the item.
  item.Facade = _itemFacade;
  _itemData = ItemData::Of(item, _itemFacade, &transform());
  // The strategy subscribes to the item before the base controller, so both see the starting layer.
  _itemStrategy->OnSpawn(item);
  EntityController::Setup(item);
  // Items set up before the initial generation is done get no creation clip; only those that come
  // later play it.
  if (_sessionDataContainer->GetData<board::LevelData>().IsInitialGenerationDone) {
    if (EntitySpineAnimationController* player = gameObject().GetComponentInChildren<EntitySpineAnimationController>(true)) {
      // The clip runs on track 1 and its end callback empties that same track, so the last pose
      // does not stay laid over the other tracks.
      player->TryPlay("creation", [player] { player->SetEmptyAnimation(1); }, false, 1);
    }
  }
  SetParent(item);
}

// Needs the stack's own view to be registered already, which ItemStackController::Setup does.
// Without a stack or a view of that type the item keeps its present parent and place.
void ItemController::SetParent(board::Item& item) {
  board::ItemStack* stack = item.Parent();
  auto* stackView = stack ? dynamic_cast<ItemStackController*>(stack->ItemStackController) : nullptr;
  if (!stackView) return;
  transform().SetParent(&stackView->transform(), false);
  // At local zero the item sits exactly on its stack's node and moves with it. As a child it also
  // keeps that node from counting childless frames and destroying itself.
  transform().SetLocalPosition({0.0f, 0.0f, 0.0f});
}

// The spawner writes itself into the facade. Once Setup has put that facade on an item, the board
// can reach this spawner from the item and dispose of the view through it.
void PoolableItemSpawner::Inject(di::Injector& in) {
  in(_controller);
  board::ItemFacade* facade = nullptr;
  in(facade);
  facade->poolableItemSpawner = this;
}

// The pool is stored before Setup runs, so a Dispose that comes during or after it knows where to
// return the view.
void PoolableItemSpawner::OnSpawned(board::Item& item, IItemViewPool* pool) {
  _pool = pool;
  _controller->Setup(item);
}

// Leaves _pool as it is: on a spawner that was never given a pool, Dispose then does nothing.
void PoolableItemSpawner::SetupItem(board::Item& item) { _controller->Setup(item); }

// Gives the view back to its pool instead of destroying it. A view already being destroyed is not
// handed back, since the pool would then keep a dead object.
void PoolableItemSpawner::Dispose() {
  if (!_pool || IsDestroying()) return;
  // _pool is emptied before Despawn is called, so a nested or repeated Dispose stops at the check
  // above and the view is returned once per spawn.
  IItemViewPool* pool = std::exchange(_pool, nullptr);
  pool->Despawn(*this);
}

// Registers in the facade's other spawner field, so whoever disposes of an item can tell from the
// facade which kind of spawner it has.
void NonPoolableItemSpawner::Inject(di::Injector& in) {
  in(_itemController);
  board::ItemFacade* facade = nullptr;
  in(facade);
  facade->nonPoolableItemSpawner = this;
}

void NonPoolableItemSpawner::Setup(board::Item& item) { _itemController->Setup(item); }

// There is no pool to return to, so the whole game object goes, with the facade and the controller
// on it.
void NonPoolableItemSpawner::Dispose() { engine::Destroy(gameObject()); }

}  // namespace tilvane::board_view
