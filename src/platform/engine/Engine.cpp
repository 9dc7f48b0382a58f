#include "platform/engine/Engine.h"

#include <algorithm>
#include <stdexcept>
#include <type_traits>

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/engine/FrameServices.h"
#include "platform/engine/Input.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Scene.h"

namespace tilvane::engine {
namespace {
Engine* g_current = nullptr;
}

Engine::Engine() {
  if (g_current) throw std::logic_error("Engine: only one engine may exist at a time");
  g_current = this;
  FrameServices::Initialize();
  _scenes = std::make_unique<SceneManager>(*this);
  _resources = std::make_unique<Resources>(*this);
  _input = std::make_unique<InputSystem>(*this);
}

Engine::~Engine() {
  _inTearDown = true;
  // Tear down roots last-made first, so late objects that lean on early ones go before them.
  std::vector<GameObject*> roots;
  for (auto& o : _objects)
    if (o && !o->transform().Parent()) roots.push_back(o.get());
  for (auto it = roots.rbegin(); it != roots.rend(); ++it) DestroyNow(**it);
  for (ComponentList& list : _lists) list = {};
  _pendingStart.clear();
  _pendingActivation.clear();
  _destroyedSlots.clear();
  _objects.clear();
  _input.reset();
  _resources.reset();
  _scenes.reset();
  g_current = nullptr;
}

Engine& Engine::Current() {
  if (!g_current) throw std::logic_error("Engine: no engine is running");
  return *g_current;
}

bool Engine::HasCurrent() { return g_current != nullptr; }

namespace {

// Kept out of line so the guarded calls stay small where they are inlined.
[[gnu::noinline, gnu::cold]] void LogThrow(Component& c, const char* callback, const char* what) {
  if (what)
    core::Log::Error("Exception in " + c.TypeName() + "." + callback + " on \"" + c.gameObject().Path() + "\": " + what);
  else
    core::Log::Error("Unknown exception in " + c.TypeName() + "." + callback + " on \"" + c.gameObject().Path() + "\"");
}

}  // namespace

template <class F>
[[gnu::always_inline]] inline void Engine::Guard(Component& c, const char* callback, F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    LogThrow(c, callback, e.what());
  } catch (...) {
    LogThrow(c, callback, nullptr);
  }
}

GameObject& Engine::CreateGameObject(std::string name, Transform* parent) {
  auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name), parent ? nullptr : &_scenes->ActiveScene()));
  GameObject& go = *owned;
  auto transform = std::make_unique<Transform>();
  transform->_gameObject = &go;
  transform->_typeIndex = ComponentTypeIndex<Transform>();
  go._transform = transform.get();
  go._components.push_back(std::move(transform));
  go._slot = static_cast<std::uint32_t>(_objects.size());
  _objects.push_back(std::move(owned));
  if (parent) {
    parent->AdoptLast(*go._transform);
    go._activeInHierarchy = parent->gameObject().ActiveInHierarchy();
  }
  return go;
}

void Engine::Register(Component& component) {
  AddToList(kAllList, component);
  // A class not yet known to leave a step alone is listed for it; the first run of the step tells.
  const std::uint32_t type = component._typeIndex;
  const std::uint8_t skipped = type < _stepsNotOverridden.size() ? _stepsNotOverridden[type] : 0;
  if (!(skipped & Component::kUpdateStep)) AddToList(kUpdateList, component);
  if (!(skipped & Component::kLateUpdateStep)) AddToList(kLateUpdateList, component);
  if (!(skipped & Component::kFixedUpdateStep)) AddToList(kFixedUpdateList, component);
  RefreshLiveness(component);
}

void Engine::AddToList(ListId id, Component& component) {
  ComponentList& list = _lists[id];
  component._slots[id] = static_cast<std::uint32_t>(list.items.size());
  list.items.push_back(&component);
}

