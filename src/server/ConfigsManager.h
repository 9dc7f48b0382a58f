// The registry of the design configuration records that come with the build, looked up by type. The
// records are the ones ConfigsContainer.configs lists, each a file named for its record type; the first
// file of a type wins. They are loaded by Initialize, or by the first lookup if that comes earlier.
//
//   const app::DesignConfigs& design = configsManager.GetConfigOfType<app::DesignConfigs>();
//
// A lookup of a type that no listed file holds throws std::out_of_range with the message
// "Given type not found in the configs dictionary"; a listed file that is broken, or names a record type
// the registry does not know, throws a clear error naming the file.
#pragma once
#include <map>
#include <memory>
#include <stdexcept>
#include <typeindex>
#include <utility>

#include "platform/di/Lifecycle.h"

namespace tilvane::di {
class Injector;
}
namespace tilvane::app {
struct ConfigsContainer;
}

namespace tilvane::server {

class ConfigsManager : public di::IInitializable {
 public:
  static constexpr const char* TypeNotFoundMessage = "Given type not found in the configs dictionary";

  void Inject(di::Injector& in);
  void Initialize() override;

  template <class T>
  const T& GetConfigOfType() {
    if (!_areAssetsLoaded) Load();
    auto it = _configFiles.find(std::type_index(typeid(T)));
    if (it == _configFiles.end()) throw std::out_of_range(TypeNotFoundMessage);
    return *static_cast<const T*>(it->second.get());
  }

  // For tools and tests without a record list: a record added by hand (the first of a type wins).
  template <class T>
  void AddConfig(T config) {
    _configFiles.emplace(std::type_index(typeid(T)), std::make_shared<const T>(std::move(config)));
  }

 private:
  void Load();

  app::ConfigsContainer* _configsContainer = nullptr;
  std::map<std::type_index, std::shared_ptr<const void>> _configFiles;
  bool _areAssetsLoaded = false;
};

}  // namespace tilvane::server
