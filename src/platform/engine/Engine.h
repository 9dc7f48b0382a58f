// The main loop and the scene graph.
//
// One frame: pointer and key events, Start of new components, fixed steps for the accumulated time, Update of
// every active component in creation order, resumed routines, LateUpdate, tweens, scene loads, end-of-frame
// destruction, render. Each step runs only for the components whose class overrides it (see Component), in
// the order the components were added; destroying an object costs the same however many others there are. Awake and OnEnable run when a component becomes active (at once, or when a template or
// scene has been fully built). A callback that throws is caught, logged and skipped.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/GameObject.h"

namespace tilvane::engine {

class SceneManager;
class Resources;
class InputSystem;
class IRenderer;
class Scene;

class Engine {
 public:
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The engine in force (one at a time). Throws std::logic_error when there is none.
  static Engine& Current();
  static bool HasCurrent();

  void Frame(float dt);

  GameObject& CreateGameObject(std::string name = "GameObject", Transform* parent = nullptr);
  // Takes effect at the end of the frame: OnDisable, OnDestroy, then the object is gone and handles report dead.
  void Destroy(Object& object);
  // Now, outside the frame's iteration; for tear-down and tools.
  void DestroyImmediate(GameObject& object);
  // Ends now every object whose destruction waits for the end of the frame; for tear-down, so that objects on
  // their way out go while the services they hold are still there.
  void DestroyPending() { EndOfFrameDestruction(); }
  void DontDestroyOnLoad(GameObject& object);

  GameObject* Find(std::string_view nameOrPath, bool includeInactive = false) const;
  std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag, bool includeInactive = false) const;
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    for (Component* c : _lists[kAllList].items)
      if (auto* t = ComponentCast<T>(c); t && Visible(*c, includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    FindObjectsOfType(out, includeInactive);
    return out;
  }
  // Refills `out`, keeping its storage: a caller that asks every frame allocates nothing once it has grown.
  template <class T>
  void FindObjectsOfType(std::vector<T*>& out, bool includeInactive = false) const {
    out.clear();
    for (Component* c : _lists[kAllList].items)
      if (auto* t = ComponentCast<T>(c); t && Visible(*c, includeInactive)) out.push_back(t);
  }
  // The same as FindObjectsOfType, among a kind's list of its own instances (see InstanceList), which is
  // far quicker than looking through every component.
  template <class T>
  void FindObjectsAmong(const std::vector<T*>& instances, std::vector<T*>& out, bool includeInactive = false) const {
    out.clear();
    for (T* t : instances)
      if (Visible(*t, includeInactive)) out.push_back(t);
  }
  // Every living object, in creation order.
  std::vector<GameObject*> AllGameObjects() const;

  SceneManager& Scenes() { return *_scenes; }
  Resources& GetResources() { return *_resources; }
  InputSystem& Input() { return *_input; }

  void SetRenderer(IRenderer* renderer) { _renderer = renderer; }
  IRenderer* Renderer() const { return _renderer; }
  // Called once per fixed step after FixedUpdate (physics); returns an id for removal.
  std::size_t AddFixedStepListener(std::function<void(float)> listener);
  void RemoveFixedStepListener(std::size_t id);

  // While a batch is open, components that become active wait; when the last batch closes, their Awake and
  // OnEnable run in the order they were added. Templates and scenes are built inside a batch, so a component's
  // Awake sees its whole object tree.
  class ActivationBatch {
   public:
    explicit ActivationBatch(Engine& engine);
    ~ActivationBatch();
    ActivationBatch(const ActivationBatch&) = delete;
    ActivationBatch& operator=(const ActivationBatch&) = delete;

   private:
    Engine& _engine;
  };

  enum class FrameStep { Update, LateUpdate, FixedUpdate };
  // How many components a per-frame step visits: those whose class overrides it, and those whose class has
  // not met the step yet. For tests and tools.
  std::size_t ComponentsVisitedBy(FrameStep step) const;

  // Most fixed steps run in one frame; the rest of the accumulated time is dropped.
  void SetMaximumFixedStepsPerFrame(int steps) { _maxFixedSteps = steps; }
  std::size_t ObjectCount() const { return _objects.size() - _objectHoles; }

 private:
  friend class GameObject;
  friend class Component;
  friend class Transform;
  friend class SceneManager;

  // Components in creation order. Removing one leaves a hole, so that it costs the same however many there
  // are and a loop over the list can go on while components go; the holes are closed once they are a good
  // share of the list, and never while a loop runs.
  struct ComponentList {
    std::vector<Component*> items;
    std::size_t holes = 0;
  };
  enum ListId { kAllList = 0, kUpdateList = 1, kLateUpdateList = 2, kFixedUpdateList = 3 };

  void Register(Component& component);
  void AddToList(ListId id, Component& component);
  void RemoveFromList(ListId id, Component& component);
  void RemoveFromLists(Component& component);
  // Closes the holes once they are many; with `dropStep`, also takes off the components of classes known to
  // lack that step.
  void CompactList(ListId id, std::uint8_t dropStep);
  void CompactObjects();
  // Runs one per-frame step for the components whose class has it; a class found not to have it leaves
  // the step's list.
  void RunStep(ListId id, const char* name, void (Component::*step)(), std::uint8_t bit);
  void OnActiveChanged(GameObject& root);
  void RefreshLiveness(Component& component);
  void Activate(Component& component);
  void Deactivate(Component& component);
  void FlushActivations();
  void RunStarts();
  void RunFixedSteps();
  void EndOfFrameDestruction();
  void DestroyNow(GameObject& object);
  void DestroyComponentNow(Component& component);
  bool Visible(const Component& c, bool includeInactive) const;
  template <class F>
  void Guard(Component& c, const char* callback, F&& f);

  std::vector<std::unique_ptr<GameObject>> _objects;  // creation order; null where one was destroyed
  std::size_t _objectHoles = 0;
  ComponentList _lists[Component::kListCount];
  // Per concrete component class (by TypeIndex), the steps its class was found not to override.
  std::vector<std::uint8_t> _stepsNotOverridden;
  std::vector<Component*> _pendingActivation;
  std::vector<Component*> _pendingStart;
  std::vector<Object*> _toDestroy;
  std::vector<std::uint32_t> _destroyedSlots;  // objects the destruction under way frees when it ends
  std::vector<std::pair<std::size_t, std::function<void(float)>>> _fixedListeners;
  std::size_t _nextFixedListener = 1;
  int _batchDepth = 0;
  int _iterating = 0;  // loops over the component lists under way
  int _maxFixedSteps = 8;
  double _fixedAccumulator = 0.0;
  bool _inTearDown = false;
  std::unique_ptr<SceneManager> _scenes;
  std::unique_ptr<Resources> _resources;
  std::unique_ptr<InputSystem> _input;
  IRenderer* _renderer = nullptr;
};

// Shorthands for the engine in force.
void Destroy(Object& object);
void Destroy(Object* object);
void DontDestroyOnLoad(GameObject& object);

}  // namespace tilvane::engine