void Engine::RemoveFromList(ListId id, Component& component) {
  std::uint32_t& slot = component._slots[id];
  if (slot == Component::kNoSlot) return;
  ComponentList& list = _lists[id];
  list.items[slot] = nullptr;
  ++list.holes;
  slot = Component::kNoSlot;
}

void Engine::RemoveFromLists(Component& component) {
  for (int id = 0; id < Component::kListCount; ++id) RemoveFromList(static_cast<ListId>(id), component);
}

std::size_t Engine::ComponentsVisitedBy(FrameStep step) const {
  const ListId id = step == FrameStep::Update ? kUpdateList : step == FrameStep::LateUpdate ? kLateUpdateList : kFixedUpdateList;
  return _lists[id].items.size() - _lists[id].holes;
}

void Engine::CompactList(ListId id, std::uint8_t dropStep) {
  ComponentList& list = _lists[id];
  // Closing the holes moves every component after the first: done once they are a quarter of the list,
  // it costs a bounded amount per removal.
  if (_iterating > 0) return;
  if (dropStep == 0 && (list.holes == 0 || list.holes * 4 < list.items.size())) return;
  std::size_t kept = 0;
  for (Component* c : list.items) {
    if (!c) continue;
    // Listed before its class was known to lack the step, and not run since (inactive, say).
    if (dropStep != 0 && c->_typeIndex < _stepsNotOverridden.size() && (_stepsNotOverridden[c->_typeIndex] & dropStep)) {
      c->_slots[id] = Component::kNoSlot;
      continue;
    }
    c->_slots[id] = static_cast<std::uint32_t>(kept);
    list.items[kept++] = c;
  }
  list.items.resize(kept);
  list.holes = 0;
}

void Engine::CompactObjects() {
  if (_objectHoles == 0 || _objectHoles * 4 < _objects.size()) return;
  std::size_t kept = 0;
  for (auto& o : _objects) {
    if (!o) continue;
    o->_slot = static_cast<std::uint32_t>(kept);
    if (&_objects[kept] != &o) _objects[kept] = std::move(o);
    ++kept;
  }
  _objects.resize(kept);
  _objectHoles = 0;
}

void Engine::OnActiveChanged(GameObject& root) {
  // Recompute the hierarchy flag below `root`, then bring every component's state in line with it.
  std::vector<GameObject*> stack{&root};
  std::vector<Component*> touched;
  while (!stack.empty()) {
    GameObject* go = stack.back();
    stack.pop_back();
    const Transform* parent = go->transform().Parent();
    go->_activeInHierarchy = go->_activeSelf && (!parent || parent->gameObject().ActiveInHierarchy());
    for (auto& c : go->_components)
      if (c.get() != go->_transform) touched.push_back(c.get());
    for (auto it = go->transform().Children().rbegin(); it != go->transform().Children().rend(); ++it) stack.push_back(&(*it)->gameObject());
  }
  for (Component* c : touched) RefreshLiveness(*c);
}

void Engine::RefreshLiveness(Component& c) {
  if (c.IsDestroying() || _inTearDown) return;
  const bool objectActive = c._gameObject->ActiveInHierarchy();
  if (objectActive && !c._awoken) {
    if (_batchDepth > 0) {
      if (std::find(_pendingActivation.begin(), _pendingActivation.end(), &c) == _pendingActivation.end()) _pendingActivation.push_back(&c);
      return;
    }
    c._awoken = true;
    Guard(c, "Awake", [&] { c.Awake(); });
    if (c.IsDestroying()) return;
  }
  const bool shouldLive = objectActive && c._enabled && c._awoken && c._gameObject->ActiveInHierarchy();
  if (shouldLive && !c._live) {
    Activate(c);
  } else if (!shouldLive && c._live) {
    Deactivate(c);
  }
}

void Engine::Activate(Component& c) {
  c._live = true;
  Guard(c, "OnEnable", [&] { c.OnEnable(); });
  if (!c._started && !c._startQueued) {
    c._startQueued = true;
    _pendingStart.push_back(&c);
  }
}

