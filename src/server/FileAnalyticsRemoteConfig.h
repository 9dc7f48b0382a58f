// The analytics remote configuration of this build: "analytics-remote-config.json" in the data folder, read
// once when first asked (ready at once; an absent file is an empty configuration).
#pragma once
#include <optional>
#include <string>

#include "server/IAnalyticsRemoteConfig.h"

namespace tilvane::server {

class FileAnalyticsRemoteConfig final : public IAnalyticsRemoteConfig {
 public:
  static constexpr const char* FileName = "analytics-remote-config.json";

  bool IsReady() const override { return true; }
  std::string GetRemoteConfigsContentAsJson() const override;

 private:
  mutable std::optional<std::string> _text;
};

}  // namespace tilvane::server
