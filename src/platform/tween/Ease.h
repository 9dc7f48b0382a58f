// Easing curves: map a tween's normalised time (0 at the start, 1 at the end) to its progress.
#pragma once
#include <optional>
#include <string_view>

namespace tilvane::tween {

// The numbers are the ones configuration records store for an easing; keep them stable.
enum class Ease : int {
  Unset = 0,  // the default ease (OutQuad)
  Linear = 1,
  InSine = 2,
  OutSine = 3,
  InOutSine = 4,
  InQuad = 5,
  OutQuad = 6,
  InOutQuad = 7,
  InCubic = 8,
  OutCubic = 9,
  InOutCubic = 10,
  InQuart = 11,
  OutQuart = 12,
  InOutQuart = 13,
  InQuint = 14,
  OutQuint = 15,
  InOutQuint = 16,
  InExpo = 17,
  OutExpo = 18,
  InOutExpo = 19,
  InCirc = 20,
  OutCirc = 21,
  InOutCirc = 22,
  InElastic = 23,
  OutElastic = 24,
  InOutElastic = 25,
  InBack = 26,
  OutBack = 27,
  InOutBack = 28,
  InBounce = 29,
  OutBounce = 30,
  InOutBounce = 31,
};

inline constexpr Ease kDefaultEase = Ease::OutQuad;
// Overshoot of the back eases and amplitude of the elastic ones.
inline constexpr float kDefaultOvershoot = 1.70158f;

// Progress at normalised time t (clamped to [0, 1]): exactly 0 at t = 0 and exactly 1 at t = 1.
// `overshootOrAmplitude` shapes back and elastic eases; `period` the elastic ones (0: their usual period).
float EvaluateEase(Ease ease, float t, float overshootOrAmplitude = kDefaultOvershoot, float period = 0.0f);

// Ease from a stored number; unknown numbers give the default ease, never an error.
Ease EaseFromNumber(int number);
// Ease from its name ("OutBack"), case-insensitive; nullopt when no ease has that name.
std::optional<Ease> EaseFromName(std::string_view name);
std::string_view EaseName(Ease ease);

}  // namespace tilvane::tween
