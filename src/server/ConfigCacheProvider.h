// Where the hybrid configuration keeps fetched documents between runs: one entry per config id with the
// document, its hash and the asset version it was fetched for, and the configuration generation of the
// whole cache. Main thread only.
#pragma once
#include <functional>
#include <optional>
#include <string>

namespace tilvane::server {

class ConfigCacheProvider {
 public:
  using IdPredicate = std::function<bool(const std::string& configId)>;

  virtual ~ConfigCacheProvider() = default;

  // Without a predicate every entry goes; with one, the entries whose id it holds for.
  virtual void ClearCache(IdPredicate predicate = {}) = 0;
  virtual int GetVersion() = 0;
  virtual void SetVersion(int version) = 0;
  virtual std::optional<std::string> GetConfigHash(const std::string& configId) = 0;
  virtual std::optional<int> GetConfigVersion(const std::string& configId) = 0;
  virtual std::optional<std::string> GetConfigJson(const std::string& configId) = 0;
  virtual void SetConfig(const std::string& configId, const std::string& json, const std::string& hash, int version) = 0;
  virtual void RemoveConfig(const std::string& configId) = 0;
};

}  // namespace tilvane::server
