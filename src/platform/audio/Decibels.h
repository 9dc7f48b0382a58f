// Conversions between decibels and linear gain. -80 dB is silence, as the mixer treats it.
#pragma once

namespace tilvane::audio {

inline constexpr float kSilenceDecibels = -80.0f;
inline constexpr float kMaxDecibels = 20.0f;

// 0 at or below -80 dB, 1 at 0 dB.
float DecibelToLinear(float decibels);
// -80 for silence (0 or anything that rounds below -80 dB), 0 for 1; capped at +20 dB.
float LinearToDecibel(float linear);

}  // namespace tilvane::audio
