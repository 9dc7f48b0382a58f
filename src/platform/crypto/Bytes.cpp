/*
 * Writes each byte as two digits, high half first, so 0x0A gives "0a" with its leading zero.
 */
#include "platform/crypto/Bytes.h"

namespace tilvane::crypto {

std::string ToHex(ByteView bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  out.reserve(bytes.size() * 2);
  for (std::uint8_t b : bytes) {
    out.push_back(kDigits[b >> 4]);
    out.push_back(kDigits[b & 15]);
  }
  return out;
}

}  // namespace tilvane::crypto
