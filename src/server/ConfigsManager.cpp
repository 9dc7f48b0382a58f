#include "server/ConfigsManager.h"

#include "app/config/ConfigsContainer.h"
#include "app/config/DesignConfigs.h"
#include "platform/di/Injector.h"
#include "platform/engine/Resources.h"
#include "platform/json/Json.h"
#include "platform/json/JsonUtility.h"
#include "storage/RecordJson.h"

namespace tilvane::server {
namespace {

using Made = std::pair<std::type_index, std::shared_ptr<void>>;
using Loader = std::function<std::optional<Made>(std::string_view text)>;

template <class T>
Loader RecordLoader() {
  return [](std::string_view text) -> std::optional<Made> {
    auto record = storage::FromJsonText<T>(text);
    if (!record) return std::nullopt;
    return Made{std::type_index(typeid(T)), std::make_shared<T>(std::move(*record))};
  };
}

// The record types a design asset may declare.
const std::map<std::string, Loader, std::less<>>& Loaders() {
  static const std::map<std::string, Loader, std::less<>> loaders = {
      {"DesignConfigs", RecordLoader<app::DesignConfigs>()},
  };
  return loaders;
}

std::runtime_error AssetError(std::string_view path, const std::string& what) {
  return std::runtime_error("[ConfigsManager]: " + std::string(path) + ": " + what);
}

}  // namespace

void ConfigsManager::Inject(di::Injector& in) { in.Optional(_configsContainer); }

void ConfigsManager::Initialize() { LoadIfNeeded(); }

void ConfigsManager::LoadIfNeeded() {
  if (_areAssetsLoaded) return;
  _areAssetsLoaded = true;
  if (!_configsContainer) return;
  for (const app::Config& config : _configsContainer->configs)
    if (!config.IsEmpty()) LoadAsset(config.resourcesRef);
}

void ConfigsManager::LoadAsset(std::string_view resourcePath) {
  const auto text = engine::Resources::LoadText(resourcePath);
  if (!text) throw AssetError(resourcePath, "the file is missing");
  const auto document = json::Parse(*text);
  if (!document || !document->is_object()) throw AssetError(resourcePath, "not a JSON object");
  const std::string type = json::GetString(*document, "$type");
  const auto loader = Loaders().find(type);
  if (loader == Loaders().end()) throw AssetError(resourcePath, "\"$type\" \"" + type + "\" is not a design asset type");
  auto made = loader->second(*text);
  if (!made) throw AssetError(resourcePath, "cannot be read as " + type);
  _configFiles.emplace(std::move(*made));
}

}  // namespace tilvane::server