void Engine::Deactivate(Component& c) {
  c._live = false;
  Guard(c, "OnDisable", [&] { c.OnDisable(); });
}

Engine::ActivationBatch::ActivationBatch(Engine& engine) : _engine(engine) { ++_engine._batchDepth; }

Engine::ActivationBatch::~ActivationBatch() {
  if (--_engine._batchDepth == 0) _engine.FlushActivations();
}

void Engine::FlushActivations() {
  // Awake of one component may make more; take them in turn.
  for (std::size_t i = 0; i < _pendingActivation.size(); ++i) {
    Component* c = _pendingActivation[i];
    if (c) RefreshLiveness(*c);
  }
  _pendingActivation.clear();
}

void Engine::RunStarts() {
  if (_pendingStart.empty()) return;
  std::vector<Component*> starting;
  starting.swap(_pendingStart);
  for (Component* c : starting) {
    if (!c) continue;
    c->_startQueued = false;
    if (c->IsDestroying() || c->_started) continue;
    if (!c->_live) continue;  // queued again when it becomes active
    c->_started = true;
    Guard(*c, "Start", [&] { c->Start(); });
  }
}

void Engine::RunStep(ListId id, const char* name, void (Component::*step)(), std::uint8_t bit) {
  ComponentList& list = _lists[id];
  // Components added by the step itself wait for the next frame.
  const std::size_t count = list.items.size();
  if (count == 0) return;
  bool learned = false;
  ++_iterating;
  // One loop per step, the step known when it is compiled: a plain virtual call, no pointer to resolve and no
  // test of which step it is for each component.
  const auto visit = [&](auto known) {
    constexpr std::uint8_t kStep = decltype(known)::value;
    // The list's storage is read again only after a call, which may grow it: the components passed over (holes,
    // resters, inactive ones), most of a long list, cost a load and a test or two each.
    Component* const* items = list.items.data();
    for (std::size_t i = 0; i < count; ++i) {
      Component* c = items[i];
      if (!c) continue;
      if constexpr (kStep == Component::kUpdateStep)
        if (c->_updatesResting) continue;
      if (!c->_live || !c->_started || c->IsDestroying()) continue;
      if constexpr (kStep == Component::kUpdateStep)
        Guard(*c, name, [c] { c->Update(); });
      else if constexpr (kStep == Component::kLateUpdateStep)
        Guard(*c, name, [c] { c->LateUpdate(); });
      else if constexpr (kStep == Component::kFixedUpdateStep)
        Guard(*c, name, [c] { c->FixedUpdate(); });
      else
        Guard(*c, name, [c, step] { (c->*step)(); });
      items = list.items.data();
      // The base version ran: the class does not have the step. (Still in its slot means still alive.)
      if (items[i] != c || !(c->_baseStepsRun & bit)) continue;
      const std::uint32_t type = c->_typeIndex;
      if (type != 0) {
        if (type >= _stepsNotOverridden.size()) _stepsNotOverridden.resize(type + 1, 0);
        learned = learned || !(_stepsNotOverridden[type] & bit);
        _stepsNotOverridden[type] |= bit;
      }
      RemoveFromList(id, *c);
    }
  };
  switch (bit) {
    case Component::kUpdateStep: visit(std::integral_constant<std::uint8_t, Component::kUpdateStep>{}); break;
    case Component::kLateUpdateStep: visit(std::integral_constant<std::uint8_t, Component::kLateUpdateStep>{}); break;
    case Component::kFixedUpdateStep: visit(std::integral_constant<std::uint8_t, Component::kFixedUpdateStep>{}); break;
    default: visit(std::integral_constant<std::uint8_t, 0>{}); break;
  }
  --_iterating;
  // A class just found without the step takes its other components off the list too, also those that do
  // not run now; classes are found in the first frames, so this pass is rare. Otherwise the list is compacted
  // only once its holes are a quarter of it, tested here to spare the call on most frames.
  if (learned || (list.holes != 0 && list.holes * 4 >= list.items.size())) CompactList(id, learned ? bit : 0);
}

