// Application-wide object of the server connection, accounts and remote configuration.
// Its behaviour arrives with its feature: until then it reads no index, so no remote document applies.
#pragma once
#include "server/RemoteConfigProvider.h"

namespace tilvane::server {

class NakamaRemoteConfigProvider : public RemoteConfigProvider {
 public:
  async::Task<bool> UpdateConfigData() override { co_return false; }
  std::optional<int> GetVersion() const override { return std::nullopt; }
  std::optional<std::string> GetConfigHash(const std::string&, int) const override { return std::nullopt; }
  async::Task<std::optional<std::string>> GetConfigJson(std::string, int) override { co_return std::nullopt; }
};

}  // namespace tilvane::server
