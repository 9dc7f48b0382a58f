// The power-up hint: after repeated losses of a main level, a free pre-level power-up for the next attempt.
// It decides when the hint is offered (segment of the player's cohort, coins, losses, a daily cap), grants
// the power-up (one given when the player owns none, which is then owed back) and takes an owed one back
// when the pre-level popup closes without Play, or at start-up.
//
// Play with the hinted power-up selected settles the debt (`OnPowerUpPlayed`): the level spends it, so it
// must never be taken back again. Application-wide; main thread only.
#pragma once
#include "app/config/CoreLevelContext.h"
#include "platform/di/Lifecycle.h"
#include "app/config/PowerUpType.h"

namespace tilvane::app {
struct DesignConfigs;
struct HintPowerUpCohort;
struct HintUsePowerUpSegment;
class PreLevelData;
}  // namespace tilvane::app
namespace tilvane::di {
class Injector;
}
namespace tilvane::storage {
class IPlayerCohort;
class PlayerPrefsManager;
}  // namespace tilvane::storage

namespace tilvane::level {

class HintUsePowerUpManager : public di::IInitializable {
 public:
  virtual ~HintUsePowerUpManager() = default;
  void Inject(di::Injector& in);
  // Takes back a grant left owed by the last run.
  void Initialize() override;

  // The player's segment; its power-up is what the hint popup offers.
  using SegmentConfig = app::HintUsePowerUpSegment;

  // Main context, coins at most `maxCoin`, enough losses, the daily cap, and the power-up not infinite.
  // Passing the cap's day resets the day's count (saved).
  virtual bool HasHintUsePowerUpCondition(app::CoreLevelContext context);
  // The first segment holding the current level and purchase total, else the first. A cohort without
  // segments throws std::runtime_error naming the field.
  virtual const SegmentConfig& GetSegmentConfig();
  app::PowerUpType GetPowerUpReward();

  // Applies the power-up to the next pre-level popup, then records the grant.
  void GrantPowerUp();
  void ApplyPowerUpInNextPreLevelPopup();
  void UpdateDataOnGrantPowerUp();
  // Play was pressed with `type` selected: nothing is owed back any more and the lock is lifted.
  void OnPowerUpPlayed(app::PowerUpType type);
  void CheckRetrieveUnUsedPowerUp();

 private:
  const app::HintPowerUpCohort& CurrentCohort();
  int PowerUpCount(app::PowerUpType type) const;
  void ChangePowerUpCount(app::PowerUpType type, int delta);

  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  app::DesignConfigs* _designConfigs = nullptr;
  storage::IPlayerCohort* _cohortManager = nullptr;
  app::PreLevelData* _preLevelData = nullptr;
  const app::HintPowerUpCohort* _currentCohort = nullptr;
};

}  // namespace tilvane::level
