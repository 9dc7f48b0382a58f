// Tile kinds. The numbers are part of the level and configuration formats and must not change.
#pragma once
#include <cstdint>

#include "board/model/data/EnumTraits.h"

namespace tilvane::board {

// Floor layers of a slot.
enum class TileType : std::int32_t {
  None = 0,
  Carpet = 1,
  Oil = 2,
  Ivy = 3,
  Ceramic = 4,
  Water = 5,
  Steam = 6,
};

template <>
struct EnumTraits<TileType> {
  static constexpr std::int32_t Min = 0;
  static constexpr std::int32_t Max = 6;
  static const char* const* Names();
};

}  // namespace tilvane::board
