// Match pattern kinds. The numbers are part of the level and configuration formats and must not change.
#pragma once
#include <cstdint>

#include "board/model/data/EnumTraits.h"

namespace tilvane::board {

// The kind of a match pattern or a possible move.
enum class PatternType : std::int32_t {
  None = 0,
  Simple = 1,
  PaperPlane = 2,
  VerticalRocket = 3,
  HorizontalRocket = 4,
  Bomb = 5,
  Rainbow = 6,
  Rocket = 7,
};

template <>
struct EnumTraits<PatternType> {
  static constexpr std::int32_t Min = 0;
  static constexpr std::int32_t Max = 7;
  static const char* const* Names();
};

}  // namespace tilvane::board
