// Design constants of the board.
#pragma once
#include <cstdint>
#include <optional>

namespace tilvane::board {

struct CollectiveItemAddOnConfigs {
  std::int32_t generationChance = 0;
  bool operator==(const CollectiveItemAddOnConfigs&) const = default;
};

struct DesignParameters {
  // Coins per move left at a win.
  std::int32_t rewardPerExtraMove = 1;
  std::int32_t MaxExtraMoveToBeRewarded = 0;
  std::optional<CollectiveItemAddOnConfigs> collectiveItemAddOnConfigs;
  std::int32_t chocolateGenerationChance = 0;
  std::int32_t timerGenerationChance = 0;
  bool operator==(const DesignParameters&) const = default;
};

}  // namespace tilvane::board