void Engine::RunFixedSteps() {
  const float step = core::Time::FixedDeltaTime();
  _fixedAccumulator += core::Time::DeltaTime();
  int steps = 0;
  while (_fixedAccumulator + 1e-9 >= step && steps < _maxFixedSteps) {
    core::Time::BeginFixedStep();
    if (!_lists[kFixedUpdateList].items.empty())
      RunStep(kFixedUpdateList, "FixedUpdate", &Component::FixedUpdate, Component::kFixedUpdateStep);
    for (std::size_t i = 0; i < _fixedListeners.size(); ++i) _fixedListeners[i].second(step);
    core::Time::EndFixedStep();
    _fixedAccumulator -= step;
    ++steps;
  }
  if (steps == _maxFixedSteps && _fixedAccumulator > step) _fixedAccumulator = 0.0;
}

std::size_t Engine::AddFixedStepListener(std::function<void(float)> listener) {
  _fixedListeners.emplace_back(_nextFixedListener, std::move(listener));
  return _nextFixedListener++;
}

void Engine::RemoveFixedStepListener(std::size_t id) {
  std::erase_if(_fixedListeners, [id](const auto& l) { return l.first == id; });
}

void Engine::Frame(float dt) {
  core::Time::BeginFrame(dt);
  _input->BeginFrame();
  // The steps with nothing to do are passed over here, without a call: most frames have no starts, no
  // late updates and nothing to destroy.
  if (!_pendingStart.empty()) RunStarts();
  RunFixedSteps();

  if (!_lists[kUpdateList].items.empty()) RunStep(kUpdateList, "Update", &Component::Update, Component::kUpdateStep);
  FrameServices::RunRoutines();
  if (!_lists[kLateUpdateList].items.empty())
    RunStep(kLateUpdateList, "LateUpdate", &Component::LateUpdate, Component::kLateUpdateStep);
  FrameServices::RunTweens();
  _scenes->Step();
  if (!_toDestroy.empty()) EndOfFrameDestruction();
  if (_renderer) _renderer->Render(*this);
  _input->EndFrame();
}

void Engine::Destroy(Object& object) {
  if (object.IsDestroying()) return;
  object.MarkDestroying();
  _toDestroy.push_back(&object);
}

void Engine::DestroyImmediate(GameObject& object) {
  if (std::find(_toDestroy.begin(), _toDestroy.end(), &object) == _toDestroy.end()) _toDestroy.push_back(&object);
  object.MarkDestroying();
  EndOfFrameDestruction();
}

void Engine::DontDestroyOnLoad(GameObject& object) {
  Transform& root = object.transform().Root();
  root.gameObject()._scene = &_scenes->PersistentScene();
}

void Engine::DestroyComponentNow(Component& c) {
  if (c._live) {
    c._live = false;
    Guard(c, "OnDisable", [&] { c.OnDisable(); });
  }
  if (c._awoken) Guard(c, "OnDestroy", [&] { c.OnDestroy(); });
  FrameServices::KillTweensOf(&c);
  // Its slots become holes: nothing is searched, whatever the number of components.
  RemoveFromLists(c);
}

void Engine::DestroyNow(GameObject& go) {
  // An object destroyed with its parent may also have been destroyed on its own: it goes once.
  if (go._destroyed) return;
  go._destroyed = true;
  // Children first, so a parent's OnDestroy still finds its own components.
  std::vector<Transform*> children = go.transform().Children();
  for (Transform* child : children) {
    child->gameObject().MarkDestroying();
    DestroyNow(child->gameObject());
  }
  for (auto& c : go._components) {
    if (c.get() == go._transform) continue;
    c->MarkDestroying();
    DestroyComponentNow(*c);
  }
  FrameServices::KillTweensOf(go._transform);
  FrameServices::KillTweensOf(&go);
  go.MarkDestroying();
  go.transform().DetachFromParent();
  _destroyedSlots.push_back(go._slot);
}

