// Generator pictures. The numbers are part of the level and configuration formats and must not change.
#pragma once
#include <cstdint>

#include "board/model/data/EnumTraits.h"

namespace tilvane::board {

// Which picture a generator's view shows.
enum class GeneratorVisualType : std::int32_t {
  // Zero is a real picture, not a None, so a zero-initialised value passes IsDefined and reads as
  // ExplosiveItem.
  ExplosiveItem = 0,
  Cookie = 1,
  Rainbow = 2,
  Rocket = 3,
  Bomb = 4,
  HorizontalBlaster = 5,
  VerticalBlaster = 6,
  RainbowRocket = 7,
  RainbowBomb = 8,
  RainbowHorizontalBlaster = 9,
  RainbowVerticalBlaster = 10,
  BombRocket = 11,
  BombHorizontalBlaster = 12,
  BombVerticalBlaster = 13,
  // Vertical precedes horizontal in this pair, the reverse of the rainbow, bomb, cookie and
  // pistachio pairs, so the orientation cannot be worked out from a fixed offset.
  RocketVerticalBlaster = 14,
  RocketHorizontalBlaster = 15,
  CookieRainbow = 16,
  CookieBomb = 17,
  CookieRocket = 18,
  CookieHorizontalBlaster = 19,
  CookieVerticalBlaster = 20,
  Pistachio = 21,
  PistachioRainbow = 22,
  PistachioBomb = 23,
  PistachioRocket = 24,
  PistachioHorizontalBlaster = 25,
  PistachioVerticalBlaster = 26,
  Chocolate = 27,
  Timer = 28,
  CottonCandyCone = 29,
  Hotdog = 30,
  BeadBlue = 31,
  BeadRed = 32,
  BeadGreen = 33,
  BeadYellow = 34,
  BeadCyan = 35,
  BeadPink = 36,
  VerticalRocketPaperPlaneCookie = 37,
  HorizontalRocketPaperPlaneCookie = 38,
  IceBomb = 39,
};

template <>
struct EnumTraits<GeneratorVisualType> {
  static constexpr std::int32_t Min = 0;
  // Must equal the last enumerator, IceBomb: a lower value makes IsDefined reject real members, a
  // higher one lets EnumName index beyond the name table.
  static constexpr std::int32_t Max = 39;
  static const char* const* Names();
};

}  // namespace tilvane::board
