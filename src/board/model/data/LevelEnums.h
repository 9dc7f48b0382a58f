// Enumerations of the level asset. The numbers are part of the level and configuration formats and must not change.
#pragma once
#include <cstdint>

#include "board/model/data/EnumTraits.h"

namespace tilvane::board {

// Difficulty of a level.
enum class LevelDifficulty : std::int32_t {
  Normal = 0,
  Hard = 1,
  SuperHard = 2,
};

template <>
struct EnumTraits<LevelDifficulty> {
  static constexpr std::int32_t Min = 0;
  static constexpr std::int32_t Max = 2;
  static const char* const* Names();
};

// Colour of a crown box's pins.
enum class CrownPinColor : std::int32_t {
  None = 0,
  Green = 1,
  Purple = 2,
};

template <>
struct EnumTraits<CrownPinColor> {
  static constexpr std::int32_t Min = 0;
  static constexpr std::int32_t Max = 2;
  static const char* const* Names();
};

// The pointing hand of a tutorial step.
enum class HandType : std::int32_t {
  None = 0,
  Swipe = 1,
  Tap = 2,
  DoubleTap = 3,
  Pointer = 4,
};

template <>
struct EnumTraits<HandType> {
  static constexpr std::int32_t Min = 0;
  static constexpr std::int32_t Max = 4;
  static const char* const* Names();
};

// The kinds of player command on the board.
enum class InputCommandType : std::int32_t {
  None = 0,
  Swap = 1,
  Tap = 2,
  Glove = 3,
  Hammer = 4,
  Sledgehammer = 5,
};

template <>
struct EnumTraits<InputCommandType> {
  static constexpr std::int32_t Min = 0;
  static constexpr std::int32_t Max = 5;
  static const char* const* Names();
};

}  // namespace tilvane::board
