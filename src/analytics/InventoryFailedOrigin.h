// What the player could not afford, as analytics reports it.
#pragma once
#include <cstdint>

namespace tilvane::analytics {

enum class InventoryFailedOrigin : std::int32_t {
  None = 0,
  Rainbow = 1,
  BombBlaster = 2,
  DoubleRocket = 3,
  Hammer = 4,
  SledgeHammer = 5,
  Glove = 6,
  ExtraMove = 7,
  Heart = 8,
  Task = 9,
};

}  // namespace tilvane::analytics
