/*
 * Reads a text color two hex digits at a time into channels from 0 to 1.
 */
#include "platform/engine/Math.h"

#include <cstring>

namespace tilvane::engine {
namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

Color Color::FromHex(const char* hex) {
  if (!hex || hex[0] != '#') return White();
  const std::size_t n = std::strlen(hex + 1);
  if (n != 6 && n != 8) return White();
  // Alpha starts at 1, so the six-digit form comes out opaque.
  float channels[4] = {1, 1, 1, 1};
  for (std::size_t i = 0; i < n / 2; ++i) {
    int hi = HexDigit(hex[1 + i * 2]);
    int lo = HexDigit(hex[2 + i * 2]);
    if (hi < 0 || lo < 0) return White();
    // "80" gives 8 * 16 + 0 = 128, and 128 / 255 is about 0.502.
    channels[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
  }
  return {channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace tilvane::engine
