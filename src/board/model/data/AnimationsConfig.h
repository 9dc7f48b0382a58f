// Timings of the board's effects.
#pragma once
#include "board/model/data/AnimationConfig.h"

namespace tilvane::board {

// Each field is also listed by name in BoardConfigLoader.cpp; one added here alone is neither read
// from JSON nor written to it.
struct AnimationsConfig {
  float LevelTargetShowDuration = 0.0f;
  float WinContinueButtonDelay = 0.0f;
  float fastForwardTimeScale = 0.0f;
  AnimationConfig SwapItemAnimation;
  AnimationConfig SlotFrameFadeAnimation;
  AnimationConfig TargetItemMoveAnimation;
  AnimationConfig TargetItemScaleAnimation;
  AnimationConfig LowMoveAnimation;
  float ExtraMoveItemGenerationDelay = 0.0f;
  AnimationConfig itemsMoveToKeyNodeAnimation;
  AnimationConfig woolItemMovementAnimation;
  float itemHitDelay = 0.0f;
  // This default stays in force when the JSON leaves the field out or null; a given 0 replaces it.
  float bombExplosionPropagationDelay = 0.06f;
  float doubleRainbowInitialDelay = 0.0f;
  float doubleSuperRainbowBallDelay = 0.0f;
  float sledgehammerExplosionPropagationDelay = 0.05f;
  AnimationConfig boardEntitiesDisappearAnimation;
  bool operator==(const AnimationsConfig&) const = default;
};

}  // namespace tilvane::board
