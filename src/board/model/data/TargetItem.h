// Goal kinds. The numbers are part of the level and configuration formats and must not change.
#pragma once
#include <cstdint>

#include "board/model/data/EnumTraits.h"

namespace tilvane::board {

// The kinds of level goal.
enum class TargetItem : std::int32_t {
  // The starting value of TargetData::type, so a goal that was never filled in reads as None.
  None = 0,
  BlueBead = 1,
  RedBead = 2,
  PinkBead = 3,
  CyanBead = 4,
  GreenBead = 5,
  YellowBead = 6,
  Hotdog = 7,
  Carpet = 8,
  Box = 9,
  Cherry = 10,
  Chain = 11,
  Cookie = 12,
  AppleBasket = 13,
  CottonCandy = 14,
  RainbowRocketLineblasterBomb = 15,
  Rocket = 16,
  Rainbow = 17,
  Ice = 18,
  Oil = 19,
  Statue = 20,
  Pistachio = 21,
  Bomb = 22,
  HotdogMaker = 23,
  CannedFish = 24,
  ChocolateCottonCandy = 25,
  MixCottonCandy = 26,
  Butterfly = 27,
  Ivy = 28,
  Ceramic = 29,
  // The values ending in Combination run from 30 to 37 without a gap.
  BombBlasterCombination = 30,
  BombBombCombination = 31,
  BlasterBlasterCombination = 32,
  BombRainbowCombination = 33,
  BlasterRainbowCombination = 34,
  RocketRainbowCombination = 35,
  RainbowRainbowCombination = 36,
  RocketRocketCombination = 37,
  Ring = 38,
  Bird = 39,
  CannedPineapple = 40,
  Telephone = 41,
  Wool = 42,
  PailOfWater = 43,
  Lollipops = 44,
  Cat = 45,
  JamJar = 46,
  Bread = 47,
  Compass = 48,
  Lamp = 49,
  CrownBox = 50,
  Book = 51,
  Clown = 52,
  SteamPot = 53,
};

// The bounds are inclusive and must match the enumeration: None is 0 and SteamPot is 53. A new
// kind takes the next free number, 54, and Max has to rise with it, or the range described here
// would leave the new kind out.
template <>
struct EnumTraits<TargetItem> {
  static constexpr std::int32_t Min = 0;
  static constexpr std::int32_t Max = 53;
  static const char* const* Names();
};

}  // namespace tilvane::board
