// Hit types and causes. The numbers are part of the level and configuration formats and must not change.
#pragma once
#include <cstdint>

#include "board/model/data/EnumTraits.h"

namespace tilvane::board {

// How an entity is hit.
enum class HitType : std::int32_t {
  Direct = 0,
  Side = 1,
  SideTouch = 2,
  FullHit = 3,
  MandatoryFullHit = 4,
};

template <>
struct EnumTraits<HitType> {
  static constexpr std::int32_t Min = 0;
  static constexpr std::int32_t Max = 4;
  static const char* const* Names();
};

// What caused a hit.
enum class HitCause : std::int32_t {
  None = 0,
  Match = 1,
  ExplosiveItem = 2,
  Rainbow = 3,
  Booster = 4,
  GameplayMechanic = 5,
  GeneralHit = 6,
};

template <>
struct EnumTraits<HitCause> {
  static constexpr std::int32_t Min = 0;
  static constexpr std::int32_t Max = 6;
  static const char* const* Names();
};

}  // namespace tilvane::board
