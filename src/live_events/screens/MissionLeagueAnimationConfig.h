// The timing of one of the mission leagues' screen animations (a bar filling, a flight).
#pragma once
#include "platform/tween/Ease.h"

namespace tilvane::live_events {

struct MissionLeagueAnimationConfig {
  float duration = 0.5f;
  float delay = 0.0f;
  tween::Ease ease = tween::Ease::OutQuad;
};

}  // namespace tilvane::live_events
