// The kinds of resources that prices and rewards are made of. The economy completes this list; the values
// below are fixed because saved data and authored records use them.
#pragma once

namespace tilvane::app {

enum class ResourceType {
  None = -1,
  Star = 0,
  Coin = 1,
  InfiniteLife = 8,
  InfiniteBombBlaster = 10,
  InfiniteRainbow = 11,
  InfiniteDoubleRocket = 12,
  Cash = 15,
};

}  // namespace tilvane::app
