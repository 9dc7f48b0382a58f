// The first mission league's missions: which of the week's missions are offered, the progression hooks the
// other features call when something countable happens, the submission of shown progress, completion and
// its points (times the week's coefficient when the player joined this week's tournament), the static
// missions that are an action of the player, and the all-missions bonus.
//
// Every hook ignores its call unless the event is active, so callers never check. A mission is found among
// the offered ones (the week's missions that have a state and are not gone, the first
// `numberOfSimultaneousMissions`) by its normalised key (MissionLeagueKey); its state is the first of
// `MissionsState` on the same key. Progress is only counted here; completion happens at submission.
//
// Application-wide; the level scope holds an unbound one that is never active. Main thread only.
#pragma once
#include <functional>
#include <vector>

#include "app/config/PowerUpType.h"
#include "app/config/SquidGameConfig.h"
#include "live_events/CollectedPieces.h"
#include "live_events/MissionLeagueMissions.h"

namespace tilvane::di {
class Injector;
}
namespace tilvane::storage {
class PlayerPrefsManager;
class SquidGameData;
}  // namespace tilvane::storage
namespace tilvane::analytics {
class ISquidGameEventEmitter;
}

namespace tilvane::live_events {

class SquidGameManager;
class SquidGameTournamentManager;

class SquidGameMissionsManager
    : public MissionLeagueMissions<SquidGameMissionsManager, app::SquidGameConfig, storage::SquidGameData> {
 public:
  virtual ~SquidGameMissionsManager() = default;
  void Inject(di::Injector& in);

  // Progression hooks.
  void HandleMissionProgression(MissionType type, int amount);
  void HandleMissionProgression(MissionType type, int targetNumber, int amount);
  void HandleMissionProgression(MissionType type, board::BeadColor beadColor, app::PowerUpType powerUpType,
                                int amount, int targetNumber);
  void HandleUsePowerUpProgression(app::PowerUpType powerUpType);
  void HandleCollectedBeadsProgression(const CollectedPieces& collectedBeads);

  // Actions.
  void CheckIfAllMissionsAreDone(std::function<void()> onAllMissionsComplete);
  void IncreaseScore(int score);

  // Queries.
  std::vector<const Mission*> GetAllMissions() const;
  std::vector<const Mission*> GetMissions() const;
  std::vector<const Mission*> GetUnDisappearedMissions(bool applyCountLimit) const;
  const Mission* GetMission(MissionType type) const;
  const Mission* GetMission(MissionType type, int targetNumber) const;
  const Mission* GetMission(MissionType type, board::BeadColor beadColor, app::PowerUpType powerUpType,
                            int targetNumber) const;
  MissionState* GetMissionState(const Mission& mission) const;
  int GetMissionScore(const Mission& mission) const;
  // Counts done states over every state of the week, not only the offered ones.
  bool AreAllMissionsDone() const;

 private:
  friend class MissionLeagueMissions<SquidGameMissionsManager, app::SquidGameConfig, storage::SquidGameData>;
  static constexpr const char* kLogName = "squid game";
  static storage::SquidGameData* DataOf(const storage::PlayerPrefsManager& prefs);
  bool IsEventRunning() const;
  void OnMissionRewarded(const Mission& mission);

  SquidGameManager* _squidGameManager = nullptr;
  SquidGameTournamentManager* _tournamentManager = nullptr;
  analytics::ISquidGameEventEmitter* _emitter = nullptr;
  bool _isAllMissionsDoneMessageShown = false;
};

}  // namespace tilvane::live_events
