#include "platform/tween/Ease.h"

#include <array>
#include <cctype>
#include <cmath>

namespace tilvane::tween {
namespace {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kTwoPi = 2.0f * kPi;

float OutBounce(float t) {
  if (t < 1.0f / 2.75f) return 7.5625f * t * t;
  if (t < 2.0f / 2.75f) {
    t -= 1.5f / 2.75f;
    return 7.5625f * t * t + 0.75f;
  }
  if (t < 2.5f / 2.75f) {
    t -= 2.25f / 2.75f;
    return 7.5625f * t * t + 0.9375f;
  }
  t -= 2.625f / 2.75f;
  return 7.5625f * t * t + 0.984375f;
}

float InBounce(float t) { return 1.0f - OutBounce(1.0f - t); }

// Phase shift of the elastic wave for an amplitude; amplitudes below 1 fall back to 1.
void ElasticShape(float& amplitude, float period, float& shift) {
  if (amplitude < 1.0f) {
    amplitude = 1.0f;
    shift = period / 4.0f;
  } else {
    shift = period / kTwoPi * std::asin(1.0f / amplitude);
  }
}

float InElastic(float t, float amplitude, float period) {
  if (period <= 0.0f) period = 0.3f;
  float shift = 0.0f;
  ElasticShape(amplitude, period, shift);
  t -= 1.0f;
  return -(amplitude * std::pow(2.0f, 10.0f * t) * std::sin((t - shift) * kTwoPi / period));
}

float OutElastic(float t, float amplitude, float period) {
  if (period <= 0.0f) period = 0.3f;
  float shift = 0.0f;
  ElasticShape(amplitude, period, shift);
  return amplitude * std::pow(2.0f, -10.0f * t) * std::sin((t - shift) * kTwoPi / period) + 1.0f;
}

float InOutElastic(float t, float amplitude, float period) {
  if (period <= 0.0f) period = 0.3f * 1.5f;
  float shift = 0.0f;
  ElasticShape(amplitude, period, shift);
  t = t * 2.0f - 1.0f;
  if (t < 0.0f) return -0.5f * (amplitude * std::pow(2.0f, 10.0f * t) * std::sin((t - shift) * kTwoPi / period));
  return amplitude * std::pow(2.0f, -10.0f * t) * std::sin((t - shift) * kTwoPi / period) * 0.5f + 1.0f;
}

float InOutPower(float t, float power) {
  if (t < 0.5f) return 0.5f * std::pow(2.0f * t, power);
  return 1.0f - 0.5f * std::pow(2.0f - 2.0f * t, power);
}

struct NamedEase {
  std::string_view name;
  Ease ease;
};

constexpr std::array<NamedEase, 32> kNames{{
    {"Unset", Ease::Unset},           {"Linear", Ease::Linear},         {"InSine", Ease::InSine},
    {"OutSine", Ease::OutSine},       {"InOutSine", Ease::InOutSine},   {"InQuad", Ease::InQuad},
    {"OutQuad", Ease::OutQuad},       {"InOutQuad", Ease::InOutQuad},   {"InCubic", Ease::InCubic},
    {"OutCubic", Ease::OutCubic},     {"InOutCubic", Ease::InOutCubic}, {"InQuart", Ease::InQuart},
    {"OutQuart", Ease::OutQuart},     {"InOutQuart", Ease::InOutQuart}, {"InQuint", Ease::InQuint},
    {"OutQuint", Ease::OutQuint},     {"InOutQuint", Ease::InOutQuint}, {"InExpo", Ease::InExpo},
    {"OutExpo", Ease::OutExpo},       {"InOutExpo", Ease::InOutExpo},   {"InCirc", Ease::InCirc},
    {"OutCirc", Ease::OutCirc},       {"InOutCirc", Ease::InOutCirc},   {"InElastic", Ease::InElastic},
    {"OutElastic", Ease::OutElastic}, {"InOutElastic", Ease::InOutElastic}, {"InBack", Ease::InBack},
    {"OutBack", Ease::OutBack},       {"InOutBack", Ease::InOutBack},   {"InBounce", Ease::InBounce},
    {"OutBounce", Ease::OutBounce},   {"InOutBounce", Ease::InOutBounce},
}};

bool SameLetters(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  }
  return true;
}

}  // namespace

