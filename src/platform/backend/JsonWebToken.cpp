/*
 * Builds and checks three-part tokens with an HMAC-SHA256 signature over the encoded header and
 * claims. Sign and Verify both run the HMAC over the encoded text, so Verify never has to
 * reproduce the JSON's key order or spacing. Verify hands over to DecodeClaims only after the
 * signature matches, and DecodeClaims on its own proves nothing about who made the token. A wrong
 * shape, a wrong signature or claims that are not a JSON object end as nullopt.
 */
#include "platform/backend/JsonWebToken.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include "platform/crypto/Base64.h"
#include "platform/json/Json.h"
#include "platform/json/JsonUtility.h"

namespace tilvane::backend {
namespace {

std::string HmacSha256(std::string_view key, std::string_view data) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(data.data()),
       data.size(), digest, &length);
  return std::string(reinterpret_cast<const char*>(digest), length);
}

// Views into the token given to Split, valid only while that token's characters live.
struct Parts {
  std::string_view header, claims, signature;
};

// Takes exactly two dots: "a.b" and "a.b.c.d" give nullopt. Empty parts pass here and are left to
// the later steps.
std::optional<Parts> Split(std::string_view token) {
  const auto first = token.find('.');
  if (first == std::string_view::npos) return std::nullopt;
  const auto second = token.find('.', first + 1);
  if (second == std::string_view::npos || token.find('.', second + 1) != std::string_view::npos) return std::nullopt;
  return Parts{token.substr(0, first), token.substr(first + 1, second - first - 1), token.substr(second + 1)};
}

// Written into every signed token, but Verify does not read the algorithm back from it: it uses
// HMAC-SHA256 whatever the header says.
const char* const kHeader = R"({"alg":"HS256","typ":"JWT"})";

}  // namespace

std::string JsonWebToken::Base64UrlEncode(std::string_view bytes) {
  std::string text = crypto::Base64::Encode(bytes);
  while (!text.empty() && text.back() == '=') text.pop_back();
  // For example the bytes FB FF encode as "+/8=" and leave here as "-_8".
  for (char& c : text) {
    if (c == '+') c = '-';
    else if (c == '/') c = '_';
  }
  return text;
}

// Undoes Base64UrlEncode, so "-_8" becomes "+/8=" before decoding. The standard alphabet's own
// "+", "/" and "=" are refused, which keeps the two spellings from being mixed.
std::optional<std::string> JsonWebToken::Base64UrlDecode(std::string_view text) {
  std::string padded(text);
  for (char& c : padded) {
    if (c == '-') c = '+';
    else if (c == '_') c = '/';
    else if (c == '+' || c == '/' || c == '=') return std::nullopt;
  }
  while (padded.size() % 4 != 0) padded.push_back('=');
  auto bytes = crypto::Base64::Decode(padded);
  if (!bytes) return std::nullopt;
  return crypto::ToString(*bytes);
}

std::string JsonWebToken::Sign(const json::Json& claims, std::string_view key) {
  const std::string body = Base64UrlEncode(kHeader) + "." + Base64UrlEncode(json::Dump(claims));
  return body + "." + Base64UrlEncode(HmacSha256(key, body));
}

std::optional<json::Json> JsonWebToken::Verify(std::string_view token, std::string_view key) {
  const auto parts = Split(token);
  if (!parts) return std::nullopt;
  // The 1 is the dot between the two parts, so this is the token up to its second dot, exactly the
  // text Sign ran the HMAC over.
  const std::string body(token.substr(0, parts->header.size() + 1 + parts->claims.size()));
  // Compared in its encoded form: base64 leaves spare bits in the last character, so a decoded comparison
  // would take several spellings of one signature.
  const std::string expected = Base64UrlEncode(HmacSha256(key, body));
  // The sizes must agree first because CRYPTO_memcmp reads expected.size() characters from both
  // sides. Its running time does not depend on where the texts differ.
  if (parts->signature.size() != expected.size() ||
      CRYPTO_memcmp(parts->signature.data(), expected.data(), expected.size()) != 0)
    return std::nullopt;
  return DecodeClaims(token);
}

std::optional<json::Json> JsonWebToken::DecodeClaims(std::string_view token) {
  const auto parts = Split(token);
  if (!parts) return std::nullopt;
  const auto text = Base64UrlDecode(parts->claims);
  if (!text) return std::nullopt;
  auto claims = json::Parse(*text);
  if (!claims || !claims->is_object()) return std::nullopt;
  return claims;
}

}  // namespace tilvane::backend
