/*
 * Supports the engine-backed providers and recipes with scene lookups, placement, injection and
 * cleanup. Searching and placing both start from the container's context objects, where a root
 * takes precedence over a scene. For a template, ParentFor picks the parent first, and InjectTree
 * runs once the product component has its dependencies.
 */
#include "platform/di/EngineBindings.h"

#include "platform/di/IInjectable.h"
#include "platform/di/TypeName.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Transform.h"

namespace tilvane::di::detail {

std::vector<engine::GameObject*> SearchRoots(DiContainer& container, const std::type_info& wanted) {
  const ContextObjects& objects = container.Objects();
  if (objects.root != nullptr) return {objects.root};
  if (objects.scene != nullptr) return objects.scene->GetRootGameObjects();
  throw std::logic_error("[DI]: " + TypeName(wanted) +
                         " is looked for among the context's objects, but the context has none (SetObjects)");
}

engine::Transform* ParentFor(DiContainer& container, const Placement& placement) {
  // An explicit parent wins even when a group name is also given.
  if (placement.parent != nullptr) return placement.parent;
  engine::GameObject* root = container.Objects().root;
  engine::Transform* base = root != nullptr ? &root->transform() : nullptr;
  if (placement.group.empty()) return base;
  if (base != nullptr) {
    for (engine::Transform* child : base->Children()) {
      // A group already being destroyed is passed over, so new objects don't die with it; a fresh
      // one is made below.
      if (child->gameObject().Name() == placement.group && !child->gameObject().IsDestroying()) return child;
    }
  } else {
    engine::Scene* scene = container.Objects().scene;
    auto roots = scene != nullptr ? scene->GetRootGameObjects()
                                  : engine::Engine::Current().Scenes().ActiveScene().GetRootGameObjects();
    for (engine::GameObject* object : roots) {
      if (object->Name() == placement.group && !object->IsDestroying()) return &object->transform();
    }
  }
  return &engine::GameObject::Create(placement.group, base).transform();
}

void InjectTree(DiContainer& container, engine::GameObject& root, const void* done) {
  for (IInjectable* component : root.GetComponentsInChildren<IInjectable>(true)) {
    // Casting to void yields the most derived object's address, so pointers to different bases
    // compare equal. Injecting the product again here would fail on any in.Arg, since this
    // injector carries no arguments.
    if (dynamic_cast<const void*>(component) == done) continue;
    Injector in(container, typeid(*component));
    component->Inject(in);
  }
}

void DestroyIfAlive(engine::Ref<engine::GameObject>& object) {
  // HasCurrent must come before Current, as providers may outlive the engine.
  if (object.IsAlive() && engine::Engine::HasCurrent() && !object->IsDestroying()) {
    engine::Engine::Current().Destroy(*object);
  }
  object.Reset();
}

std::string ShortTypeName(const std::type_info& type) {
  std::string name = TypeName(type);
  // Drop the namespaces (and template arguments' inner colons are rare in component names).
  const auto last = name.rfind("::");
  // In "tilvane::app::AudioManager" the last "::" is at 12, so the result starts at 14.
  return last == std::string::npos ? name : name.substr(last + 2);
}

}  // namespace tilvane::di::detail