float EvaluateEase(Ease ease, float t, float overshoot, float period) {
  // The ends are exact for every curve, so a finished tween sits exactly on its end value.
  if (!(t > 0.0f)) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return 1.0f - std::cos(t * kPi / 2.0f);
    case Ease::OutSine:
      return std::sin(t * kPi / 2.0f);
    case Ease::InOutSine:
      return -0.5f * (std::cos(kPi * t) - 1.0f);
    case Ease::InQuad:
      return t * t;
    case Ease::Unset:
    case Ease::OutQuad:
      return 1.0f - (1.0f - t) * (1.0f - t);
    case Ease::InOutQuad:
      return InOutPower(t, 2.0f);
    case Ease::InCubic:
      return t * t * t;
    case Ease::OutCubic:
      return 1.0f - std::pow(1.0f - t, 3.0f);
    case Ease::InOutCubic:
      return InOutPower(t, 3.0f);
    case Ease::InQuart:
      return std::pow(t, 4.0f);
    case Ease::OutQuart:
      return 1.0f - std::pow(1.0f - t, 4.0f);
    case Ease::InOutQuart:
      return InOutPower(t, 4.0f);
    case Ease::InQuint:
      return std::pow(t, 5.0f);
    case Ease::OutQuint:
      return 1.0f - std::pow(1.0f - t, 5.0f);
    case Ease::InOutQuint:
      return InOutPower(t, 5.0f);
    case Ease::InExpo:
      return std::pow(2.0f, 10.0f * (t - 1.0f));
    case Ease::OutExpo:
      return 1.0f - std::pow(2.0f, -10.0f * t);
    case Ease::InOutExpo:
      if (t < 0.5f) return 0.5f * std::pow(2.0f, 20.0f * t - 10.0f);
      return 1.0f - 0.5f * std::pow(2.0f, -20.0f * t + 10.0f);
    case Ease::InCirc:
      return 1.0f - std::sqrt(1.0f - t * t);
    case Ease::OutCirc:
      return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
    case Ease::InOutCirc:
      if (t < 0.5f) return 0.5f * (1.0f - std::sqrt(1.0f - 4.0f * t * t));
      return 0.5f * (std::sqrt(1.0f - (2.0f * t - 2.0f) * (2.0f * t - 2.0f)) + 1.0f);
    case Ease::InElastic:
      return InElastic(t, overshoot, period);
    case Ease::OutElastic:
      return OutElastic(t, overshoot, period);
    case Ease::InOutElastic:
      return InOutElastic(t, overshoot, period);
    case Ease::InBack:
      return t * t * ((overshoot + 1.0f) * t - overshoot);
    case Ease::OutBack: {
      const float u = t - 1.0f;
      return u * u * ((overshoot + 1.0f) * u + overshoot) + 1.0f;
    }
    case Ease::InOutBack: {
      const float s = overshoot * 1.525f;
      float u = t * 2.0f;
      if (u < 1.0f) return 0.5f * (u * u * ((s + 1.0f) * u - s));
      u -= 2.0f;
      return 0.5f * (u * u * ((s + 1.0f) * u + s) + 2.0f);
    }
    case Ease::InBounce:
      return InBounce(t);
    case Ease::OutBounce:
      return OutBounce(t);
    case Ease::InOutBounce:
      if (t < 0.5f) return InBounce(t * 2.0f) * 0.5f;
      return OutBounce(t * 2.0f - 1.0f) * 0.5f + 0.5f;
  }
  return EvaluateEase(kDefaultEase, t);
}

Ease EaseFromNumber(int number) {
  if (number <= static_cast<int>(Ease::Unset) || number > static_cast<int>(Ease::InOutBounce)) return kDefaultEase;
  return static_cast<Ease>(number);
}

std::optional<Ease> EaseFromName(std::string_view name) {
  for (const auto& entry : kNames) {
    if (SameLetters(entry.name, name)) return entry.ease;
  }
  return std::nullopt;
}

std::string_view EaseName(Ease ease) {
  for (const auto& entry : kNames) {
    if (entry.ease == ease) return entry.name;
  }
  return "Unset";
}

}  // namespace tilvane::tween
