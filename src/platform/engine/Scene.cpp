/*
 * Queues scene loads and carries them out one at a time from Step. A request waits at the front of
 * the queue until its AsyncOperation allows activation, holding back those behind it; Activate
 * then unloads the old scenes if asked, runs the builder and raises the events. Unloaded scenes
 * stay in the list with their flag cleared, so every search through it has to test that flag.
 */
#include "platform/engine/Scene.h"

#include <stdexcept>

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"

namespace tilvane::engine {

std::vector<GameObject*> Scene::GetRootGameObjects() const {
  std::vector<GameObject*> roots;
  // Filters all the engine's objects into a new list, so callers such as DestroySceneObjects don't
  // walk the engine's own list while destroying.
  for (GameObject* go : _engine->AllGameObjects())
    if (!go->transform().Parent() && go->GetScene() == this) roots.push_back(go);
  return roots;
}

SceneManager::SceneManager(Engine& engine) : _engine(engine) {
  // Kept apart from _scenes, so a Single load neither unloads it nor destroys its objects, and
  // LoadedSceneCount leaves it out.
  _persistent.reset(new Scene("DontDestroyOnLoad", -1, engine));
  _persistent->_loaded = true;
  _scenes.emplace_back(new Scene("Untitled", -1, engine));
  _active = _scenes.back().get();
  _active->_loaded = true;
}

SceneManager::~SceneManager() = default;

void SceneManager::RegisterScene(const std::string& name, Builder builder) {
  // A name registered again gets the new builder but keeps its place, and so its build index.
  if (!_builders.count(name)) _buildOrder.push_back(name);
  _builders[name] = std::move(builder);
}

bool SceneManager::HasScene(const std::string& name) const { return _builders.count(name) > 0; }

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
  if (!HasScene(name)) throw std::invalid_argument("Scene \"" + name + "\" is not registered");
  auto operation = std::make_shared<AsyncOperation>();
  // The queue and the caller share the operation, which lets the caller hold activation back after
  // this returns.
  _pending.push_back({name, mode, operation, false});
  return operation;
}

void SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) { LoadSceneAsync(name, mode); }

void SceneManager::UnloadScene(const std::string& name) {
  Scene* scene = GetSceneByName(name);
  if (!scene) {
    core::Log::Warning("[SceneManager]: cannot unload \"" + name + "\": it is not loaded");
    return;
  }
  DestroySceneObjects(*scene);
  scene->_loaded = false;
  sceneUnloaded.Invoke(*scene);
  if (_active == scene) {
    // The loop has no break, so the most recently added scene still loaded becomes active. With
    // none left, ActiveScene makes an empty one when next asked.
    _active = nullptr;
    for (auto& s : _scenes)
      if (s->_loaded) _active = s.get();
  }
}

Scene& SceneManager::ActiveScene() {
  if (!_active) {
    _scenes.emplace_back(new Scene("Untitled", -1, _engine));
    _active = _scenes.back().get();
    _active->_loaded = true;
  }
  return *_active;
}

Scene* SceneManager::GetSceneByName(const std::string& name) {
  if (name == _persistent->Name()) return _persistent.get();
  // Newest first: when two loaded scenes share a name, the later one is found, and UnloadScene
  // removes that one.
  for (auto it = _scenes.rbegin(); it != _scenes.rend(); ++it)
    if ((*it)->_loaded && (*it)->Name() == name) return it->get();
  return nullptr;
}

int SceneManager::LoadedSceneCount() const {
  int n = 0;
  for (const auto& s : _scenes) n += s->_loaded ? 1 : 0;
  return n;
}

void SceneManager::DestroySceneObjects(Scene& scene) {
  for (GameObject* root : scene.GetRootGameObjects()) _engine.Destroy(*root);
}

void SceneManager::Step() {
  if (_pending.empty()) return;
  Pending& pending = _pending.front();
  if (!pending.ready) {
    // Building a scene is immediate here; it still reports being loaded for a frame, as a real load would.
    pending.ready = true;
    pending.operation->_progress = 0.9f;
    return;
  }
  if (!pending.operation->_allowSceneActivation) return;
  // Taken off the queue before activation, because a builder or listener may load another scene,
  // and growing _pending would leave a reference into it dangling.
  Pending taken = std::move(pending);
  _pending.erase(_pending.begin());
  Activate(taken);
}

void SceneManager::Activate(Pending& pending) {
  if (pending.mode == LoadSceneMode::Single) {
    for (auto& scene : _scenes) {
      if (!scene->_loaded) continue;
      DestroySceneObjects(*scene);
      scene->_loaded = false;
      sceneUnloaded.Invoke(*scene);
    }
  }
  int buildIndex = 0;
  for (std::size_t i = 0; i < _buildOrder.size(); ++i)
    if (_buildOrder[i] == pending.name) buildIndex = static_cast<int>(i);
  _scenes.emplace_back(new Scene(pending.name, buildIndex, _engine));
  // The Scene is on the heap, so this reference holds even if _scenes grows while the builder or a
  // listener runs.
  Scene& scene = *_scenes.back();
  scene._loaded = true;
  if (pending.mode == LoadSceneMode::Single || !_active) _active = &scene;
  {
    Engine::ActivationBatch batch(_engine);
    try {
      _builders[pending.name](scene);
    } catch (const std::exception& e) {
      // A failed builder doesn't fail the load: the scene stays loaded with whatever was built,
      // and the events below are still raised.
      core::Log::Error("[SceneManager]: building scene \"" + pending.name + "\" failed: " + e.what());
    }
  }
  // Set before the events, so listeners find the operation finished.
  pending.operation->_progress = 1.0f;
  pending.operation->_done = true;
  sceneLoaded.Invoke(scene, pending.mode);
  pending.operation->completed.Invoke();
}

}  // namespace tilvane::engine
