/*
 * Tells a level scope's container how to make each kind of board view, so that the board asks for
 * views through factories it knows only by type. Most recipes are lambdas that run later, with the
 * container handed to them, and hold copies of the template paths and parents they need. A cell's
 * view gets its scope through the shared ViewScopes, and border pieces come from a factory of
 * controllers adapted to hand out their sprites. The pool recipes also read the level when they
 * run, through PoolSizes.
 */
#include "board_view/BoardInstaller.h"

#include <memory>
#include <stdexcept>
#include <string>

#include "board/presentation/BoardViews.h"
#include "board_view/TutorialStepController.h"

#include "board/model/data/CoreGamePrefabs.h"
#include "board/model/data/LevelModel.h"
#include "board_view/BoardInputManager.h"
#include "board_view/BoardViewPoolSizes.h"
#include "board_view/ItemInstaller.h"
#include "board_view/ItemStackController.h"
#include "board_view/NonPoolableItemSpawner.h"
#include "board_view/NonPoolableSlotAttachmentSpawner.h"
#include "board_view/NonPoolableTileSpawner.h"
#include "board_view/ParticleManager.h"
#include "board_view/RocketTargetParticleController.h"
#include "board_view/ShakeController.h"
#include "board_view/SlotAttachmentInstaller.h"
#include "board_view/SlotBorderController.h"
#include "board_view/SlotFacade.h"
#include "board_view/SlotInstaller.h"
#include "board_view/TileInstaller.h"
#include "board_view/ViewTemplateRecipes.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SpriteRenderer.h"

namespace tilvane::board_view {

namespace {

// Binds one view factory outside the pools. The recipe works on the container it is given when it
// runs, not on the one bound here.
template <class TFactory, class TSpawner, class TInstaller, class TProduct>
void BindViewFactory(di::DiContainer& container) {
  container.BindFactory<TFactory>().FromRecipe([](di::DiContainer& c) {
    return std::make_unique<ViewTemplateRecipe<TSpawner, TInstaller, TProduct>>(c, nullptr);
  });
}

// The pooled views a level pre-makes; none when the scope has no level (the board's own tests).
BoardViewPoolSizes PoolSizes(di::DiContainer& container) {
  const auto* level = container.TryResolve<board::LevelModel>();
  return level ? PoolSizesFor(*level) : BoardViewPoolSizes{};
}

// Each cell's view is made with a scope of its own, which the template's SlotInstaller fills with the cell and
// the view's parts.
class SlotViewRecipe final : public di::IFactory<engine::Component*, board::Slot*> {
 public:
  // ViewScopes is resolved as soon as the recipe is made, so it must be bound by then. Both it and
  // the container are held by reference and must outlive the recipe.
  SlotViewRecipe(di::DiContainer& container, std::string path, engine::Transform* parent)
      : _container(container), _scopes(container.Resolve<ViewScopes>()), _path(std::move(path)), _parent(parent) {}

  engine::Component* Create(board::Slot* slot) override {
    engine::Engine& engine = engine::Engine::Current();
    // Opened before the template is instantiated and held to the end of the function, so it spans
    // the setup and the building of the scope too.
    engine::Engine::ActivationBatch batch(engine);
    engine::GameObject& root = engine::Resources::Instantiate(_path, _parent);
    try {
      // The cell must reach the installer before Build runs, since the installer puts it in the
      // scope. A null cell or a template without the installer skips this step, but the scope is
      // still built.
      if (auto* installer = root.GetComponent<SlotInstaller>(); installer && slot) installer->Setup(*slot);
      return &_scopes.Build<SlotInstaller>(root, _container).Resolve<SlotFacade>();
    } catch (...) {
      // By now the view is in the scene, so a failure while its scope is built must remove it, or
      // a half-made cell would stay under the parent. The bare throw passes the same exception on.
      engine.Destroy(root);
      throw;
    }
  }
  // Create takes the current engine, so without one the answer is no before the template is looked
  // up.
  bool CanCreate() const override { return engine::Engine::HasCurrent() && engine::Resources::HasTemplate(_path); }

 private:
  di::DiContainer& _container;
  ViewScopes& _scopes;
  std::string _path;
  engine::Transform* _parent;
};

// The board's border factory places sprites; each is the sprite of a border piece view.
class BorderPieceRecipe final : public di::IFactory<engine::SpriteRenderer*> {
 public:
  explicit BorderPieceRecipe(SlotBorderController::Factory& pieces) : _pieces(pieces) {}

  engine::SpriteRenderer* Create() override {
    SlotBorderController* piece = _pieces.Create();
    // A template that sets the controller's sprite itself skips the search; a sprite found here is
    // kept in the controller.
    if (!piece->spriteRenderer) piece->spriteRenderer = piece->gameObject().GetComponent<engine::SpriteRenderer>();
    if (!piece->spriteRenderer)
      throw std::runtime_error("the border piece \"" + piece->gameObject().Name() + "\" has no sprite");
    return piece->spriteRenderer;
  }
  bool CanCreate() const override { return _pieces.CanCreate(); }

