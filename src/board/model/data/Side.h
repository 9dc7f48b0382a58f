// The eight directions of the board, numbered counter-clockwise from Right; y grows upward.
#pragma once
#include <cstdint>

#include "board/model/data/EnumTraits.h"

namespace tilvane::board {

enum class Side : std::int32_t {
  Null = -1,
  Right = 0,
  TopRight = 1,
  Top = 2,
  TopLeft = 3,
  Left = 4,
  BottomLeft = 5,
  Bottom = 6,
  BottomRight = 7,
};

template <>
struct EnumTraits<Side> {
  static constexpr std::int32_t Min = -1;
  static constexpr std::int32_t Max = 7;
  static const char* const* Names();
};

enum class Direction : std::int32_t {
  Vertical = 0,
  Horizontal = 1,
};

template <>
struct EnumTraits<Direction> {
  static constexpr std::int32_t Min = 0;
  static constexpr std::int32_t Max = 1;
  static const char* const* Names();
};

}  // namespace tilvane::board
