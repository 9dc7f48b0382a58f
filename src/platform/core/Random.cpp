#include "platform/core/Random.h"

namespace tilvane::core {

RandomGenerator::RandomGenerator(std::uint64_t seed) : _engine(seed) {}

void RandomGenerator::Seed(std::uint64_t seed) { _engine.seed(seed); }

// Maps the engine's 64-bit draws onto [min, max) by multiplying into 128 bits and keeping the high half,
// redrawing only when the low half falls in the biased sliver. This is the mapping the standard library's
// uniform_int_distribution<int> uses for a full 64-bit engine, so the numbers and the number of draws stay
// the same; done here it costs no distribution set-up and no generic range checks per call.
int RandomGenerator::Range(int min, int max) {
  if (max <= min) return min;
  const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
  unsigned __int128 product = static_cast<unsigned __int128>(_engine()) * span;
  auto low = static_cast<std::uint64_t>(product);
  if (low < span) {
    const std::uint64_t threshold = (0 - span) % span;
    while (low < threshold) {
      product = static_cast<unsigned __int128>(_engine()) * span;
      low = static_cast<std::uint64_t>(product);
    }
  }
  return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(product >> 64));
}

float RandomGenerator::Range(float min, float max) {
  if (max <= min) return min;
  // Inclusive max: draw on [0, 1] with the end point reachable.
  const double unit = static_cast<double>(_engine() >> 11) / static_cast<double>((1ull << 53) - 1);
  return static_cast<float>(min + (max - min) * unit);
}

float RandomGenerator::Value() { return Range(0.0f, 1.0f); }

std::uint64_t RandomGenerator::NextU64() { return _engine(); }

RandomGenerator& Random::Shared() {
  static RandomGenerator shared;
  return shared;
}

int Random::Range(int min, int max) { return Shared().Range(min, max); }
float Random::Range(float min, float max) { return Shared().Range(min, max); }
float Random::Value() { return Shared().Value(); }
void Random::InitState(std::uint64_t seed) { Shared().Seed(seed); }

}  // namespace tilvane::core
