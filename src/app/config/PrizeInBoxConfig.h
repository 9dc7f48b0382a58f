// The prize in box: stages of boxes that may hold a jester, its penalties and the cost of another round.
#pragma once
#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "app/config/ResourceType.h"
#include "app/config/ShopItem.h"
#include "app/config/TimeStruct.h"
#include "platform/json/JsonRecord.h"

namespace tilvane::app {

struct PrizeInBoxLevel {
  std::vector<ShopItem> rewardItems;
  int jesterChance = 0;  // percent

  // A box holds the jester when the chance is at least the number drawn (1 to 99).
  bool HasJester(int drawn) const { return jesterChance >= drawn; }
};

TILVANE_JSON_RECORD(PrizeInBoxLevel) {
  f("rewardItems", r.rewardItems);
  f("jesterChance", r.jesterChance, json::Check::NonNegative);
}

struct PrizeInBoxStage {
  std::vector<PrizeInBoxLevel> levels;
};

TILVANE_JSON_RECORD(PrizeInBoxStage) {
  f("levels", r.levels);
}

struct PrizeInBoxReward {
  ResourceType type = ResourceType::None;
  int amount = 0;
};

TILVANE_JSON_RECORD(PrizeInBoxReward) {
  f("type", r.type);
  f("amount", r.amount, json::Check::NonNegative);
}

struct PrizeInBoxConfig {
  std::vector<PrizeInBoxStage> stages;
  std::vector<int> jesterPenalties;
  std::vector<int> anotherRoundCost;
  ShopItem grandPrize = {ResourceType::Coin, 0};
  TimeStruct rechargeTime;
  int minActivationLevel = 0;

  // The loss of the n-th jester (from 1); after the last entry the last value repeats.
  int GetJesterPenalty(int jesterNumber) const { return Clamped(jesterPenalties, jesterNumber - 1); }
  // The cost of another round after `roundsPlayed` rounds; beyond the list, its last entry.
  int GetAnotherRoundCost(int roundsPlayed) const { return Clamped(anotherRoundCost, roundsPlayed); }

  template <class Reader>
  friend void CheckRecord(Reader& reader, const PrizeInBoxConfig& config) {
    if (config.stages.empty()) reader.FailAt("stages", "the list is empty");
    for (std::size_t i = 0; i < config.stages.size(); ++i) {
      const std::string stage = "stages[" + std::to_string(i) + "]";
      if (config.stages[i].levels.empty()) reader.FailAt(stage + ".levels", "the list is empty");
      for (std::size_t j = 0; j < config.stages[i].levels.size(); ++j)
        if (config.stages[i].levels[j].jesterChance > 99)
          reader.FailAt(stage + ".levels[" + std::to_string(j) + "].jesterChance", "a percentage from 0 to 99");
    }
    if (config.jesterPenalties.empty()) reader.FailAt("jesterPenalties", "the list is empty");
    if (config.anotherRoundCost.empty()) reader.FailAt("anotherRoundCost", "the list is empty");
  }

  private:
  static int Clamped(const std::vector<int>& values, int index) {
    return values[std::min(static_cast<std::size_t>(std::max(index, 0)), values.size() - 1)];
  }
};

TILVANE_JSON_RECORD(PrizeInBoxConfig) {
  f("stages", r.stages);
  f("jesterPenalties", r.jesterPenalties, json::Check::NonNegative);
  f("anotherRoundCost", r.anotherRoundCost, json::Check::NonNegative);
  f("grandPrize", r.grandPrize);
  f("rechargeTime", r.rechargeTime);
  f("minActivationLevel", r.minActivationLevel, json::Check::NonNegative);
}

}  // namespace tilvane::app
