// Scenes: registered by name with a builder, loaded one at a time (or additively), with a persistent scene
// for objects that survive loads.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Event.h"

namespace tilvane::engine {

class GameObject;
class Engine;

enum class LoadSceneMode { Single, Additive };

class Scene {
 public:
  const std::string& Name() const { return _name; }
  bool IsLoaded() const { return _loaded; }
  int BuildIndex() const { return _buildIndex; }
  std::vector<GameObject*> GetRootGameObjects() const;

 private:
  friend class SceneManager;
  friend class Engine;
  Scene(std::string name, int buildIndex, Engine& engine) : _name(std::move(name)), _buildIndex(buildIndex), _engine(&engine) {}
  std::string _name;
  int _buildIndex;
  Engine* _engine;
  bool _loaded = false;
};

// The progress of a scene load. Progress stops at 0.9 until activation is allowed, then the scene is built at
// the next frame's scene step and progress becomes 1.
class AsyncOperation {
 public:
  float Progress() const { return _progress; }
  bool IsDone() const { return _done; }
  bool AllowSceneActivation() const { return _allowSceneActivation; }
  void SetAllowSceneActivation(bool allow) { _allowSceneActivation = allow; }
  core::Event<> completed;

 private:
  friend class SceneManager;
  float _progress = 0.0f;
  bool _done = false;
  bool _allowSceneActivation = true;
};

class SceneManager {
 public:
  using Builder = std::function<void(Scene&)>;

  explicit SceneManager(Engine& engine);
  ~SceneManager();

  void RegisterScene(const std::string& name, Builder builder);
  bool HasScene(const std::string& name) const;

  // Throws std::invalid_argument naming the scene when no such scene is registered.
  std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
  // Loads at the next scene step of the frame, as LoadSceneAsync with activation allowed.
  void LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
  // Removes an additively loaded scene and its objects at the end of the frame.
  void UnloadScene(const std::string& name);

  Scene& ActiveScene();
  Scene* GetSceneByName(const std::string& name);
  Scene& PersistentScene() { return *_persistent; }
  int LoadedSceneCount() const;
  bool IsLoading() const { return !_pending.empty(); }

  core::Event<Scene&, LoadSceneMode> sceneLoaded;
  core::Event<Scene&> sceneUnloaded;

  // Called by the engine once per frame.
  void Step();

 private:
  struct Pending {
    std::string name;
    LoadSceneMode mode;
    std::shared_ptr<AsyncOperation> operation;
    bool ready = false;
  };
  void Activate(Pending& pending);
  void DestroySceneObjects(Scene& scene);

  Engine& _engine;
  std::map<std::string, Builder> _builders;
  std::vector<std::string> _buildOrder;
  std::vector<std::unique_ptr<Scene>> _scenes;  // loaded scenes
  std::unique_ptr<Scene> _persistent;
  Scene* _active = nullptr;
  std::vector<Pending> _pending;
};

}  // namespace tilvane::engine
