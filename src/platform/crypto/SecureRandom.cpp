#include "platform/crypto/SecureRandom.h"

#include <openssl/err.h>
#include <openssl/rand.h>

#include <climits>
#include <stdexcept>

namespace tilvane::crypto {

void SecureRandom::Fill(std::span<std::uint8_t> out) {
  std::size_t done = 0;
  while (done < out.size()) {
    const std::size_t chunk = std::min<std::size_t>(out.size() - done, INT_MAX);
    if (RAND_bytes(out.data() + done, static_cast<int>(chunk)) != 1) {
      const unsigned long code = ERR_get_error();
      ERR_clear_error();
      char text[256] = "no detail from OpenSSL";
      if (code != 0) ERR_error_string_n(code, text, sizeof text);
      throw std::runtime_error(std::string("The secure random generator failed: ") + text);
    }
    done += chunk;
  }
}

Bytes SecureRandom::RandomBytes(std::size_t count) {
  Bytes out(count);
  Fill(out);
  return out;
}

int SecureRandom::Range(int min, int max) {
  if (max <= min) return min;
  const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
  // Draws at or above the last whole multiple of the span are redrawn so every value is equally likely.
  const std::uint64_t limit = (std::uint64_t{1} << 32) / span * span;
  for (;;) {
    std::uint32_t draw = 0;
    Fill({reinterpret_cast<std::uint8_t*>(&draw), sizeof draw});
    if (draw < limit) return static_cast<int>(min + static_cast<std::int64_t>(draw % span));
  }
}

}  // namespace tilvane::crypto
