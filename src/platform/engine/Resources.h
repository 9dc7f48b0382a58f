// Object templates registered by resource path, and authored files read from the assets folder.
// Paths accept '\' and '/' alike: "CoreGame\Levels\Main\Level1" and "CoreGame/Levels/Main/Level1" are one path.
#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace tilvane::engine {

class Engine;
class GameObject;
class Transform;

class Resources {
 public:
  using Builder = std::function<void(GameObject& root)>;

  explicit Resources(Engine& engine);

  // `name` is the template's object name (clones are "<name>(Clone)"); empty takes the path's last part.
  static void RegisterTemplate(std::string_view path, Builder builder, std::string name = {});
  static bool HasTemplate(std::string_view path);
  // Throws std::runtime_error naming the path when no template is registered there.
  static GameObject& Instantiate(std::string_view path, Transform* parent = nullptr);
  // Logs an error and returns null when no template is registered there.
  static GameObject* TryInstantiate(std::string_view path, Transform* parent = nullptr);
  template <class T>
  static T& Instantiate(std::string_view path, Transform* parent = nullptr);

  // The assets folder: TILVANE_ASSETS_DIR, else an "assets" folder beside or above the executable, else the
  // source tree's.
  static std::filesystem::path AssetsRoot();
  static void SetAssetsRoot(std::filesystem::path root);
  // The text of an authored file, by resource path with or without extension (".json" and ".txt" are tried).
  // Paths that leave the assets folder ("..", absolute) are refused.
  static std::optional<std::string> LoadText(std::string_view path);
  static std::optional<std::filesystem::path> Locate(std::string_view path);

  static std::string NormalizePath(std::string_view path);

 private:
  struct Template {
    std::string name;
    Builder builder;
  };
  GameObject& Make(const Template& t, Transform* parent);

  Engine& _engine;
  std::map<std::string, Template, std::less<>> _templates;
};

}  // namespace tilvane::engine

#include "platform/engine/GameObject.h"

namespace tilvane::engine {

template <class T>
T& Resources::Instantiate(std::string_view path, Transform* parent) {
  GameObject& root = Instantiate(path, parent);
  if (T* component = root.GetComponent<T>()) return *component;
  throw std::runtime_error("Template \"" + NormalizePath(path) + "\" has no component of the requested type");
}

}  // namespace tilvane::engine
