// Random numbers. `Random` is the engine's shared generator; `RandomGenerator` is for code that keeps its own.
#pragma once
#include <cstdint>
#include <random>

namespace tilvane::core {

class RandomGenerator {
 public:
  explicit RandomGenerator(std::uint64_t seed = 0x7114E5EEDull);
  void Seed(std::uint64_t seed);
  // Integers: max exclusive; when max <= min, min is returned.
  int Range(int min, int max);
  // Floats: max inclusive.
  float Range(float min, float max);
  // Uniform in [0, 1].
  float Value();
  std::uint64_t NextU64();

 private:
  std::mt19937_64 _engine;
};

class Random {
 public:
  static int Range(int min, int max);
  static float Range(float min, float max);
  static float Value();
  static void InitState(std::uint64_t seed);
  static RandomGenerator& Shared();
};

}  // namespace tilvane::core
