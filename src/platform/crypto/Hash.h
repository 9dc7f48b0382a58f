// Message digests: MD5 (check values of stored data) and SHA-256 (ids and tokens).
#pragma once
#include <string>
#include <string_view>

#include "platform/crypto/Bytes.h"

namespace tilvane::crypto {

class Hash {
 public:
  // Raw digests: 16 bytes for MD5, 32 for SHA-256.
  static Bytes Md5(ByteView data);
  static Bytes Sha256(ByteView data);
  // The same digests as lower-case hexadecimal: 32 and 64 characters.
  static std::string Md5Hex(ByteView data) { return ToHex(Md5(data)); }
  static std::string Sha256Hex(ByteView data) { return ToHex(Sha256(data)); }
  // Over the bytes of a text.
  static Bytes Md5(std::string_view text) { return Md5(AsBytes(text)); }
  static Bytes Sha256(std::string_view text) { return Sha256(AsBytes(text)); }
  static std::string Md5Hex(std::string_view text) { return Md5Hex(AsBytes(text)); }
  static std::string Sha256Hex(std::string_view text) { return Sha256Hex(AsBytes(text)); }
};

}  // namespace tilvane::crypto
