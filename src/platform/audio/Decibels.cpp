/*
 * Turns decibels into gain and back, limiting both ends so that neither direction returns infinity
 * or NaN.
 */
#include "platform/audio/Decibels.h"

#include <algorithm>
#include <cmath>

namespace tilvane::audio {

float DecibelToLinear(float decibels) {
  // Plus infinity maps to the cap, a gain of 10; NaN and minus infinity give 0.
  if (!std::isfinite(decibels)) return decibels > 0.0f ? DecibelToLinear(kMaxDecibels) : 0.0f;
  if (decibels <= kSilenceDecibels) return 0.0f;
  return std::pow(10.0f, std::min(decibels, kMaxDecibels) / 20.0f);
}

float LinearToDecibel(float linear) {
  if (std::isnan(linear) || linear <= 0.0f) return kSilenceDecibels;
  const float db = 20.0f * std::log10(linear);
  return std::clamp(db, kSilenceDecibels, kMaxDecibels);
}

}  // namespace tilvane::audio
