// The rocket cannon: its bar is charged by every explosive fired in a level, and wins in a row grant
// rockets.
#pragma once
#include <algorithm>
#include <stdexcept>

#include "board/model/data/ExplosionType.h"
#include "platform/json/JsonRecord.h"

namespace tilvane::app {

// Charge is a share of weightSum. With weightSum 50, rocketWeight 2 and bombBombWeight 3, a double
// bomb weighs 3 * 2 = 6 and adds 6 / 50 = 0.12.
struct RocketCannonConfig {
  int unlockLevel = 0;
  // Rockets per counted win: with 2 here, runs of 1, 2, 3 and 5 wins give 2, 4, 6 and 6.
  int oneWinIncrease = 0;
  float weightSum = 1.0f;
  // Used twice: as the weight of a single PaperPlane and as the factor of every combination.
  // Raising it lifts all combinations too, and at 0 no combination charges the bar.
  float rocketWeight = 0.0f;
  float bombWeight = 0.0f;
  float rainbowBeadWeight = 0.0f;
  float linearWeight = 0.0f;
  // From here down the fields are multipliers of rocketWeight, not weights in their own right.
  float bombBombWeight = 0.0f;
  float bombRocketWeight = 0.0f;
  float bombLinearWeight = 0.0f;
  float rocketRocketWeight = 0.0f;
  float rocketLinearWeight = 0.0f;
  float linearLinearWeight = 0.0f;
  float rainbowPowerUpWeight = 0.0f;
  float rainbowRainbowWeight = 0.0f;

  static constexpr int MaxCountedWins = 3;

  // Rockets for a run of consecutive wins, counted up to three.
  int GetRocketCount(int consecutiveWins) const { return std::min(consecutiveWins, MaxCountedWins) * oneWinIncrease; }

  // The charge one fired explosive adds to the bar. Throws std::invalid_argument for a kind that does not
  // charge the cannon.
  float GetChargeIncrease(board::ExplosionType type) const { return GetWeight(type) / weightSum; }

  // A single piece's own weight; a combination's field times rocketWeight.
  float GetWeight(board::ExplosionType type) const {
    using E = board::ExplosionType;
    // The field names and the enum use different words: "rocket" in a field goes with PaperPlane,
    // and "linear" with the Rocket kinds. So bombRocketWeight belongs to BombPaperPlaneCombination
    // and bombLinearWeight to RocketBombCombination.
    switch (type) {
      case E::PaperPlane: return rocketWeight;
      case E::Bomb: return bombWeight;
      case E::Rainbow: return rainbowBeadWeight;
      case E::VerticalRocket:
      case E::HorizontalRocket:
      case E::Rocket: return linearWeight;
      case E::DoubleBombCombination: return bombBombWeight * rocketWeight;
      case E::BombPaperPlaneCombination: return bombRocketWeight * rocketWeight;
      case E::RocketBombCombination: return bombLinearWeight * rocketWeight;
      case E::DoublePaperPlaneCombination: return rocketRocketWeight * rocketWeight;
      case E::VerticalRocketPaperPlaneCombination:
      case E::HorizontalRocketPaperPlaneCombination: return rocketLinearWeight * rocketWeight;
      case E::DoubleRocketCombination: return linearLinearWeight * rocketWeight;
      case E::RainbowPaperPlaneCombination:
      case E::RainbowRocketCombination:
      case E::RainbowBombCombination: return rainbowPowerUpWeight * rocketWeight;
      case E::DoubleRainbowCombination: return rainbowRainbowWeight * rocketWeight;
      // GetChargeIncrease lets this exception through, so callers must pass only the kinds listed
      // above.
      default: throw std::invalid_argument("a forbidden item is sent into increaseChargeBar method");
    }
  }
};

TILVANE_JSON_RECORD(RocketCannonConfig) {
  f("unlockLevel", r.unlockLevel, json::Check::NonNegative);
  f("oneWinIncrease", r.oneWinIncrease, json::Check::NonNegative);
  // Stricter than the other checks because GetChargeIncrease divides by it; a weight may be 0,
  // which makes its kind add nothing.
  f("weightSum", r.weightSum, json::Check::Positive);
  f("rocketWeight", r.rocketWeight, json::Check::NonNegative);
  f("bombWeight", r.bombWeight, json::Check::NonNegative);
  f("rainbowBeadWeight", r.rainbowBeadWeight, json::Check::NonNegative);
  f("linearWeight", r.linearWeight, json::Check::NonNegative);
  f("bombBombWeight", r.bombBombWeight, json::Check::NonNegative);
  f("bombRocketWeight", r.bombRocketWeight, json::Check::NonNegative);
  f("bombLinearWeight", r.bombLinearWeight, json::Check::NonNegative);
  f("rocketRocketWeight", r.rocketRocketWeight, json::Check::NonNegative);
  f("rocketLinearWeight", r.rocketLinearWeight, json::Check::NonNegative);
  f("linearLinearWeight", r.linearLinearWeight, json::Check::NonNegative);
  f("rainbowPowerUpWeight", r.rainbowPowerUpWeight, json::Check::NonNegative);
  f("rainbowRainbowWeight", r.rainbowRainbowWeight, json::Check::NonNegative);
}

}  // namespace tilvane::app
