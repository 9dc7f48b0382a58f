// The reply of the IP-geolocation lookup.
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace tilvane::app {

struct IPInfo {
  std::string status;  // "success" when the lookup worked
  std::optional<std::string> countryCode;

  // The reply body read defensively: nothing when it is not a JSON object or its status is not "success".
  static std::optional<IPInfo> Parse(std::string_view body);
};

}  // namespace tilvane::app
