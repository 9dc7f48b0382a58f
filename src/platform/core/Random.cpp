#include "platform/core/Random.h"

namespace tilvane::core {

RandomGenerator::RandomGenerator(std::uint64_t seed) : _engine(seed) {}

void RandomGenerator::Seed(std::uint64_t seed) { _engine.seed(seed); }

int RandomGenerator::Range(int min, int max) {
  if (max <= min) return min;
  std::uniform_int_distribution<int> dist(min, max - 1);
  return dist(_engine);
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
