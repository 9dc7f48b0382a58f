// The registry of the design configuration assets that come with the build, one asset per record type.
//
// The container's asset list names each asset by resource path; the file's name is its record type
// (or its "$type", when it says one). The first asset of a type wins. Loading happens at Initialize or
// at the first request, whichever comes first; a file that is missing, not JSON, of an unknown type or
// not readable as its type is an error naming it.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>

#include "platform/di/Lifecycle.h"

namespace tilvane::app {
struct ConfigsContainer;
}
namespace tilvane::di {
class Injector;
}

namespace tilvane::server {

class ConfigsManager : public di::IInitializable {
 public:
  void Inject(di::Injector& in);
  void Initialize() override;

  // Throws std::runtime_error "Given type not found in the configs dictionary" for a type not registered.
  template <class T>
  T& GetConfigOfType() {
    LoadIfNeeded();
    const auto found = _configFiles.find(std::type_index(typeid(T)));
    if (found == _configFiles.end()) throw std::runtime_error("Given type not found in the configs dictionary");
    return *static_cast<T*>(found->second.get());
  }

  // For tools and tests without an asset list: an asset added by hand (the first of a type wins).
  template <class T>
  void AddConfig(T config) {
    _configFiles.emplace(std::type_index(typeid(T)), std::make_shared<T>(std::move(config)));
  }

  // Reads one asset file by resource path into the registry.
  void LoadAsset(std::string_view resourcePath);

 private:
  void LoadIfNeeded();

  const app::ConfigsContainer* _configsContainer = nullptr;
  std::map<std::type_index, std::shared_ptr<void>> _configFiles;
  bool _areAssetsLoaded = false;
};

}  // namespace tilvane::server
