// The animations of the rocket cannon's skeletons, shared by its level display and its rope icon.
#pragma once

namespace tilvane::live_events {

struct RocketCannonAnimationNames {
  // The rope icon: the idle of a streak of 0 to 3 and the transition a win makes into 1 to 3.
  static constexpr const char* OffIdle = "idle_0";
  static constexpr const char* Idle1 = "idle_1";
  static constexpr const char* Idle2 = "idle_2";
  static constexpr const char* Idle3 = "idle_3";
  static constexpr const char* Transition01 = "transition_0_to_1";
  static constexpr const char* Transition12 = "transition_1_to_2";
  static constexpr const char* Transition23 = "transition_2_to_3";
  static constexpr const char* Transition30 = "transition_3_to_0";
  // The level display: the idle track and the bar track.
  static constexpr const char* IconIdle = "idle";
  static constexpr const char* IconBarCharging = "bar";
  static constexpr const char* IconBarChargingGlow = "bar_glow";
  static constexpr const char* IconBarFullIdle = "idle_full";
  static constexpr const char* IconBarThrow = "throwing";
  static constexpr const char* GrayIn = "gray_in";
  static constexpr const char* GrayOut = "gray_out";
};

}  // namespace tilvane::live_events
