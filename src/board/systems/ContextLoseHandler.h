// Applies what losing a level costs in one level context (a life, a ticket, a flower, the live events'
// streaks) and names the popup that follows. One handler per context, application-wide, so that a loss left
// pending when the application closed mid-level can be applied at the next start.
#pragma once
#include "app/config/CoreLevelContext.h"
#include "board/model/core/CoreSceneState.h"

namespace tilvane::di {
class Injector;
}
namespace tilvane::app {
class CoreMetaData;
}
namespace tilvane::storage {
class PlayerPrefsManager;
}
namespace tilvane::economy {
class LuckyBetManager;
}
namespace tilvane::live_events {
class LavaQuestManager;
class MissionsManager;
class NewSquidGameMissionsManager;
class ParrotEventManager;
class RocketCannonManager;
class SpaceRaceManager;
class SquidGameMissionsManager;
class SuperBallManager;
}  // namespace tilvane::live_events

namespace tilvane::board {

class ContextLoseHandler {
 public:
  virtual ~ContextLoseHandler() = default;

  void Inject(di::Injector& in);
  virtual void HandleContextLoseResult() = 0;
  virtual board::CoreSceneState GetNextPopup() = 0;
  [[nodiscard]] virtual app::CoreLevelContext GetContext() const = 0;

 protected:
  void HandleParrot();
  void HandleSpaceRace();
  void HandleLavaQuest(app::CoreLevelContext context);
  void HandleLuckyBet();
  void HandleRocketCannon();
  void HandleMissions();
  void HandleSquidGame();
  void HandleSuperBall();

  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  app::CoreMetaData* _coreMetaData = nullptr;

 private:
  live_events::ParrotEventManager* _parrotEventManager = nullptr;
  live_events::SuperBallManager* _superBallManager = nullptr;
  live_events::SpaceRaceManager* _spaceRaceManager = nullptr;
  live_events::LavaQuestManager* _lavaQuestManager = nullptr;
  economy::LuckyBetManager* _luckyBetManager = nullptr;
  live_events::RocketCannonManager* _rocketCannonManager = nullptr;
  live_events::MissionsManager* _missionsManager = nullptr;
  live_events::SquidGameMissionsManager* _squidGameMissionsManager = nullptr;
  live_events::NewSquidGameMissionsManager* _newSquidGameMissionsManager = nullptr;
};

}  // namespace tilvane::board
