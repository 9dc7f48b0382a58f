// The board's editor-set presentation asset: the timings and physical constants of its views, read-only at run
// time (assets/config/board/Match3PresentationParameters.json). Times are seconds, speeds world units per second.
#pragma once
#include <cstdint>

#include "board/model/data/AnimationConfig.h"

// Every field once, in declared order: TIME(field) for durations, delays and physical constants that may not be
// negative, VALUE(field) for the rest. The board's configuration reader walks this list.
#define TILVANE_MATCH3_PRESENTATION_PARAMETERS_FIELDS(TIME, VALUE) \
  TIME(carpetFadeInDuration)                                       \
  TIME(fallAcceleration)                                           \
  TIME(fallInitialSpeed)                                           \
  TIME(restingSpringStrength)                                      \
  TIME(restingSpringDamper)                                        \
  TIME(restingSpringImpactIntensity)                               \
  TIME(restingLandSpeedScale)                                      \
  TIME(restingLandSpeedLimit)                                      \
  TIME(paperPlaneOriginalAnimationDuration)                        \
  TIME(paperPlaneDesiredAnimationDuration)                         \
  TIME(rocketBombCombinationFirstDelay)                            \
  TIME(rocketBombCombinationSecondDelay)                           \
  TIME(paperPlaneHitDelay)                                         \
  TIME(vacuumCleanerBaseDelay)                                     \
  TIME(vacuumCleanerMoveDurationPerSlot)                           \
  TIME(breadBasketAnimationDuration)                               \
  VALUE(swapItemAnimation)                                         \
  VALUE(swapItemRestoreAnimation)

namespace tilvane::app {

struct Match3PresentationParameters {
  // Seconds a newly laid carpet takes to fade in.
  float carpetFadeInDuration = 0.35f;
  // Falling: the speed at the start of every fall and after each change of direction, and its gain per second.
  float fallAcceleration = 50.0f;
  float fallInitialSpeed = 5.0f;
  // Resting: the spring that pulls a landed stack's picture back onto its slot.
  float restingSpringStrength = 400.0f;
  float restingSpringDamper = 15.0f;
  float restingSpringImpactIntensity = 1.0f;
  // The landing impulse: fall speed times the scale, capped at the limit.
  float restingLandSpeedScale = 0.25f;
  float restingLandSpeedLimit = 5.0f;
  float paperPlaneOriginalAnimationDuration = 2.333f;
  float paperPlaneDesiredAnimationDuration = 2.333f;
  float rocketBombCombinationFirstDelay = 0.1f;
  float rocketBombCombinationSecondDelay = 0.7f;
  float paperPlaneHitDelay = 0.05f;
  float vacuumCleanerBaseDelay = 0.1f;
  float vacuumCleanerMoveDurationPerSlot = 0.25f;
  float breadBasketAnimationDuration = 1.0f;
  // A swap and a swap's undoing; each move takes three times the Duration.
  board::AnimationConfig swapItemAnimation;
  board::AnimationConfig swapItemRestoreAnimation;

  bool operator==(const Match3PresentationParameters&) const = default;
};

}  // namespace tilvane::app
