// The kinds of resources that prices and rewards are made of. The numbers are fixed: saved data, server
// records and authored records use them.
#pragma once
#include "platform/json/JsonRecord.h"

namespace tilvane::app {

enum class ResourceType {
  None = -1,
  Star = 0,
  Coin = 1,
  BombBlasterPowerUp = 2,
  RainbowPowerUp = 3,
  DoubleRocketPowerUp = 4,
  HammerBooster = 5,
  HandBooster = 6,
  LineBlastBooster = 7,
  InfiniteLife = 8,
  Life = 9,
  InfiniteBombBlaster = 10,
  InfiniteRainbow = 11,
  InfiniteDoubleRocket = 12,
  ExtraMoveBooster = 13,
  SeasonPassGoldenTicket = 14,
  Cash = 15,
  MapItemScenario = 16,
  RewardPassGoldenTicket = 17,
};

}  // namespace tilvane::app

TILVANE_JSON_ENUM_RANGE(tilvane::app::ResourceType, -1, 17)
