/*
 * Draws 16 secure random bytes, overwrites the version and variant bits and prints the rest
 * unchanged as hexadecimal; a generator failure throws before any text is made.
 */
#include "platform/crypto/Uuid.h"

#include "platform/crypto/SecureRandom.h"

namespace tilvane::crypto {

std::string Uuid::NewUuid() {
  auto bytes = SecureRandom::RandomBytes(16);
  bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0f) | 0x40);  // version 4
  bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3f) | 0x80);  // RFC 4122 variant
  static const char* digits = "0123456789abcdef";
  std::string text;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    // Hyphens before these bytes give the 8-4-4-4-12 digit grouping.
    if (i == 4 || i == 6 || i == 8 || i == 10) text.push_back('-');
    text.push_back(digits[bytes[i] >> 4]);
    text.push_back(digits[bytes[i] & 15]);
  }
  return text;
}

}  // namespace tilvane::crypto
