// The level flow's first state: builds the board and the level's starting values, then moves on to the
// region intro. Its whole entry step runs inside the scene's initialisation. Starting moves are the cohort's
// moves for the level (else the level's own), then the pre-level advert's move, the parrot's reward, the NL
// reduction and last the difficulty segment's extra moves, each through the level record's setter so the
// moves display follows every step.
#pragma once
#include <cstdint>

#include "app/services/IStateEntity.h"

namespace tilvane::analytics {
class CoreLevelAnalyticsData;
}
namespace tilvane::app {
class CoreMetaData;
struct DesignConfigs;
class IGameStateManager;
struct NLConfigs;
class PreLevelData;
}  // namespace tilvane::app
namespace tilvane::board {
class BoardBorderFactory;
class GameplayEventsData;
class LevelData;
class LevelModel;
class RegionChangerSystem;
class SessionDataContainer;
class SlotFactory;
class TargetManager;
}  // namespace tilvane::board
namespace tilvane::di {
class Injector;
}
namespace tilvane::live_events {
class ParrotEventManager;
}
namespace tilvane::server {
class DDADataManager;
}
namespace tilvane::storage {
class PlayerPrefsManager;
}

namespace tilvane::level {

class CoreGameStateManager;
class DDAActionHandler;

class CreationState final : public app::IStateEntity {
 public:
  void Inject(di::Injector& in);

  void Initialize() override;
  // The board now exists: later generation is refill, not the level's start.
  void Dispose() override;

  // The current UTC time as Unix milliseconds, on the game's clock.
  static std::int64_t GetNewMatchId();

 private:
  void SetInitialAnalyticsData();
  void StampFirstSession();
  void SetRemainingMoves();
  void AddRemainingMoves(std::int32_t moves);
  void ResetBoostersCountInTutorialLevels();

  app::IGameStateManager* _gameStateManager = nullptr;
  CoreGameStateManager* _coreGameStateManager = nullptr;
  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  board::LevelModel* _levelModel = nullptr;
  board::SessionDataContainer* _sessionDataContainer = nullptr;
  analytics::CoreLevelAnalyticsData* _coreLevelAnalyticsData = nullptr;
  app::PreLevelData* _preLevelData = nullptr;
  board::BoardBorderFactory* _boardBorderFactory = nullptr;
  board::SlotFactory* _slotFactory = nullptr;
  board::TargetManager* _targetManager = nullptr;
  app::DesignConfigs* _designConfigs = nullptr;
  DDAActionHandler* _ddaActionHandler = nullptr;
  app::CoreMetaData* _coreMetaData = nullptr;
  app::NLConfigs* _nlConfigs = nullptr;
  board::RegionChangerSystem* _regionChangerSystem = nullptr;
  server::DDADataManager* _ddaDataManager = nullptr;
  live_events::ParrotEventManager* _parrotEventManager = nullptr;
  board::LevelData* _levelData = nullptr;
  board::GameplayEventsData* _gameplayEventsData = nullptr;
};

}  // namespace tilvane::level
