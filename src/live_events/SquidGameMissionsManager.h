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
#include "app/services/TilvaneGameEvents.h"
#include "live_events/CollectedPieces.h"
#include "platform/core/Event.h"
#include "platform/di/Lifecycle.h"
#include "storage/SquidGameMissionState.h"

namespace tilvane::di {
class Injector;
}
namespace tilvane::app {
struct BuildConfigs;
class IShareSheet;
class TilvaneEventSystemManager;
}  // namespace tilvane::app
namespace tilvane::storage {
class PlayerPrefsManager;
}
namespace tilvane::social {
class ReferralManager;
}
namespace tilvane::analytics {
class ISquidGameEventEmitter;
}
namespace tilvane::economy {
class ChainOfferManager;
}

namespace tilvane::live_events {

class IMissionLeagueScreens;
class ParrotEventManager;
class RewardPassManager;
class SeasonPassManager;
class SquidGameManager;
class SquidGameTournamentManager;

class SquidGameMissionsManager : public di::IInitializable, public app::ITilvaneEventListener {
 public:
  using MissionType = app::SquidGameMissionType;
  using Mission = app::SquidGameMission;
  using MissionState = storage::SquidGameMissionState;

  virtual ~SquidGameMissionsManager() = default;
  void Inject(di::Injector& in);
  // Registers on the event bus (once).
  void Initialize() override;
  // For tests and tools without a container (a manager the container does not inject).
  void SetPlayerPrefs(storage::PlayerPrefsManager* prefs, const app::SquidGameConfig* config) {
    _playerPrefsManager = prefs;
    _config = config;
  }

  // Progression hooks.
  void HandleMissionProgression(MissionType type, int amount);
  void HandleMissionProgression(MissionType type, int targetNumber, int amount);
  void HandleMissionProgression(MissionType type, board::BeadColor beadColor, app::PowerUpType powerUpType,
                                int amount, int targetNumber);
  void HandleUsePowerUpProgression(app::PowerUpType powerUpType);
  void HandleCollectedBeadsProgression(const CollectedPieces& collectedBeads);
  // The price over the mission's step size, truncated; a step size of 0 counts 0.
  void HandleInfiniteMissionProgression(MissionType type, int price);
  // A fashion task done, by its number; never throws.
  void HandleFashionMission(int taskNumber);
  // A ReferralCodeUsedByAnotherUserEvent counts one InvitationCode; other events are ignored.
  void OnEventReceived(const app::ITilvaneGameEvent* gameEvent) override;
  // At activation: credits what the passes, the chain offer and the parrot event already achieved.
  void CheckMissionsInitialState();

  // Whether the event's saved client data says it runs.
  bool IsClientDataActive() const { return IsActive(); }

  // Actions.
  void SubmitMissionProgress(const Mission& mission, const std::function<void()>& onMissionCompleted);
  void SetMissionAsDone(const Mission& mission);
  // Instagram or InvitationMessage; any other type throws std::out_of_range naming "type".
  void HandleStaticMission(const Mission& mission, std::function<void()> onMissionCompleted);
  void HandleInvitationCodeMission(std::function<void()> onComplete);
  void CheckIfAllMissionsAreDone(std::function<void()> onAllMissionsComplete);
  void ClaimAllMissionsComplete(const std::function<void()>& onComplete);
  void IncreaseScore(int score);
  void SetScore(int score);

  // Queries.
  std::vector<const Mission*> GetAllMissions() const;
  std::vector<const Mission*> GetMissions() const;
  std::vector<const Mission*> GetUnDisappearedMissions(bool applyCountLimit) const;
  const Mission* GetMission(MissionType type) const;
  const Mission* GetMission(MissionType type, int targetNumber) const;
  const Mission* GetMission(MissionType type, board::BeadColor beadColor, app::PowerUpType powerUpType,
                            int targetNumber) const;
  MissionState* GetMissionState(const Mission& mission) const;
  int GetMissionTargetValue(const Mission& mission, const MissionState& state) const;
  int GetMissionScore(const Mission& mission) const;
  int GetMissionId(const Mission* mission) const;
  int GetMissionId(const MissionState& state) const;
  // Counts done states over every state of the week, not only the offered ones.
  bool AreAllMissionsDone() const;

  bool HasNotifBadgeForButton = false;
  core::Event<> OnMissionsProgress;
  core::Event<> OnMissionsStateChange;

 private:
  bool IsActive() const;
  void Save() const;

  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  const app::SquidGameConfig* _config = nullptr;
  SquidGameManager* _squidGameManager = nullptr;
  SquidGameTournamentManager* _tournamentManager = nullptr;
  app::TilvaneEventSystemManager* _eventSystem = nullptr;
  IMissionLeagueScreens* _screens = nullptr;
  app::IShareSheet* _shareSheet = nullptr;
  social::ReferralManager* _referralManager = nullptr;
  const app::BuildConfigs* _buildConfigs = nullptr;
  analytics::ISquidGameEventEmitter* _emitter = nullptr;
  SeasonPassManager* _seasonPassManager = nullptr;
  RewardPassManager* _rewardPassManager = nullptr;
  economy::ChainOfferManager* _chainOfferManager = nullptr;
  ParrotEventManager* _parrotEventManager = nullptr;
  bool _registered = false;
  bool _isAllMissionsDoneMessageShown = false;
};

}  // namespace tilvane::live_events
