/*
 * Carries out the generator's state changes and the float draws. Seed fills the state and marks it
 * as used up, so the next draw runs Twist, which renews the words in place and rewinds the index.
 * Redraw settles integer draws whose low half may be biased, and Random forwards to one shared
 * generator.
 */
#include "platform/core/Random.h"

namespace tilvane::core {

void RandomGenerator::Seed(std::uint64_t seed) {
  _state[0] = seed;
  for (std::size_t i = 1; i < StateSize; ++i) {
    const std::uint64_t previous = _state[i - 1];
    _state[i] = 6364136223846793005ull * (previous ^ (previous >> 62)) + i;
  }
  _index = StateSize;
}

void RandomGenerator::Twist() {
  constexpr std::size_t Shift = 156;
  constexpr std::uint64_t Upper = ~std::uint64_t{0} << 31;
  constexpr std::uint64_t Lower = ~Upper;
  constexpr std::uint64_t Matrix = 0xB5026F5AA96619E9ull;
  auto mix = [&](std::size_t k, std::size_t next, std::size_t far) {
    const std::uint64_t y = (_state[k] & Upper) | (_state[next] & Lower);
    _state[k] = _state[far] ^ (y >> 1) ^ ((y & 1) ? Matrix : 0);
  };
  std::size_t k = 0;
  for (; k < StateSize - Shift; ++k) mix(k, k + 1, k + Shift);
  // From word 156 on, the far word is k - 156, already renewed in this pass, so the words must be
  // handled in ascending order.
  for (; k < StateSize - 1; ++k) mix(k, k + 1, k + Shift - StateSize);
  mix(StateSize - 1, 0, Shift - 1);
  _index = 0;
}

unsigned __int128 RandomGenerator::Redraw(unsigned __int128 product, std::uint64_t span) {
  // Unsigned wrap makes this 2^64 mod span: for a span of 6 it is 4, so low halves 0 to 3 are
  // redrawn.
  const std::uint64_t threshold = (0 - span) % span;
  while (static_cast<std::uint64_t>(product) < threshold) product = static_cast<unsigned __int128>(NextU64()) * span;
  return product;
}

float RandomGenerator::Range(float min, float max) {
  // Nothing is drawn here, so an empty range leaves the sequence where it was.
  if (max <= min) return min;
  // Inclusive max: draw on [0, 1] with the end point reachable.
  const double unit = static_cast<double>(NextU64() >> 11) / static_cast<double>((1ull << 53) - 1);
  return static_cast<float>(min + (max - min) * unit);
}

float RandomGenerator::Value() { return Range(0.0f, 1.0f); }

RandomGenerator& Random::Shared() {
  static RandomGenerator shared;
  return shared;
}

int Random::Range(int min, int max) { return Shared().Range(min, max); }
float Random::Range(float min, float max) { return Shared().Range(min, max); }
float Random::Value() { return Shared().Value(); }
void Random::InitState(std::uint64_t seed) { Shared().Seed(seed); }

}  // namespace tilvane::core
