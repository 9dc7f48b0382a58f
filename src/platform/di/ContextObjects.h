// The scene objects a context stands for, and where new objects of a binding go. Only pointers here: the
// engine-backed bindings (EngineBindings.h) read them.
#pragma once
#include <string>

namespace tilvane::engine {
class GameObject;
class Scene;
class Transform;
}  // namespace tilvane::engine

namespace tilvane::di {

// A context of an object (the application's context object, a view, a panel) has a root; a scene's context
// has its scene. Components are looked for below the root (or in every root object of the scene), inactive
// ones included; new objects are made under the root (or at the scene's top).
struct ContextObjects {
  engine::GameObject* root = nullptr;
  engine::Scene* scene = nullptr;

  bool IsEmpty() const { return root == nullptr && scene == nullptr; }
};

// Where a factory or pool puts what it makes: under a given transform, under a child of the context's
// root with this name (made on first use), or by default under the context's root.
struct Placement {
  engine::Transform* parent = nullptr;
  std::string group;
};

}  // namespace tilvane::di
