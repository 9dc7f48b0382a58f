// Easing curves of the board's animation records: the tweening library's own, with their stored numbers.
#pragma once
#include <cstdint>

#include "board/model/data/EnumTraits.h"
#include "platform/tween/Ease.h"

namespace tilvane::board {

using Ease = tween::Ease;

template <>
struct EnumTraits<tween::Ease> {
  static constexpr std::int32_t Min = 0;
  static constexpr std::int32_t Max = 31;
  static const char* const* Names();
};

}  // namespace tilvane::board
