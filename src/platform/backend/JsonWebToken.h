// Compact signed tokens (header.claims.signature, HMAC-SHA256), the form of the backend's session tokens
// and of the test identity's Google id tokens. Claims are a JSON object.
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "platform/json/JsonFwd.h"

namespace tilvane::backend {

class JsonWebToken {
 public:
  static std::string Sign(const json::Json& claims, std::string_view key);
  // The claims when the signature is right and the text is well formed; expiry is the caller's check.
  static std::optional<json::Json> Verify(std::string_view token, std::string_view key);
  // The claims without checking the signature: for a client reading its own session token.
  static std::optional<json::Json> DecodeClaims(std::string_view token);

  static std::string Base64UrlEncode(std::string_view bytes);
  static std::optional<std::string> Base64UrlDecode(std::string_view text);
};

}  // namespace tilvane::backend
