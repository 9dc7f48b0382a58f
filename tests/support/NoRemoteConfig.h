// A remote configuration source that is never reached: its update fails and it has no version, hash or
// document, so the hybrid configurations stay as shipped.
#pragma once
#include <optional>
#include <string>

#include "platform/async/Task.h"
#include "server/RemoteConfigProvider.h"

namespace tilvane::testing {

class NoRemoteConfig final : public server::RemoteConfigProvider {
 public:
  async::Task<bool> UpdateConfigData() override { co_return false; }
  std::optional<int> GetVersion() const override { return std::nullopt; }
  std::optional<std::string> GetConfigHash(const std::string&, int) const override { return std::nullopt; }
  async::Task<std::optional<std::string>> GetConfigJson(std::string, int) override { co_return std::nullopt; }
};

}  // namespace tilvane::testing
