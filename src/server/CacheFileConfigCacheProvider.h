// Application-wide object of the server connection, accounts and remote configuration.
// Its behaviour arrives with its feature: until then it keeps nothing, so every run starts from the assets.
#pragma once
#include "server/ConfigCacheProvider.h"

namespace tilvane::server {

class CacheFileConfigCacheProvider : public ConfigCacheProvider {
 public:
  void ClearCache(IdPredicate) override {}
  int GetVersion() override { return _version; }
  void SetVersion(int version) override { _version = version; }
  std::optional<std::string> GetConfigHash(const std::string&) override { return std::nullopt; }
  std::optional<int> GetConfigVersion(const std::string&) override { return std::nullopt; }
  std::optional<std::string> GetConfigJson(const std::string&) override { return std::nullopt; }
  void SetConfig(const std::string&, const std::string&, const std::string&, int) override {}
  void RemoveConfig(const std::string&) override {}

 private:
  int _version = 0;
};

}  // namespace tilvane::server