 private:
  SlotBorderController::Factory& _pieces;
};

// A negative size becomes 0, since casting -1 to an unsigned type would give its largest value and
// ask the pool for that many views.
std::size_t Count(std::int32_t size) { return size > 0 ? static_cast<std::size_t>(size) : 0; }

// A child of the scene's top named for the pool, so the idle views are grouped as the level's designers see
// them; the node lives with the scene.
engine::Transform* PoolNode(const char* name) { return &engine::GameObject::Create(name).transform(); }

// The id tells apart the pools bound to the one factory type, and the member pointer picks which
// of the level's sizes this pool takes: with 81 beads, explosiveItems gives 40. The node name is
// kept as a bare pointer until the recipe runs, so pass a string literal.
void BindItemViewPool(di::DiContainer& container, const char* id, std::string path, const char* node,
                      std::int32_t BoardViewPoolSizes::*size) {
  container.BindFactory<board::PooledItemViewFactory>()
      .WithId(id)
      .FromRecipe([path = std::move(path), node, size](di::DiContainer& c) {
        return std::make_unique<ItemViewPoolRecipe<ItemInstaller>>(c, path, PoolNode(node),
                                                                   Count(PoolSizes(c).*size));
      })
      .NonLazy();
}

}  // namespace

BoardInstaller::BoardInstaller(di::DiContainer& container, engine::Transform* slotContainer,
                               engine::Transform* borderContainer)
    : Installer(container), _slotContainer(slotContainer), _borderContainer(borderContainer) {}

void BoardInstaller::Inject(di::Injector& in) { in(_coreGamePrefabs); }

void BoardInstaller::InstallBindings() {
  const board::CoreGamePrefabs& prefabs = *_coreGamePrefabs;
  Container.BindInterfacesAndSelfTo<ViewScopes>().AsSingle();
  // Touches on the cells' views become the board's commands.
  Container.BindInterfacesAndSelfTo<BoardInputManager>().AsSingle();
  // Explosions and heavy tools push the board view's spring.
  Container.Bind<ShakeController>().FromNewComponentOnNewGameObject("BoardShake").AsSingle();
  Container.BindFactory<board::SlotViewFactory>().FromRecipe(
      [path = prefabs.Slot, parent = _slotContainer](di::DiContainer& c) {
        return std::make_unique<SlotViewRecipe>(c, path, parent);
      });
  Container.BindFactory<SlotBorderController::Factory>()
      .FromComponentInNewTemplate(prefabs.SlotBorder)
      .UnderTransform(_borderContainer);
  // Resolves the controller factory bound just above and wraps it, as the board's factory must
  // return the sprite rather than its controller.
  Container.BindFactory<board::BorderPieceFactory>().FromRecipe([](di::DiContainer& c) {
    return std::make_unique<BorderPieceRecipe>(c.Resolve<SlotBorderController::Factory>());
  });
  Container.BindFactory<board::ItemStackViewFactory>().FromComponentInNewTemplate<ItemStackController>(prefabs.itemStack);
  // A tutorial step's view: the step panel, or a visual step's own template, by its path.
  Container.BindFactory<TutorialStepController::Factory>().FromComponentInNewTemplateAtFirstArgument();
  BindViewFactory<board::TileViewFactory, NonPoolableTileSpawner, TileInstaller, board::ITileView>(Container);
  BindViewFactory<board::ItemViewFactory, NonPoolableItemSpawner, ItemInstaller, board::IItemView>(Container);
  BindViewFactory<board::SlotAttachmentViewFactory, NonPoolableSlotAttachmentSpawner, SlotAttachmentInstaller,
                  board::ISlotAttachmentView>(Container);
  BindItemViewPool(Container, board::PooledItemViewFactory::BeadPool, prefabs.beadItem, "Bead",
                   &BoardViewPoolSizes::beads);
  BindItemViewPool(Container, board::PooledItemViewFactory::ExplosivePool, prefabs.explosiveItem, "ExplosiveItem",
                   &BoardViewPoolSizes::explosiveItems);
  Container.BindInterfacesAndSelfTo<ParticleManager>().AsSingle();
  Container.BindFactory<RocketTargetParticleController::Factory>()
      .FromRecipe([path = prefabs.rocketTargetParticle](di::DiContainer& c) {
        return std::make_unique<RocketTargetParticlePool>(path, PoolNode("Particles"),
                                                          Count(PoolSizes(c).rocketTargetParticles), &c);
      })
      .NonLazy();
}

}  // namespace tilvane::board_view
