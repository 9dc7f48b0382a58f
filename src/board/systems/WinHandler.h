// Grants what a won level gives in one level context: scores, rewards, the map advance and the live events'
// progress. The win system calls HandleWinScore, then HandleProgression, once per won level.
#pragma once
#include <cstdint>

#include "app/config/CoreLevelContext.h"

namespace tilvane::di {
class Injector;
}
namespace tilvane::analytics {
class AnalyticsEventEmitter;
}
namespace tilvane::app {
struct CashLevel;
class CoreMetaData;
struct FashionGameConfig;
}  // namespace tilvane::app
namespace tilvane::economy {
class LuckyBetManager;
class ProgressiveDiscountManager;
class RewardManager;
}  // namespace tilvane::economy
namespace tilvane::live_events {
class FashionGameManager;
class InstantShowDownManager;
class LavaQuestManager;
class MissionsManager;
class NewMissionManager;
class NewSquidGameMissionsManager;
class ParrotEventManager;
class RewardPassManager;
class RocketCannonManager;
class SeasonPassManager;
class SpaceRaceManager;
class SquidGameMissionsManager;
class SuperBallManager;
}  // namespace tilvane::live_events
namespace tilvane::storage {
class PlayerPrefsManager;
}
namespace tilvane::teams {
class TeamChestManager;
}

namespace tilvane::board {

class CollectiveItemsData;
struct DesignParameters;
class LevelData;
class LevelModel;
class LevelEndingData;
class SessionDataContainer;

class WinHandler {
 public:
  virtual ~WinHandler() = default;

  void Inject(di::Injector& in);
  // Caches the per-level records.
  virtual void Initialize();
  // Clears the context's lose count in every offer's conditions, then the context's score and fashion cash.
  virtual void HandleWinScore();
  // The passes, the context's own progress, the live events that count wins, then the level's rewards.
  virtual void HandleProgression();
  [[nodiscard]] virtual app::CoreLevelContext GetContext() const = 0;

 protected:
  virtual void HandleContextWinScore() = 0;
  virtual void HandleFashionGameCashReward() = 0;
  virtual void HandleContextProgression() = 0;

  // The remaining moves' coins; none once an extra move was bought in this level.
  [[nodiscard]] std::int32_t GetRemainedMovesScore() const;
  [[nodiscard]] bool HasBoughtExtraMove() const;
  // The win's fashion cash from the context's cash table; remembered for the map's cash hint.
  void CalculateFashionCash(const app::CashLevel& cashLevel);

  void HandleParrotProgression();
  void HandleRocketCannonProgression();
  void HandleProgressiveDiscountProgression();
  void HandleMissionsProgression();
  void HandleRewardPassProgression();
  void HandleSeasonPassProgression();
  void HandleLuckyBetProgression();
  void HandleSquidGameProgression(app::CoreLevelContext context);
  void HandleInstantShowDown(app::CoreLevelContext context, const CollectiveItemsData& collectiveItemsData);
  void HandleTeamChestProgression();
  void HandleNewMissionProgression();
  void HandleSuperBallProgression(app::CoreLevelContext context);
  void HandleSpaceRaceProgression(app::CoreLevelContext context);
  void HandleSLavaQuestProgression(app::CoreLevelContext context);
  void ResetHintUsePowerUpLoseCount();

  board::LevelModel* LevelModel = nullptr;
  app::FashionGameConfig* FashionGameConfig = nullptr;
  storage::PlayerPrefsManager* PlayerPrefsManager = nullptr;
  app::CoreMetaData* CoreMetaData = nullptr;
  economy::RewardManager* _rewardManager = nullptr;

  SessionDataContainer* _sessionDataContainer = nullptr;
  LevelEndingData* _levelEndingData = nullptr;
  LevelData* _levelData = nullptr;
  CollectiveItemsData* _collectiveItemsData = nullptr;

 private:
  DesignParameters* _designParameters = nullptr;
  live_events::FashionGameManager* _fashionGameManager = nullptr;
  economy::ProgressiveDiscountManager* _progressiveDiscountManager = nullptr;
  live_events::RocketCannonManager* _rocketCannonManager = nullptr;
  live_events::ParrotEventManager* _parrotEventManager = nullptr;
  live_events::InstantShowDownManager* _instantShowDownManager = nullptr;
  live_events::SuperBallManager* _superBallManager = nullptr;
  live_events::SpaceRaceManager* _spaceRaceManager = nullptr;
  live_events::LavaQuestManager* _lavaQuestManager = nullptr;
  live_events::SeasonPassManager* _seasonPassManager = nullptr;
  live_events::RewardPassManager* _rewardPassManager = nullptr;
  live_events::SquidGameMissionsManager* _squidGameMissionsManager = nullptr;
  live_events::NewSquidGameMissionsManager* _newSquidGameMissionsManager = nullptr;
  live_events::NewMissionManager* _newMissionManager = nullptr;
  economy::LuckyBetManager* _luckyBetManager = nullptr;
  live_events::MissionsManager* _missionsManager = nullptr;
  teams::TeamChestManager* _teamChestManager = nullptr;
  analytics::AnalyticsEventEmitter* _analyticsEventEmitter = nullptr;
};

}  // namespace tilvane::board
