// Random numbers. `Random` is the engine's shared generator; `RandomGenerator` is for code that keeps its own.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace tilvane::core {

class RandomGenerator {
 public:
  explicit RandomGenerator(std::uint64_t seed = 0x7114E5EEDull) { Seed(seed); }
  void Seed(std::uint64_t seed);
  // Integers: max exclusive; when max <= min, min is returned.
  int Range(int min, int max) {
    if (max <= min) return min;
    // The engine's 64-bit draw multiplied into 128 bits, keeping the high half and redrawing only when the low half
    // falls in the biased sliver: the mapping of the standard uniform_int_distribution<int> for a full 64-bit
    // engine, so the numbers and the number of draws are the same, without its set-up and checks per call.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    unsigned __int128 product = static_cast<unsigned __int128>(NextU64()) * span;
    if (static_cast<std::uint64_t>(product) < span) product = Redraw(product, span);
    return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(product >> 64));
  }
  // Floats: max inclusive.
  float Range(float min, float max);
  // Uniform in [0, 1].
  float Value();
  // The next number of the 64-bit Mersenne Twister (the standard mt19937_64: the same numbers for the same seed).
  std::uint64_t NextU64() {
    if (_index >= StateSize) Twist();
    return Temper(_state[_index++]);
  }
  // Shuffles items[0, count) from the back, swapping each place n - 1 with the one Range(0, n) picks for n = count
  // down to 2: the same draws and the same order, with the generator's place kept in a register along the way.
  template <class T>
  void Shuffle(T* items, int count) {
    std::size_t index = _index;
    for (int n = count; n >= 2; --n) {
      if (index >= StateSize) {
        Twist();
        index = 0;
      }
      auto span = static_cast<std::uint64_t>(static_cast<unsigned>(n));
      // Kept a plain 64-bit value: otherwise the compiler counts it down as a 128-bit one and multiplies in full.
      asm("" : "+r"(span));
      unsigned __int128 product = static_cast<unsigned __int128>(Temper(_state[index++])) * span;
      if (static_cast<std::uint64_t>(product) < span) {
        _index = index;
        product = Redraw(product, span);
        index = _index;
      }
      using std::swap;
      swap(items[static_cast<std::size_t>(product >> 64)], items[n - 1]);
    }
    _index = index;
  }

 private:
  static constexpr std::size_t StateSize = 312;

  static std::uint64_t Temper(std::uint64_t z) {
    z ^= (z >> 29) & 0x5555555555555555ull;
    z ^= (z << 17) & 0x71D67FFFEDA60000ull;
    z ^= (z << 37) & 0xFFF7EEE000000000ull;
    z ^= z >> 43;
    return z;
  }

  void Twist();
  unsigned __int128 Redraw(unsigned __int128 product, std::uint64_t span);

  std::array<std::uint64_t, StateSize> _state;
  std::size_t _index = StateSize;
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
