#include "ui/settings/GiftCode.h"

#include <stdexcept>

#include "platform/json/Json.h"
#include "platform/json/JsonFields.h"
#include "platform/json/JsonUtility.h"

namespace tilvane::ui {
namespace {

class GiftCodeReplyError : public std::runtime_error {
 public:
  GiftCodeReplyError(const std::string& source, const std::string& field, const std::string& problem)
      : std::runtime_error(source + ": " + field + ": " + problem) {}
};

}  // namespace

std::string ToWireText(const GiftCodePayload& payload) {
  return json::Dump(json::Json{{"giftCode", payload.giftCode}}, json::DumpStyle::Compact);
}

std::optional<GiftCode> ReadGiftCodeResponse(std::string_view reply) {
  try {
    json::FieldReader<GiftCodeReplyError> reader("claim gift code reply");
    const json::Json document = reader.Parse(reply);
    if (!document.is_object()) return std::nullopt;
    const auto config = document.find("rewardsConfig");
    if (config == document.end() || !config->is_object()) return std::nullopt;
    NakamaGiftCodeResponse response;
    reader.ReadRoot(document, response);
    return response.rewardsConfig;
  } catch (const std::exception&) {
    return std::nullopt;  // the reply's text is not logged: it may carry the code
  }
}

}  // namespace tilvane::ui
