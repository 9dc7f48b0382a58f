// Shared loading of the animation catalogues in assets/anim: defensive parsing and a cache that is
// reloaded when the assets folder changes.
#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/Math.h"
#include "platform/json/JsonFwd.h"

namespace tilvane::anim::detail {

// The object under `section` of the catalogue text, or an empty object after an error log naming `source`.
json::Json ParseCatalogueSection(std::string_view text, std::string_view source, std::string_view section);
// The text of the catalogue at a resource path; a warning and empty text when there is none.
std::string LoadCatalogueText(std::string_view path);

// Non-negative finite seconds: anything else is 0, with a warning naming `where`.
float ReadSeconds(const json::Json& object, std::string_view key, float defaultValue, std::string_view where);
// "#RRGGBB[AA]" or [r, g, b, a] in 0..1.
engine::Color ReadColor(const json::Json& object, std::string_view key, engine::Color defaultValue);
// [w, h] or one number for both.
engine::Vector2 ReadSize(const json::Json& object, std::string_view key, engine::Vector2 defaultValue);

// One catalogue shared by every component, loaded on first use and again when the assets folder moves.
// Catalogues are read-only authored data; `Reset` drops the cache (tests that write their own assets).
template <class T>
class CatalogueCache {
 public:
  using Loader = std::function<std::shared_ptr<const T>()>;
  explicit CatalogueCache(Loader loader) : _loader(std::move(loader)) {}

  std::shared_ptr<const T> Get(const std::filesystem::path& assetsRoot) {
    if (!_value || assetsRoot != _root) {
      _root = assetsRoot;
      _value = _loader();
    }
    return _value;
  }
  void Set(std::shared_ptr<const T> value, const std::filesystem::path& assetsRoot) {
    _value = std::move(value);
    _root = assetsRoot;
  }
  void Reset() { _value.reset(); }

 private:
  Loader _loader;
  std::shared_ptr<const T> _value;
  std::filesystem::path _root;
};

}  // namespace tilvane::anim::detail
