// The skeletal animation names shared by board entities. Layered kinds also use "idle_<n>" and
// "transition_<n+1>_to_<n>" (EntityController builds those).
#pragma once

namespace tilvane::board {

struct SpineAnimationNames {
  static constexpr const char* RocketStart = "Start";
  static constexpr const char* ExplosiveItemCreation = "creation";
  static constexpr const char* ExplosiveItemExplosion = "explosion";
  static constexpr const char* ExplosiveItemIdle = "idle";
  static constexpr const char* Idle = "idle";
  static constexpr const char* IdleLayer1 = "idle_1";
  static constexpr const char* IdleLayer2 = "idle_2";
  static constexpr const char* IdleLayer3 = "idle_3";
  static constexpr const char* Transition1To0 = "transition_1_to_0";
  static constexpr const char* Transition2To1 = "transition_2_to_1";
  static constexpr const char* Transition3To2 = "transition_3_to_2";
  static constexpr const char* BounceDown = "bounce_down";
  static constexpr const char* BounceUp = "bounce_up";
  static constexpr const char* BounceLeft = "bounce_left";
  static constexpr const char* BounceRight = "bounce_right";
  static constexpr const char* GravityHorizontal = "gravity_hor";
  static constexpr const char* GravityVertical = "gravity_ver";
  static constexpr const char* EXPLOSIVE_ITEM_CREATION = "creation";
  // Flights to a goal display, portal passages and generator exports.
  static constexpr const char* ToTarget = "to_target";
  static constexpr const char* Action = "action";
  static constexpr const char* Export = "export";
};

}  // namespace tilvane::board
