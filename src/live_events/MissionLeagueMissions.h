// What both mission leagues' missions managers do alike, shared by them (Derived is the manager, Config its
// configuration, Data its saved data): the event-bus registration, the hooks that only pass on to the
// manager's own progression (infinite missions by price, fashion tasks, the referral event), the credits a
// new run takes from the passes, the chain offer and the parrot event, the submission and completion of a
// mission, the static missions, the invitation code, the all-missions bonus and the score floor.
//
// The manager supplies, to this base only: `DataOf(prefs)` (its saved data, or null), `IsEventRunning()`
// (its event manager says the event is active), `OnMissionRewarded(mission)` (its analytics), `kLogName`,
// and the lookups and progression every caller uses (`GetMission`, `GetMissionState`, `GetMissionScore`,
// `HandleMissionProgression`, `IncreaseScore`). Main thread only.
#pragma once
#include <functional>

#include "app/config/SquidGameConfig.h"
#include "app/services/TilvaneGameEvents.h"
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
namespace tilvane::economy {
class ChainOfferManager;
}

namespace tilvane::live_events {

class IMissionLeagueScreens;
class ParrotEventManager;
class RewardPassManager;
class SeasonPassManager;

template <class Derived, class Config, class Data>
class MissionLeagueMissions : public di::IInitializable, public app::ITilvaneEventListener {
 public:
  using MissionType = app::SquidGameMissionType;
  using Mission = app::SquidGameMission;
  using MissionState = storage::SquidGameMissionState;

  // Registers on the event bus (once).
  void Initialize() override;
  // For tests and tools without a container (a manager the container does not inject).
  void SetPlayerPrefs(storage::PlayerPrefsManager* prefs, const Config* config) {
    _playerPrefsManager = prefs;
    _config = config;
  }

  // The price over the mission's step size, truncated; a step size of 0 counts 0.
  void HandleInfiniteMissionProgression(MissionType type, int price);
  // A fashion task done, by its number, while the event runs; never throws.
  void HandleFashionMission(int taskNumber);
  // A ReferralCodeUsedByAnotherUserEvent counts one InvitationCode; other events are ignored.
  void OnEventReceived(const app::ITilvaneGameEvent* gameEvent) override;
  // At activation: credits what the passes, the chain offer and the parrot event already achieved.
  void CheckMissionsInitialState();

  // Whether the event's saved client data says it runs.
  bool IsClientDataActive() const { return IsActive(); }

  void SubmitMissionProgress(const Mission& mission, const std::function<void()>& onMissionCompleted);
  void SetMissionAsDone(const Mission& mission);
  // Instagram or InvitationMessage; any other type throws std::out_of_range naming "type".
  void HandleStaticMission(const Mission& mission, std::function<void()> onMissionCompleted);
  void HandleInvitationCodeMission(std::function<void()> onComplete);
  void ClaimAllMissionsComplete(const std::function<void()>& onComplete);
  // Raises the score to `score`; a lower one changes nothing.
  void SetScore(int score);

  int GetMissionTargetValue(const Mission& mission, const MissionState& state) const;
  int GetMissionId(const Mission* mission) const;
  int GetMissionId(const MissionState& state) const;

  bool HasNotifBadgeForButton = false;
  core::Event<> OnMissionsProgress;
  core::Event<> OnMissionsStateChange;

 protected:
  MissionLeagueMissions() = default;
  ~MissionLeagueMissions() override = default;
  // The services both generations take.
  void InjectShared(di::Injector& in);
  Data* LeagueData() const { return _playerPrefsManager ? Derived::DataOf(*_playerPrefsManager) : nullptr; }
  bool IsActive() const;
  void Save() const;

  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  const Config* _config = nullptr;
  app::TilvaneEventSystemManager* _eventSystem = nullptr;
  IMissionLeagueScreens* _screens = nullptr;
  app::IShareSheet* _shareSheet = nullptr;
  social::ReferralManager* _referralManager = nullptr;
  const app::BuildConfigs* _buildConfigs = nullptr;
  SeasonPassManager* _seasonPassManager = nullptr;
  RewardPassManager* _rewardPassManager = nullptr;
  economy::ChainOfferManager* _chainOfferManager = nullptr;
  ParrotEventManager* _parrotEventManager = nullptr;

 private:
  Derived& Self() { return static_cast<Derived&>(*this); }
  const Derived& Self() const { return static_cast<const Derived&>(*this); }

  bool _registered = false;
};

}  // namespace tilvane::live_events
