// Enumerations of slots, attachments and item-stack gravity. The numbers are part of the level and configuration formats and must not change.
#pragma once
#include <cstdint>

#include "board/model/data/EnumTraits.h"

namespace tilvane::board {

// Cells where falling hot dogs land.
enum class LandingType : std::int32_t {
  None = 0,
  ImplicitHotdogLanding = 1,
  ExplicitHotdogLanding = 2,
};

template <>
struct EnumTraits<LandingType> {
  static constexpr std::int32_t Min = 0;
  static constexpr std::int32_t Max = 2;
  static const char* const* Names();
};

// Straight gravity flow of a slot, worked out once per frame.
enum class FlowStatus : std::int32_t {
  Undetermined = 0,
  HasFlow = 1,
  Blocked = 2,
};

template <>
struct EnumTraits<FlowStatus> {
  static constexpr std::int32_t Min = 0;
  static constexpr std::int32_t Max = 2;
  static const char* const* Names();
};

// What is fixed to a slot.
enum class SlotAttachmentType : std::int32_t {
  None = 0,
  Wall = 1,
  ExitPortal = 2,
  EntrancePortal = 3,
  Generator = 4,
};

template <>
struct EnumTraits<SlotAttachmentType> {
  static constexpr std::int32_t Min = 0;
  static constexpr std::int32_t Max = 4;
  static const char* const* Names();
};

// Whether an item stack is falling.
enum class GravityState : std::int32_t {
  Falling = 0,
  Resting = 1,
};

template <>
struct EnumTraits<GravityState> {
  static constexpr std::int32_t Min = 0;
  static constexpr std::int32_t Max = 1;
  static const char* const* Names();
};

}  // namespace tilvane::board
