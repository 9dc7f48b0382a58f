// The parrot event (LiveEventType Parrot, 6; block `parrotServerData` of the live general configuration): a
// streak of won main levels fills the cohort's jars one by one, a lost main level empties them. A main level
// started with a filled jar gets the pieces of the current jar, and from the second jar on its extra moves.
// A cohort marked isPermanentlyActive is on, without a timer, as soon as the player is past
// unlockLevelNumber, whatever the schedule says.
//
// The saved streak is read clamped to 0 ... TotalSteps, so a cohort change or a damaged save never gives a
// step the cohort lacks; a cohort change also saves the clamped value. A cohort without a parrot row has no
// steps: nothing is planted, no moves are added, no jar is shown (one log line says so).
//
// Application-wide; the container initialises and ticks it. A manager made without its services (a level
// scope's stand-in) is inactive. Main thread only.
#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "app/config/ParrotConfig.h"
#include "live_events/framework/LiveEventManager.h"
#include "platform/core/Event.h"

namespace tilvane::di {
class Injector;
}
namespace tilvane::storage {
class PlayerPrefsManager;
class IPlayerCohort;
class ProgressionEventsData;
}  // namespace tilvane::storage
namespace tilvane::server {
class LiveEventConfigReceivers;
}
namespace tilvane::analytics {
class IParrotEventEmitter;
}

namespace tilvane::live_events {

class SquidGameMissionsManager;
class NewSquidGameMissionsManager;

class ParrotEventManager : public LiveEventManager<LiveEventServerData>, public di::IDisposable {
 public:
  ~ParrotEventManager() override;
  void Inject(di::Injector& in);

  void Initialize() override;
  void Dispose() override;
  void SaveLiveEventData(const LiveEventServerData& data) override;
  // "step": the streak restored from the server (a whole number; anything else is logged and ignored).
  void SaveCustomParameters(const std::map<std::string, std::string>& parameters) override;
  // A new run starts with an empty streak and no step counts.
  void SetActivationData() override;
  void SaveData() override;
  bool CanActiveEvent() override;
  bool CanPreActiveEvent() override { return CanActiveEvent(); }
  void OnEventStart() override;
  void OnEventPostActive() override {}
  void OnEventFinished() override;
  LiveEventType GetEventType() const override { return LiveEventType::Parrot; }
  // The main context while the client data is active.
  bool IsEventActiveInContext(app::CoreLevelContext context) const override;
  // Active in the context with at least one jar filled.
  bool IsActiveInCoreGame(app::CoreLevelContext context, bool value1) const override;
  // A permanently active cohort activates the event at once once the player is past the unlock level.
  bool CheckEventActivation() override;
  // A permanently active cohort has the largest remaining time.
  void HandleTimer() override;

  // The saved streak, clamped to 0 ... TotalSteps. Virtual so that a level's tests can stand in.
  virtual int CurrentStep() const;
  int TotalSteps() const;
  // The jar at `index` clamped to 0 ... TotalSteps - 1; an empty jar for a cohort without steps.
  virtual app::ParrotProgressionEventStep GetStep(int index) const;
  // The player's parrot row; null when the configuration has none.
  const app::ParrotCohort* CurrentCohortConfig() const;
  bool IsPermanentlyActive() const;

  // After a won main level: one more jar while the event runs and a jar is left (and the mission leagues
  // hear of the step).
  void IncrementStep();
  // After a lost main level: the jars empty.
  void ResetStep();
  // The player's cohort was set: re-reads the row and saves the streak clamped to it.
  void UpdateCohort();

  // Lets go of the configuration receiver it listens to (also on Dispose and destruction).
  void StopListeningToReceiver();

 private:
  storage::ProgressionEventsData* Data() const;
  int SavedStep() const;
  void SetSavedStep(int step);

  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  const app::ParrotConfig* _parrotConfig = nullptr;
  storage::IPlayerCohort* _cohortManager = nullptr;
  server::LiveEventConfigReceivers* _receivers = nullptr;
  SquidGameMissionsManager* _squidGameMissionsManager = nullptr;
  NewSquidGameMissionsManager* _newSquidGameMissionsManager = nullptr;
  std::vector<analytics::IParrotEventEmitter*> _emitters;
  server::LiveEventConfigReceivers* _subscribedReceiver = nullptr;
  std::uint64_t _reinitializeSubscription = 0;
  storage::IPlayerCohort* _subscribedCohort = nullptr;
  core::Event<>::Id _cohortSubscription = 0;
  mutable const app::ParrotCohort* _currentCohort = nullptr;
  mutable bool _cohortRead = false;
  mutable bool _loggedMissingCohort = false;
};

}  // namespace tilvane::live_events
