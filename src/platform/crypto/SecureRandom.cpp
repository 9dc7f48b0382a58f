#include "platform/crypto/SecureRandom.h"

#include <openssl/err.h>
#include <openssl/rand.h>
#include <pthread.h>

#include <array>
#include <atomic>
#include <climits>
#include <stdexcept>

namespace tilvane::crypto {
namespace {

// Range's draws come from a small store of the generator's bytes, filled a block at a time: a draw is then a read,
// not a call into the generator, which takes its locks on every call. A used draw is wiped from the store. A
// process made by fork starts from an empty store, so a parent and its child never hand out the same draws.
constexpr std::size_t kStoredDraws = 32;
std::atomic<std::uint64_t> forks{0};

struct DrawStore {
  std::array<std::uint32_t, kStoredDraws> draws{};
  std::size_t next = kStoredDraws;
  std::uint64_t forksSeen = 0;
};

std::uint32_t NextDraw() {
  static const bool forksWatched =
      pthread_atfork(nullptr, nullptr, [] { forks.fetch_add(1, std::memory_order_relaxed); }) == 0;
  std::uint32_t draw = 0;
  if (!forksWatched) {
    SecureRandom::Fill({reinterpret_cast<std::uint8_t*>(&draw), sizeof draw});
    return draw;
  }
  thread_local DrawStore store;
  const std::uint64_t seen = forks.load(std::memory_order_relaxed);
  if (store.forksSeen != seen) {
    store.draws.fill(0);
    store.next = kStoredDraws;
    store.forksSeen = seen;
  }
  if (store.next == kStoredDraws) {
    SecureRandom::Fill({reinterpret_cast<std::uint8_t*>(store.draws.data()), sizeof store.draws});
    store.next = 0;
  }
  draw = store.draws[store.next];
  store.draws[store.next++] = 0;
  return draw;
}

}  // namespace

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
    const std::uint32_t draw = NextDraw();
    if (draw < limit) return static_cast<int>(min + static_cast<std::int64_t>(draw % span));
  }
}

}  // namespace tilvane::crypto
