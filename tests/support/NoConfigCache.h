// A configuration cache that holds nothing and keeps nothing: every hybrid configuration reads from its
// shipped asset.
#pragma once
#include <optional>
#include <string>

#include "server/ConfigCacheProvider.h"

namespace tilvane::testing {

class NoConfigCache final : public server::ConfigCacheProvider {
 public:
  void ClearCache(IdPredicate) override {}
  int GetVersion() override { return 1; }
  void SetVersion(int) override {}
  std::optional<std::string> GetConfigHash(const std::string&) override { return std::nullopt; }
  std::optional<int> GetConfigVersion(const std::string&) override { return std::nullopt; }
  std::optional<std::string> GetConfigJson(const std::string&) override { return std::nullopt; }
  void SetConfig(const std::string&, const std::string&, const std::string&, int) override {}
  void RemoveConfig(const std::string&) override {}
};

}  // namespace tilvane::testing
