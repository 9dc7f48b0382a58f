// The kinds of resources that prices and rewards are made of. The numbers are fixed: saved data, server
// records and authored records use them.
#pragma once
#include "platform/json/JsonRecord.h"

namespace tilvane::app {

enum class ResourceType {
  None = -1,
  Star = 0,
  Coin = 1,
  Life = 2,
  HammerBooster = 3,
  HandBooster = 4,
  LineBlastBooster = 5,
  BombBlasterPowerUp = 6,
  RainbowPowerUp = 7,
  InfiniteLife = 8,
  DoubleRocketPowerUp = 9,
  InfiniteBombBlaster = 10,
  InfiniteRainbow = 11,
  InfiniteDoubleRocket = 12,
  ExtraMove = 13,
  Ticket = 14,
  Cash = 15,
};

}  // namespace tilvane::app

TILVANE_JSON_ENUM_RANGE(tilvane::app::ResourceType, -1, 15)