void Engine::EndOfFrameDestruction() {
  if (_toDestroy.empty()) return;
  // Components removed from living objects are freed only after the lists no longer point at them.
  std::vector<std::unique_ptr<Component>> removed;
  // OnDestroy may destroy more; take them in turn.
  for (std::size_t i = 0; i < _toDestroy.size(); ++i) {
    Object* object = _toDestroy[i];
    if (object->_isGameObject) {
      DestroyNow(*static_cast<GameObject*>(object));
    } else {
      auto* c = static_cast<Component*>(object);
      GameObject* owner = c->_gameObject;
      if (owner->IsDestroying() || c == owner->_transform) continue;  // gone with its object / a transform stays
      DestroyComponentNow(*c);
      auto& owned = owner->_components;
      const auto it = std::find_if(owned.begin(), owned.end(), [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
      if (it != owned.end()) {
        removed.push_back(std::move(*it));
        owned.erase(it);
      }
    }
  }
  _toDestroy.clear();
  const auto gone = [](const Component* c) { return c == nullptr || c->IsDestroying(); };
  std::erase_if(_pendingStart, gone);
  std::erase_if(_pendingActivation, gone);
  removed.clear();
  // Freed in the order they were made, as they always have been (mostly the order they were destroyed in).
  if (!std::is_sorted(_destroyedSlots.begin(), _destroyedSlots.end())) std::sort(_destroyedSlots.begin(), _destroyedSlots.end());
  for (const std::uint32_t slot : _destroyedSlots) _objects[slot].reset();
  _objectHoles += _destroyedSlots.size();
  _destroyedSlots.clear();
  CompactObjects();
  for (int id = 0; id < Component::kListCount; ++id) CompactList(static_cast<ListId>(id), 0);
}

GameObject* Engine::Find(std::string_view nameOrPath, bool includeInactive) const {
  const auto slash = nameOrPath.find('/');
  const std::string_view first = nameOrPath.substr(0, slash);
  for (const auto& o : _objects) {
    if (!o || o->IsDestroying() || (!includeInactive && !o->ActiveInHierarchy())) continue;
    if (slash == std::string_view::npos) {
      if (o->Name() == nameOrPath) return o.get();
    } else if (!o->transform().Parent() && o->Name() == first) {
      Transform* found = o->transform().Find(nameOrPath.substr(slash + 1));
      if (found && (includeInactive || found->gameObject().ActiveInHierarchy())) return &found->gameObject();
    }
  }
  return nullptr;
}

std::vector<GameObject*> Engine::FindGameObjectsWithTag(std::string_view tag, bool includeInactive) const {
  std::vector<GameObject*> out;
  for (const auto& o : _objects)
    if (o && !o->IsDestroying() && o->Tag() == tag && (includeInactive || o->ActiveInHierarchy())) out.push_back(o.get());
  return out;
}

std::vector<GameObject*> Engine::AllGameObjects() const {
  std::vector<GameObject*> out;
  out.reserve(ObjectCount());
  for (const auto& o : _objects)
    if (o && !o->IsDestroying()) out.push_back(o.get());
  return out;
}

bool Engine::Visible(const Component& c, bool includeInactive) const {
  if (c.IsDestroying() || c._gameObject->IsDestroying()) return false;
  return includeInactive || c.IsActiveAndEnabled();
}

void Destroy(Object& object) { Engine::Current().Destroy(object); }
void Destroy(Object* object) {
  if (object) Engine::Current().Destroy(*object);
}
void DontDestroyOnLoad(GameObject& object) { Engine::Current().DontDestroyOnLoad(object); }

}  // namespace tilvane::engine
