// Lock causes. The numbers are part of the level and configuration formats and must not change.
#pragma once
#include <cstdint>

#include "board/model/data/EnumTraits.h"

namespace tilvane::board {

// Who holds a slot, item-stack or input lock. The numbers are stored and compared.
enum class LockCause : std::int32_t {
  NotLocked = 0,
  SwapExecution = 1,
  Gravity = 2,
  Hit = 3,
  Destruction = 4,
  SwapRestoration = 5,
  RainbowActivation = 6,
  Booster = 7,
  BonusTime = 8,
  Shuffle = 9,
  SurpriseBox = 10,
  HotdogMaker = 11,
  Butterfly = 12,
  Chocolate = 13,
  IceBomb = 14,
  CannedFish = 15,
  CookieBox = 16,
  LevelStop = 17,
  Wool = 18,
  WoolMovement = 19,
  Tutorial = 20,
  IceCream = 21,
  RegionChanging = 22,
  RocketCannon = 23,
  MagicHat = 24,
  Explosion = 25,
  VacuumCleaner = 26,
  CatHouse = 27,
  SuperBall = 28,
  CrownBox = 29,
  Bookshelf = 30,
};

template <>
struct EnumTraits<LockCause> {
  static constexpr std::int32_t Min = 0;
  static constexpr std::int32_t Max = 30;
  static const char* const* Names();
};

}  // namespace tilvane::board
