#include "app/services/IPInfo.h"

#include <nlohmann/json.hpp>

namespace tilvane::app {

std::optional<IPInfo> IPInfo::Parse(std::string_view body) {
  const nlohmann::json reply = nlohmann::json::parse(body, nullptr, /*allow_exceptions=*/false);
  if (!reply.is_object()) return std::nullopt;
  IPInfo info;
  if (const auto status = reply.find("status"); status != reply.end() && status->is_string()) {
    info.status = status->get<std::string>();
  }
  if (info.status != "success") return std::nullopt;
  if (const auto code = reply.find("countryCode"); code != reply.end() && code->is_string()) {
    info.countryCode = code->get<std::string>();
  }
  return info;
}

}  // namespace tilvane::app
