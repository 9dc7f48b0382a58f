// Easing curves. The numbers are part of the level and configuration formats and must not change.
#pragma once
#include <cstdint>

#include "board/model/data/EnumTraits.h"

namespace tilvane::board {

// Easing curves of an animation, the usual tweening set.
enum class Ease : std::int32_t {
  Unset = 0,
  Linear = 1,
  InSine = 2,
  OutSine = 3,
  InOutSine = 4,
  InQuad = 5,
  OutQuad = 6,
  InOutQuad = 7,
  InCubic = 8,
  OutCubic = 9,
  InOutCubic = 10,
  InQuart = 11,
  OutQuart = 12,
  InOutQuart = 13,
  InQuint = 14,
  OutQuint = 15,
  InOutQuint = 16,
  InExpo = 17,
  OutExpo = 18,
  InOutExpo = 19,
  InCirc = 20,
  OutCirc = 21,
  InOutCirc = 22,
  InElastic = 23,
  OutElastic = 24,
  InOutElastic = 25,
  InBack = 26,
  OutBack = 27,
  InOutBack = 28,
  InBounce = 29,
  OutBounce = 30,
  InOutBounce = 31,
  Flash = 32,
  InFlash = 33,
  OutFlash = 34,
  InOutFlash = 35,
};

template <>
struct EnumTraits<Ease> {
  static constexpr std::int32_t Min = 0;
  static constexpr std::int32_t Max = 35;
  static const char* const* Names();
};

}  // namespace tilvane::board
