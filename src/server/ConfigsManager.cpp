#include "server/ConfigsManager.h"

#include "app/config/AdNetworkConfig.h"
#include "app/config/ConfigAssets.h"
#include "app/config/ConfigsContainer.h"
#include "app/config/DesignConfigs.h"
#include "app/config/TaskListContentsContainer.h"
#include "platform/di/Injector.h"
#include "platform/engine/Resources.h"
#include "platform/json/Json.h"
#include "platform/json/JsonUtility.h"

namespace tilvane::server {
namespace {

using Made = std::pair<std::type_index, std::shared_ptr<void>>;
using Loader = std::function<Made(std::string_view text, std::string_view path)>;

template <class T>
Loader RecordLoader() {
  return [](std::string_view text, std::string_view path) -> Made {
    return Made{std::type_index(typeid(T)), std::make_shared<T>(app::ConfigAssets::Parse<T>(text, path))};
  };
}

// The record types a design asset may be; an asset is named for its type.
const std::map<std::string, Loader, std::less<>>& Loaders() {
  static const std::map<std::string, Loader, std::less<>> loaders = {
      {"DesignConfigs", RecordLoader<app::DesignConfigs>()},
      {"AdNetworkConfig", RecordLoader<app::AdNetworkConfig>()},
      {"TaskListContentsContainer", RecordLoader<app::TaskListContentsContainer>()},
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
  // "$type" when the file says it, else the file's name.
  std::string type = json::GetString(*document, "$type");
  if (type.empty()) type = std::string(resourcePath.substr(resourcePath.find_last_of("/\\") + 1));
  if (type.size() > 5 && type.ends_with(".json")) type.resize(type.size() - 5);
  const auto loader = Loaders().find(type);
  if (loader == Loaders().end()) throw AssetError(resourcePath, "\"" + type + "\" is not a design asset type");
  auto made = loader->second(*text, resourcePath);
  _configFiles.emplace(std::move(made));
}

}  // namespace tilvane::server
