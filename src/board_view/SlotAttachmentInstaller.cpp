/*
 * Fills the container of one attachment view: the strategy chosen by kind first, then the
 * components found in the view's hierarchy, then its animation players. The teardown of the view
 * scopes is here too, as is the helper that binds the players for a given container and root
 * object.
 */
#include "board_view/SlotAttachmentInstaller.h"

#include "board_view/EntityAnimationController.h"
#include "board_view/EntityParticleSystemController.h"
#include "board_view/EntitySpineAnimationController.h"
#include "board_view/EntityTransformController.h"
#include "board_view/NonPoolableSlotAttachmentSpawner.h"
#include "board_view/SlotAttachmentController.h"
#include "board_view/SlotAttachmentFacadeView.h"
#include "board_view/SlotAttachmentInstallers.h"
#include "board_view/ViewScope.h"
#include "platform/di/DiContainer.h"
#include "platform/di/EngineBindings.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace tilvane::board_view {


void SlotAttachmentInstaller::InstallBindings(di::DiContainer& container) {
  switch (attachmentType) {
    case board::SlotAttachmentType::Wall:
      container.Install<WallInstaller>();
      break;
    // Both ends of a portal get the same strategy binding.
    case board::SlotAttachmentType::ExitPortal:
    case board::SlotAttachmentType::EntrancePortal:
      container.Install<PortalInstaller>();
      break;
    case board::SlotAttachmentType::Generator:
      container.Install<GeneratorInstaller>();
      break;
    default:
      break;
  }
  engine::GameObject& root = gameObject();
  // The view's scope stands for the view object.
  if (container.Objects().IsEmpty()) container.SetObjects({&root, nullptr});
  container.Bind<NonPoolableSlotAttachmentSpawner>().FromComponentInHierarchy();
  // Bound under two types, so code that asks for the board's own facade type receives this view
  // component.
  container.Bind<SlotAttachmentFacadeView, board::SlotAttachmentFacade>().FromComponentInHierarchy();
  container.Bind<SlotAttachmentController>().FromComponentInHierarchy();
  BindEntityViewPlayers(container, root);
}

// Views that are already gone give null and are skipped. The scopes are cleared only after the
// loop, so each view is destroyed while its scope still exists.
void ViewScopes::Dispose() {
  for (Scope& scope : _scopes)
    if (engine::GameObject* view = scope.view.Get()) engine::Engine::Current().DestroyImmediate(*view);
  _scopes.clear();
}

void BindEntityViewPlayers(di::DiContainer& container, engine::GameObject& root) {
  // The view's animation players are its own, made for it when the template has none.
  BindViewComponent<EntityAnimationController, board::IEntityAnimationController>(container, root);
  BindViewComponent<EntitySpineAnimationController, board::IEntitySpineAnimationController>(container, root);
  BindViewComponent<EntityParticleSystemController>(container, root);
  BindViewComponent<EntityTransformController>(container, root);
}

}  // namespace tilvane::board_view
