#include "board_view/BoardInstaller.h"

#include "board/model/data/CoreGamePrefabs.h"
#include "board_view/ItemInstaller.h"
#include "board_view/ItemStackController.h"
#include "board_view/NonPoolableItemSpawner.h"
#include "board_view/NonPoolableSlotAttachmentSpawner.h"
#include "board_view/NonPoolableTileSpawner.h"
#include "board_view/SlotAttachmentInstaller.h"
#include "board_view/SlotFacade.h"
#include "board_view/TileInstaller.h"
#include "board_view/ViewTemplateRecipes.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/SpriteRenderer.h"

namespace tilvane::board_view {

namespace {

template <class TFactory, class TSpawner, class TInstaller>
void BindViewFactory(di::DiContainer& container) {
  container.BindFactory<TFactory>().FromRecipe([](di::DiContainer& c) {
    return std::make_unique<ViewTemplateRecipe<TSpawner, TInstaller>>(c, nullptr);
  });
}

void BindItemViewPool(di::DiContainer& container, const char* id, std::string path) {
  container.BindFactory<PoolableItemSpawner::Factory>().WithId(id).FromRecipe(
      [path = std::move(path)](di::DiContainer& c) {
        return std::make_unique<ItemViewPoolRecipe<ItemInstaller>>(c, path, nullptr);
      });
}

}  // namespace

BoardInstaller::BoardInstaller(di::DiContainer& container, engine::Transform* slotContainer,
                               engine::Transform* borderContainer)
    : Installer(container), _slotContainer(slotContainer), _borderContainer(borderContainer) {}

void BoardInstaller::Inject(di::Injector& in) { in(_coreGamePrefabs); }

void BoardInstaller::InstallBindings() {
  const board::CoreGamePrefabs& prefabs = *_coreGamePrefabs;
  Container.BindInterfacesAndSelfTo<ViewScopes>().AsSingle();
  Container.BindFactory<SlotFacade::Factory>().FromComponentInNewTemplate(prefabs.Slot).UnderTransform(_slotContainer);
  Container.BindFactory<BorderPieceFactory>()
      .FromComponentInNewTemplate(prefabs.SlotBorder)
      .UnderTransform(_borderContainer);
  Container.BindFactory<ItemStackController::Factory>().FromComponentInNewTemplate(prefabs.itemStack);
  BindViewFactory<NonPoolableTileSpawner::Factory, NonPoolableTileSpawner, TileInstaller>(Container);
  BindViewFactory<NonPoolableItemSpawner::Factory, NonPoolableItemSpawner, ItemInstaller>(Container);
  BindViewFactory<NonPoolableSlotAttachmentSpawner::Factory, NonPoolableSlotAttachmentSpawner,
                  SlotAttachmentInstaller>(Container);
  BindItemViewPool(Container, BeadPool, prefabs.beadItem);
  BindItemViewPool(Container, ExplosivePool, prefabs.explosiveItem);
}

}  // namespace tilvane::board_view
