#include "board_view/SlotAttachmentInstaller.h"

#include "board_view/EntityAnimationController.h"
#include "board_view/EntityParticleSystemController.h"
#include "board_view/EntitySpineAnimationController.h"
#include "board_view/EntityTransformController.h"
#include "board_view/NonPoolableSlotAttachmentSpawner.h"
#include "board_view/SlotAttachmentController.h"
#include "board_view/SlotAttachmentFacadeView.h"
#include "board_view/SlotAttachmentInstallers.h"
#include "platform/di/DiContainer.h"
#include "platform/di/EngineBindings.h"
#include "platform/engine/GameObject.h"

namespace tilvane::board_view {

namespace {

// The view's own component of a class: the one on the view object or below it, else a new one on the view
// object; injected from the view's container the first time it is asked for.
template <class T>
class ViewPlayerProvider final : public di::Provider {
 public:
  ViewPlayerProvider(di::DiContainer& container, engine::GameObject& root) : _container(container), _root(root) {}
  void* Get() override {
    if (_component) return _component;
    T* found = _root.GetComponentInChildren<T>(true);
    _component = found ? found : &_root.AddComponent<T>();
    _container.Inject(*_component);
    return _component;
  }

 private:
  di::DiContainer& _container;
  engine::GameObject& _root;
  T* _component = nullptr;
};

template <class T, class... TInterfaces>
void BindViewPlayer(di::DiContainer& container, engine::GameObject& root) {
  container.Bind<T, TInterfaces...>().template FromProvider<T>(
      [&root](di::DiContainer& c) { return std::make_unique<ViewPlayerProvider<T>>(c, root); });
}

}  // namespace

void SlotAttachmentInstaller::InstallBindings(di::DiContainer& container) {
  switch (attachmentType) {
    case board::SlotAttachmentType::Wall:
      container.Install<WallInstaller>();
      break;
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
  container.Bind<SlotAttachmentFacadeView, board::SlotAttachmentFacade>().FromComponentInHierarchy();
  container.Bind<SlotAttachmentController>().FromComponentInHierarchy();
  // The view's animation players are its own, made for it when the template has none.
  BindViewPlayer<EntityAnimationController, board::IEntityAnimationController>(container, root);
  BindViewPlayer<EntitySpineAnimationController, board::IEntitySpineAnimationController>(container, root);
  BindViewPlayer<EntityParticleSystemController>(container, root);
  BindViewPlayer<EntityTransformController>(container, root);
}

}  // namespace tilvane::board_view
