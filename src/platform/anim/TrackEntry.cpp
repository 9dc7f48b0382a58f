#include "platform/anim/TrackEntry.h"

#include <cmath>

namespace tilvane::anim {

float TrackEntry::AnimationTime() const {
  const float duration = AnimationDuration();
  if (duration <= 0.0f) return 0.0f;
  if (Loop) return std::fmod(_trackTime, duration);
  return std::min(_trackTime, duration);
}

float TrackEntry::TrackComplete() const {
  const float duration = AnimationDuration();
  // An animation already past its end is "complete" now: what is queued after it starts at once.
  if (!Loop || duration <= 0.0f) return std::max(duration, _trackTime);
  const float loops = std::floor(_trackTime / duration);
  return (loops + 1.0f) * duration;
}

}  // namespace tilvane::anim
