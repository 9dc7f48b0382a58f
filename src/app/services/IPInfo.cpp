/*
 * Reads a geolocation reply into an IPInfo, checking each field's type before taking its value.
 */
#include "app/services/IPInfo.h"

#include "platform/json/Json.h"
#include "platform/json/JsonUtility.h"

namespace tilvane::app {

std::optional<IPInfo> IPInfo::Parse(std::string_view body) {
  const auto parsed = json::Parse(body);
  if (!parsed || !parsed->is_object()) return std::nullopt;
  const json::Json& reply = *parsed;
  IPInfo info;
  if (const auto status = reply.find("status"); status != reply.end() && status->is_string()) {
    info.status = status->get<std::string>();
  }
  // A missing or non-string status is still empty here and is refused like a reported failure.
  if (info.status != "success") return std::nullopt;
  // Without a string countryCode the result is still returned, with that field unset.
  if (const auto code = reply.find("countryCode"); code != reply.end() && code->is_string()) {
    info.countryCode = code->get<std::string>();
  }
  return info;
}

}  // namespace tilvane::app
