// Special-piece and combination explosions. The numbers are part of the level and configuration formats and must not change.
#pragma once
#include <cstdint>

#include "board/model/data/EnumTraits.h"

namespace tilvane::board {

// The explosion an explosive, or a combination of two, makes.
enum class ExplosionType : std::int32_t {
  None = 0,
  Rainbow = 1,
  Bomb = 2,
  VerticalRocket = 3,
  HorizontalRocket = 4,
  PaperPlane = 5,
  DoublePaperPlaneCombination = 6,
  VerticalRocketPaperPlaneCombination = 7,
  HorizontalRocketPaperPlaneCombination = 8,
  BombPaperPlaneCombination = 9,
  DoubleRocketCombination = 10,
  RocketBombCombination = 11,
  DoubleBombCombination = 12,
  RainbowPaperPlaneCombination = 13,
  RainbowRocketCombination = 14,
  RainbowBombCombination = 15,
  DoubleRainbowCombination = 16,
  Rocket = 17,
  SuperRainbowBall = 18,
};

template <>
struct EnumTraits<ExplosionType> {
  static constexpr std::int32_t Min = 0;
  static constexpr std::int32_t Max = 18;
  static const char* const* Names();
};

}  // namespace tilvane::board
