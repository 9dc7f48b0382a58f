// Piece colours. The numbers are part of the level and configuration formats and must not change.
#pragma once
#include <cstdint>

#include "board/model/data/EnumTraits.h"

namespace tilvane::board {

// The six piece colours; None for colourless kinds.
enum class BeadColor : std::int32_t {
  None = 0,
  Blue = 1,
  Red = 2,
  Green = 3,
  Yellow = 4,
  Cyan = 5,
  Pink = 6,
};

template <>
struct EnumTraits<BeadColor> {
  static constexpr std::int32_t Min = 0;
  static constexpr std::int32_t Max = 6;
  static const char* const* Names();
};

}  // namespace tilvane::board
