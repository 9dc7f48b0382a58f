// The second mission league's missions: the current contest day's missions (only those whose cards the
// popup built last, ActiveMissionsIds, progress) and the event-long static infinite missions, the
// progression hooks the other features call, the submission of shown progress, completion and its gems,
// the daily count, and the static missions that are an action of the player.
//
// A day's candidates are its set's missions that have a state, are not gone and whose source feature runs
// (IsMissionAvailable), the first `numberOfSimultaneousMissions`; a type whose first catalogue mission is a
// static infinite one takes the static infinite missions instead. Keys are normalised (MissionLeagueKey,
// explosion type included). Every hook ignores its call unless the event is active.
//
// Application-wide; the level scope holds an unbound one that is never active. Main thread only.
#pragma once
#include <functional>
#include <vector>

#include "app/config/CoreLevelContext.h"
#include "app/config/NewSquidGameConfig.h"
#include "app/config/PowerUpType.h"
#include "live_events/CollectedPieces.h"
#include "live_events/MissionLeagueMissions.h"

namespace tilvane::di {
class Injector;
}
namespace tilvane::storage {
class NewSquidGameData;
class PlayerPrefsManager;
}  // namespace tilvane::storage
namespace tilvane::analytics {
class INewSquidGameEventEmitter;
}
namespace tilvane::economy {
class EndlessTreasureManager;
class ProgressiveDiscountManager;
}  // namespace tilvane::economy

namespace tilvane::live_events {

class CatEventManager;
class FashionGameManager;
class NewSquidGameManager;
class NewSquidGameTournamentManager;
class SuperBallManager;

class NewSquidGameMissionsManager
    : public MissionLeagueMissions<NewSquidGameMissionsManager, app::NewSquidGameConfig, storage::NewSquidGameData> {
 public:
  virtual ~NewSquidGameMissionsManager() = default;
  void Inject(di::Injector& in);

  // Progression hooks.
  void HandleMissionProgression(MissionType type, int amount);
  void HandleMissionProgression(MissionType type, int targetNumber, int amount);
  void HandleMissionProgression(MissionType type, board::BeadColor beadColor, board::ExplosionType explosionType,
                                app::PowerUpType powerUpType, int amount, int targetNumber);
  void HandleUsePowerUpProgression(app::PowerUpType powerUpType);
  void HandleCollectedBeadsProgression(const CollectedPieces& collectedBeads);
  // A SuperRainbowBall counts as a Rainbow while the super ball is active in the level's context.
  void HandleCollectedExplosivesProgression(const CollectedPieces& collectedExplosives, app::CoreLevelContext context);
  // Actions.
  void IncreaseScore(int score);
  void GrantMissionReward(const Mission& mission) { IncreaseScore(GetMissionScore(mission)); }
  // Does nothing in this generation and does not call back.
  void CheckIfAllMissionsAreDone(const std::function<void()>& onAllMissionsComplete) { (void)onAllMissionsComplete; }
  void UpdateDailyMissionScore(int score);
  void ResetDailyScoreIfNeeded();

  // Queries.
  std::vector<const Mission*> GetAllMissions(const std::vector<int>& missionIds) const;
  std::vector<const Mission*> GetCurrentDayMissions() const;
  std::vector<MissionState>* GetCurrentDayMissionsStates() const;
  std::vector<MissionState>* GetAllStaticInfiniteMissionStates() const;
  std::vector<const Mission*> GetAllStaticInfiniteMissions() const;
  std::vector<const Mission*> GetAllUnDisappearedMissions(bool limitCount, const std::vector<const Mission*>& missions) const;
  std::vector<const Mission*> GetUnDisappearedDynamicMissions(bool limitCount) const;
  std::vector<const Mission*> GetMissions() const;
  std::vector<const Mission*> GetRelatedMissionsBasedOnType(MissionType type) const;
  std::vector<MissionState>* GetRelatedMissionsStatesBasedOnType(MissionType type) const;
  const Mission* GetMission(MissionType type) const;
  const Mission* GetMission(MissionType type, int targetNumber) const;
  const Mission* GetMission(MissionType type, board::BeadColor beadColor, board::ExplosionType explosionType,
                            app::PowerUpType powerUpType, int targetNumber) const;
  MissionState* GetMissionState(const Mission& mission) const;
  static MissionState* GetMissionState(std::vector<MissionState>& states, const Mission& mission, int missionId);
  MissionState* GetStaticInfiniteMissionState(const Mission& mission) const;
  std::vector<MissionState*> GetActiveMissionsStates() const;
  int GetMissionScore(const Mission& mission) const;
  bool IsMissionStaticInfinite(MissionType type) const;
  bool IsMissionAvailable(const Mission& mission) const;

  // Stand-in for the NL event's own answer until it arrives: whether it runs (none: it does not).
  std::function<bool()> IsNLEventActive;

 private:
  friend class MissionLeagueMissions<NewSquidGameMissionsManager, app::NewSquidGameConfig, storage::NewSquidGameData>;
  static constexpr const char* kLogName = "new squid game";
  static storage::NewSquidGameData* DataOf(const storage::PlayerPrefsManager& prefs);
  bool IsEventRunning() const;
  void OnMissionRewarded(const Mission& mission);

  NewSquidGameManager* _newSquidGameManager = nullptr;
  NewSquidGameTournamentManager* _tournamentManager = nullptr;
  analytics::INewSquidGameEventEmitter* _emitter = nullptr;
  CatEventManager* _catEventManager = nullptr;
  FashionGameManager* _fashionGameManager = nullptr;
  SuperBallManager* _superBallManager = nullptr;
  economy::ProgressiveDiscountManager* _progressiveDiscountManager = nullptr;
  economy::EndlessTreasureManager* _endlessTreasureManager = nullptr;
};

}  // namespace tilvane::live_events
