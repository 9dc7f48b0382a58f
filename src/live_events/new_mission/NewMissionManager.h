// The new mission event (block `newMission` of the live general configuration; LiveEventType NewMission,
// 24). While it runs, every won level in one of the cohort's activeCoreContexts adds to Score the number of
// the played set's target it collected (beads of one colour, or explosions of one type). The score climbs the
// set's ladder of reward steps; the map's progress bar moves LastSeenScore up to Score step by step and hands
// out each step's reward as it passes it, and the event finishes when the last step has been seen.
//
// The configuration row and the played set are looked up anew on every call, so a cohort change or a new
// set id takes effect at once; a set id that no set carries plays the row's defaultSet. Saved values that
// are out of range read safely: a LastSeenScore above Score reads as Score, negative values as 0.
//
// Application-wide; the container initialises and ticks it. A manager made without its services (a level
// scope's stand-in) is inactive and counts nothing. Main thread only.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "app/config/NewMissionConfig.h"
#include "live_events/CollectedPieces.h"
#include "live_events/framework/LiveEventManager.h"
#include "server/LiveEventBlocks.h"

namespace tilvane::di {
class Injector;
}
namespace tilvane::storage {
class PlayerPrefsManager;
class IPlayerCohort;
class NewMissionData;
}  // namespace tilvane::storage
namespace tilvane::server {
class LiveEventConfigReceivers;
}
namespace tilvane::app {
class StringDatabase;
}

namespace tilvane::live_events {

class NewMissionManager : public LiveEventManager<server::NewMissionLiveEventServerData> {
 public:
  ~NewMissionManager() override;
  void Inject(di::Injector& in);

  void Initialize() override;
  void SaveLiveEventData(const server::NewMissionLiveEventServerData& data) override;
  void SaveCustomParameters(const std::map<std::string, std::string>& parameters) override;
  // A new run starts from nothing: Score 0, then LastSeenScore 0.
  void SetActivationData() override;
  void SaveData() override;
  bool CanActiveEvent() override;
  // The event has no pre-active phase.
  bool CanPreActiveEvent() override { return false; }
  void OnEventStart() override {}
  void OnEventPostActive() override {}
  void OnEventFinished() override {}
  LiveEventType GetEventType() const override { return LiveEventType::NewMission; }
  // Whether wins of `context` count; it does not look at the event's state.
  bool IsEventActiveInContext(app::CoreLevelContext context) const override;
  bool IsActiveInCoreGame(app::CoreLevelContext context, bool value1) const override;

  // The cohort's row (else the default row); an empty row when the configuration has none.
  const app::NewMissionCohortConfig& GetConfig() const;
  // The set whose id is the stored MissionSetId (exact), else the row's defaultSet.
  const app::NewMissionSet& GetMissionSet() const;

  // The ladder as the player has seen it: with targets t0 < ... < t(n-1) and L = LastSeenScore, step k is
  // the first with L < t(k) (the last step once L has reached t(n-1)).
  int GetCurrentSeenRewardStepIndex() const;
  // t(k-1), 0 for the first step.
  int GetLastSeenStepMaxScore() const;
  // L - t(k-1): progress inside the current step.
  int GetLastSeenVisualScore() const;
  // t(k) - t(k-1): the current step's size.
  int GetCurrentSeenStepMaxScore() const;
  // t(k).
  int GetCurrentSeenStepMaxTotalScore() const;
  // Step k's reward; the last step's. An empty reward for a set without steps.
  const app::NewMissionReward& GetCurrentSeenStepReward() const;
  const app::NewMissionReward& GetFinalReward() const;
  int GetTotalScore() const;
  int GetLastSeenScore() const;
  const app::NewMissionMainTarget& GetMainTarget() const { return GetMissionSet().mainTarget; }
  const std::string& GetMainTargetSprite() const { return GetMainTarget().hudProgressBarIcon; }
  // The title stored with the run's schedule.
  std::string Title() const;
  // Score has points the progress bar has not shown yet.
  bool HasProgression() const { return GetLastSeenScore() < GetTotalScore(); }

  // After a won level: while the event is active and the context counts, adds the level's count of the
  // set's target to Score (saved at once). LastSeenScore is left for the map to move.
  void OnWinLevel(app::CoreLevelContext context, const CollectedPieces& collectedBeads,
                  const CollectedPieces& collectedExplosives);
  // What OnWinLevel would add now.
  int ScoreToIncrease(app::CoreLevelContext context, const CollectedPieces& collectedBeads,
                      const CollectedPieces& collectedExplosives) const;

  // `newLastSeenScore` is a value inside the current step: stores it plus the step's start. Passing the
  // step's full size moves the current step on.
  void SetLastSeenScore(int newLastSeenScore);
  // Finishes the event once LastSeenScore has reached the last target; true when it did.
  bool CheckFinishEvent();
  // The activation popup may show: the event runs (this may activate it) and nothing is scored yet.
  bool CanShowActivationPopup();

  // One pending listener for the end of the progress bar's animation; a new one replaces the last.
  void OnProgressBarAnimationStart(std::function<void()> onComplete) { _onProgressBarAnimationDone = std::move(onComplete); }
  // Runs the pending listener, if any, and clears it.
  void OnProgressBarAnimationDone();
  bool HasPendingProgressBarListener() const { return static_cast<bool>(_onProgressBarAnimationDone); }

  // Lets go of the configuration receiver it listens to (also on destruction); Initialize listens again.
  void StopListeningToReceiver();

 private:
  storage::NewMissionData* Data() const;
  // The step index for a seen score, as the derived values define it; -1 for a set without steps.
  int StepIndexOf(int lastSeenScore) const;

  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  const app::NewMissionConfig* _newMissionConfig = nullptr;
  storage::IPlayerCohort* _cohortManager = nullptr;
  server::LiveEventConfigReceivers* _receivers = nullptr;
  const app::StringDatabase* _strings = nullptr;
  server::LiveEventConfigReceivers* _subscribedReceiver = nullptr;
  std::uint64_t _reinitializeSubscription = 0;
  std::function<void()> _onProgressBarAnimationDone;
};

}  // namespace tilvane::live_events
