// Random values for keys and tokens, from the operating system's generator through OpenSSL. Not for game
// play, which uses the engine's seedable Random.
#pragma once
#include <cstdint>
#include <span>

#include "platform/crypto/Bytes.h"

namespace tilvane::crypto {

class SecureRandom {
 public:
  // Throw std::runtime_error when the generator fails: weak randomness must never pass unnoticed.
  static void Fill(std::span<std::uint8_t> out);
  static Bytes RandomBytes(std::size_t count);
  // Uniform in [min, max), without modulo bias; when max <= min, min is returned (as the engine's Random).
  static int Range(int min, int max);
};

}  // namespace tilvane::crypto
