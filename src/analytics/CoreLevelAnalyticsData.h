// What analytics needs to know about the level attempt being played; lives for the whole process and is
// filled by the level's creation, boosters, purchases and result handlers.
#pragma once
#include <cstdint>
#include <vector>

namespace tilvane::board {
class LevelModel;
class TargetTracker;
}  // namespace tilvane::board

namespace tilvane::analytics {

class CoreLevelAnalyticsData {
 public:
  // -1: no attempt is open.
  std::int64_t MatchId = -1;
  const board::LevelModel* LevelModel = nullptr;
  bool IsRetryFromCore = false;
  // The attempt has not ended: a loss the player may still continue.
  bool IsInTheMiddleOfLevel = false;
  bool IsWin = false;
  std::int32_t LoseCountsInLevel = 0;
  std::int32_t RemainedMoves = 0;
  std::vector<const board::TargetTracker*> RemainedTargets;
  std::int32_t PurchasedExtraMoves = 0;
  std::int32_t ConsumedHammerBooster = 0;
  std::int32_t ConsumedSledgehammerBooster = 0;
  std::int32_t ConsumedGloveBooster = 0;
  std::int32_t ConsumedRainbowPowerUp = 0;
  std::int32_t ConsumedBombBlasterPowerUp = 0;
  std::int32_t ConsumedDoublePlanePowerUp = 0;
  float AverageRemainedTargetOnHammerBooster = 0.0f;
  float AverageRemainedTargetOnSledgehammerBooster = 0.0f;
  float AverageRemainedTargetOnGloveBooster = 0.0f;

  // Clears the attempt; whether it is in the middle and the booster averages stay.
  void ResetData() {
    MatchId = -1;
    LevelModel = nullptr;
    IsRetryFromCore = false;
    IsWin = false;
    LoseCountsInLevel = 0;
    RemainedMoves = 0;
    RemainedTargets.clear();
    PurchasedExtraMoves = 0;
    ConsumedHammerBooster = ConsumedSledgehammerBooster = ConsumedGloveBooster = 0;
    ConsumedRainbowPowerUp = ConsumedBombBlasterPowerUp = ConsumedDoublePlanePowerUp = 0;
  }
};

}  // namespace tilvane::analytics
