/*
 * Turns resource paths into live objects through registered builders, and into files under an
 * assets root. The template calls are static but work on the current Engine's Resources, so an
 * Engine must be current before they are used; the file calls need none. Both halves put paths
 * through the same normal form, so one spelling of the separators finds what another registered.
 */
#include "platform/engine/Resources.h"

#include <unistd.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "tilvane/AssetsDir.h"

namespace tilvane::engine {
namespace {

// The function-local static is built on first use, so the override can be set during static
// initialisation elsewhere.
std::optional<std::filesystem::path>& AssetsOverride() {
  static std::optional<std::filesystem::path> root;
  return root;
}

std::filesystem::path ExecutableDir() {
  std::error_code ec;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  // An unreadable link gives an empty path, which ends the search in AssetsRoot before it starts.
  return ec ? std::filesystem::path{} : exe.parent_path();
}

bool IsSafeRelative(const std::string& path) {
  if (path.empty() || path.front() == '/') return false;
  std::stringstream parts(path);
  std::string part;
  // Compares whole parts, so "a/../b" is refused while "a..b/c" passes.
  while (std::getline(parts, part, '/'))
    if (part == "..") return false;
  return true;
}

}  // namespace

Resources::Resources(Engine& engine) : _engine(engine) {}

namespace {

// Written as it is kept: no separator to turn, to double, to lead or to trail.
bool IsKeptForm(std::string_view path) {
  return !path.empty() && path.front() != '/' && path.back() != '/' && path.find('\\') == std::string_view::npos &&
         path.find("//") == std::string_view::npos;
}

// The template registered at the path, however it is written; none when there is none. A path in its kept form
// is looked up as it stands, without a copy.
template <class Templates>
const typename Templates::mapped_type* FindTemplate(const Templates& templates, std::string_view path) {
  // The map compares with std::less<>, so a string_view can be looked up without making a string.
  const auto it = IsKeptForm(path) ? templates.find(path) : templates.find(Resources::NormalizePath(path));
  return it == templates.end() ? nullptr : &it->second;
}

}  // namespace

std::string Resources::NormalizePath(std::string_view path) {
  // A path written as it is kept is taken whole, without a walk that builds it again.
  if (IsKeptForm(path)) return std::string(path);
  // Otherwise written in place: the kept form is never longer.
  std::string out(path.size(), '\0');
  char* const begin = out.data();
  char* end = begin;
  // "\A\\B/" becomes "A/B": the leading separator is skipped because nothing is written yet, the
  // doubled one because the last kept character is '/', and the trailing one is trimmed after the
  // loop. A path of separators alone becomes empty.
  for (char c : path) {
    if (c == '\\') c = '/';
    if (c == '/' && (end == begin || end[-1] == '/')) continue;  // no leading or doubled separators
    *end++ = c;
  }
  while (end != begin && end[-1] == '/') --end;
  out.resize(static_cast<std::size_t>(end - begin));
  return out;
}

void Resources::RegisterTemplate(std::string_view path, Builder builder, std::string name) {
  std::string key = NormalizePath(path);
  // The key "UI/Popup" gives "Popup"; a key without a separator is taken whole.
  if (name.empty()) name = key.substr(key.rfind('/') == std::string::npos ? 0 : key.rfind('/') + 1);
  // Registering a path again replaces its earlier template.
  Engine::Current().GetResources()._templates[key] = Template{std::move(name), std::move(builder)};
}

bool Resources::HasTemplate(std::string_view path) {
  auto& templates = Engine::Current().GetResources()._templates;
  return FindTemplate(templates, path) != nullptr;
}

GameObject& Resources::Make(const Template& t, Transform* parent) {
  // Stays open until the return, so it spans both the creation of the root and everything the
  // builder adds.
  Engine::ActivationBatch batch(_engine);
  GameObject& root = _engine.CreateGameObject(t.name + "(Clone)", parent);
  t.builder(root);
  return root;
}

GameObject& Resources::Instantiate(std::string_view path, Transform* parent) {
  auto& self = Engine::Current().GetResources();
  // Map nodes stay in place, so this pointer holds even if the builder registers templates at
  // other paths.
  const Template* found = FindTemplate(self._templates, path);
  if (!found)
    throw std::runtime_error("No template is registered at resource path \"" + NormalizePath(path) + "\"");
  return self.Make(*found, parent);
}

GameObject* Resources::TryInstantiate(std::string_view path, Transform* parent) {
  auto& self = Engine::Current().GetResources();
  const Template* found = FindTemplate(self._templates, path);
  if (!found) {
    core::Log::Error("[Resources]: no template is registered at resource path \"" + NormalizePath(path) + "\"");
    return nullptr;
  }
  return &self.Make(*found, parent);
}

void Resources::SetAssetsRoot(std::filesystem::path root) { AssetsOverride() = std::move(root); }

std::filesystem::path Resources::AssetsRoot() {
  if (AssetsOverride()) return *AssetsOverride();
  // A variable set to nothing counts as unset.
  if (const char* env = std::getenv("TILVANE_ASSETS_DIR"); env && *env) return env;
  // For /opt/game/bin/app this tries "assets" in /opt/game/bin, /opt/game and /opt, and stops
  // before the root folder itself.
  for (auto dir = ExecutableDir(); !dir.empty() && dir != dir.root_path(); dir = dir.parent_path()) {
    std::error_code ec;
    if (std::filesystem::is_directory(dir / "assets", ec)) return dir / "assets";
  }
  return TILVANE_DEFAULT_ASSETS_DIR;
}

std::optional<std::filesystem::path> Resources::Locate(std::string_view path) {
  const std::string key = NormalizePath(path);
  if (!IsSafeRelative(key)) {
    core::Log::Error("[Resources]: refused resource path \"" + key + "\": it leaves the assets folder");
    return std::nullopt;
  }
  const auto root = AssetsRoot();
  // The path as written wins over the added extensions: "Levels/1" is tried first, then
  // "Levels/1.json" and "Levels/1.txt". A folder of that name is passed over, since only regular
  // files count.
  for (const char* ext : {"", ".json", ".txt"}) {
    std::error_code ec;
    auto candidate = root / (key + ext);
    if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
  }
  return std::nullopt;
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
  auto file = Locate(path);
  if (!file) return std::nullopt;
  // Binary mode keeps the file's bytes as they are, line endings included.
  std::ifstream in(*file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  // An empty file gives an empty string; null is kept for a file that is refused, not found or
  // cannot be opened.
  return text.str();
}

}  // namespace tilvane::engine
