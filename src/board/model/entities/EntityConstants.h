// Names of skeletal animations used across the board's views.
#pragma once
#include <cstdint>
#include <string_view>

namespace tilvane::board {

// The names are views of string literals, which live as long as the program, so they can be kept
// without a copy.
struct EntityConstants {
  static constexpr std::string_view ExplosionAnimation = "explosion";
  static constexpr std::string_view TargetAnimation = "to_target";
};

struct AnimationConstants {
  // A different name from ItemIdleAnimation, "idle_1"; the two are not interchangeable.
  static constexpr std::string_view IdleAnimation = "Idle";
  static constexpr std::string_view HintInPlaceAnimation = "HintInPlace";
  static constexpr std::string_view HintTopAnimation = "HintTop";
  static constexpr std::string_view HintRightAnimation = "HintRight";
  static constexpr std::string_view HintBottomAnimation = "HintBottom";
  static constexpr std::string_view HintLeftAnimation = "HintLeft";
  static constexpr std::string_view ItemHintAnimation = "hint";
  // Not the player's default track 0, so a hint set here does not replace what plays there.
  static constexpr std::int32_t ItemHintAnimationTrack = 4;
  static constexpr std::string_view ItemCreationAnimation = "creation";
  static constexpr std::string_view ItemIdleAnimation = "idle_1";
  // Same text as EntityConstants::TargetAnimation; a rename has to change both.
  static constexpr std::string_view ToTargetAnimation = "to_target";
};

}  // namespace tilvane::board
