// The advert networks the game can serve adverts from.
#pragma once

namespace tilvane::storage {

enum class AdNetwork {
  None = 0,
  Tapsell = 1,
  AdMob = 2,
  Adivery = 3,
  Chartboost = 4,
  DummyNetwork = 5,
  ApplovinMax = 6,
  Edge = 7,
  Sponsoring = 8,
};

}  // namespace tilvane::storage
