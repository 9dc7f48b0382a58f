/*
 * Fills a type-indexed map with the configuration records listed in the optional container. Load
 * takes the record name from each reference, finds the matching typed loader and stores the
 * result, which GetConfigOfType later casts back. A new record type needs an entry in Loaders
 * before a file may name it.
 */
#include "server/ConfigsManager.h"

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "app/config/ConfigAssets.h"
#include "app/config/ConfigsContainer.h"
#include "app/config/AdNetworkConfig.h"
#include "app/config/DesignConfigs.h"
#include "app/config/TaskListContentsContainer.h"
#include "platform/di/Injector.h"

namespace tilvane::server {
namespace {

using Entry = std::pair<std::type_index, std::shared_ptr<const void>>;

// The key and the object come from the same T, which makes the cast from const void in
// GetConfigOfType valid. The shared pointer still destroys the object as a T.
template <class T>
Entry LoadEntry(std::string_view path) {
  return {std::type_index(typeid(T)), std::make_shared<const T>(app::ConfigAssets::Load<T>(path))};
}

// The record types a design configuration file may hold, by the record name its file carries.
const std::map<std::string, Entry (*)(std::string_view), std::less<>>& Loaders() {
  static const std::map<std::string, Entry (*)(std::string_view), std::less<>> loaders{
      {"AdNetworkConfig", &LoadEntry<app::AdNetworkConfig>},
      {"DesignConfigs", &LoadEntry<app::DesignConfigs>},
      {"TaskListContentsContainer", &LoadEntry<app::TaskListContentsContainer>},
  };
  return loaders;
}

}  // namespace

void ConfigsManager::Inject(di::Injector& in) { in.Optional(_configsContainer); }

void ConfigsManager::Initialize() {
  if (!_areAssetsLoaded) Load();
}

void ConfigsManager::Load() {
  // Set before the null check, so without a container lookups find only what AddConfig supplied.
  _areAssetsLoaded = true;
  if (_configsContainer == nullptr) return;
  for (const app::Config& config : _configsContainer->configs) {
    if (config.IsEmpty()) continue;
    // Both "config/DesignConfigs" and "config/DesignConfigs.json" give "DesignConfigs".
    const std::string record = std::filesystem::path(config.resourcesRef).stem().string();
    auto loader = Loaders().find(record);
    if (loader == Loaders().end()) {
      throw std::runtime_error("[ConfigsManager]: " + config.resourcesRef + ": no configuration record named \"" +
                               record + "\"");
    }
    // References name the record without its extension, as the asset loader does.
    std::string path = config.resourcesRef;
    if (!path.ends_with(".json")) path += ".json";
    Entry entry = loader->second(path);
    // insert leaves an existing key alone, so a record added by hand before loading also wins.
    _configFiles.insert(std::move(entry));  // the first file of a type wins
  }
}

}  // namespace tilvane::server
