// What the knight race and the space race share: a first-generation live event that owns one race record,
// turns won (and, in the space race, lost) levels into race progress, runs the score updates against the
// server's time, settles the race when its end holds and pays the reward. KnightRaceManager and
// SpaceRaceManager are the two twins; their differences are the constructor's `Kind`.
//
// Wins are cached in the record and saved before any network call, so a win is never lost: an update that
// fails leaves them cached for the next good one (start-up, the next win, the next opening of the main
// popup). GetContestStatus settles a race whose end holds the moment anybody asks.
//
// Without saved data bound (tests of other features) every operation is a no-op and the status is None.
// Application-wide; main thread only.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "app/config/KnightRaceConfig.h"
#include "live_events/framework/LiveEventManager.h"
#include "platform/core/Event.h"
#include "storage/KnightRaceDataModel.h"

namespace tilvane::di {
class Injector;
}
namespace tilvane::economy {
class RewardManager;
}
namespace tilvane::server {
class LiveEventConfigReceivers;
}
namespace tilvane::storage {
class KnightRaceData;
class PlayerPrefsManager;
}  // namespace tilvane::storage

namespace tilvane::live_events {

class IRaceScreens;
class KnightRaceHelper;
class KnightRaceNetwork;

// Which of the race's popups its button opens.
enum class RacePopupType { Activation, Main };

class RaceEventManager : public LiveEventManager<LiveEventServerData> {
 public:
  enum class Kind { Knight, Space };
  using Callback = std::function<void()>;

  void Inject(di::Injector& in);

  void Initialize() override;
  void SaveLiveEventData(const LiveEventServerData& liveEventServerData) override;
  void SaveCustomParameters(const std::map<std::string, std::string>& parameters) override { (void)parameters; }
  void SetActivationData() override;
  void SaveData() override;
  bool CanActiveEvent() override;
  bool CanPreActiveEvent() override { return false; }
  void OnEventStart() override {}
  void OnEventPostActive() override {}
  void OnEventFinished() override {}
  LiveEventType GetEventType() const override;
  // The races count the levels of the main context only.
  bool IsEventActiveInContext(app::CoreLevelContext context) const override {
    return context == app::CoreLevelContext::Main;
  }
  bool IsActiveInCoreGame(app::CoreLevelContext context, bool value1) const override;
  // Leaving a level during a race costs the place: one crossed position line while the stored status is
  // InCompetition.
  LiveEventWarningData GetWarningData(app::CoreLevelContext context, const LeaveWarningLevel& level) const override;

  // The record's status, after settling a race whose end holds. A saved value out of range reads as
  // OutOfContest (logged and stored).
  storage::ContestStatus GetContestStatus();
  bool IsInCompetition();
  void CheckRaceCondition();
  // A score update against the server's time; callbacks may be empty. The space race rolls knock-outs only
  // when `shouldCalculateResetChance`, and updates only while a race runs.
  void IncreaseScores(Callback onSuccess, Callback onFail, bool showLoading, bool shouldCalculateResetChance = false);
  void StartKnightRace(Callback onKnightRaceStarted, Callback onFail);
  bool CanShowActivationPopup();
  // The pre-level popup of a level in `context` shows the race's mini popup in place of its character.
  bool IsMiniPopupActive(app::CoreLevelContext context) const {
    return IsEventActiveInContext(context) && IsEventActive();
  }
  void OnLevelWin(app::CoreLevelContext context);
  void OnLoseModeSeen();
  void OnRewardClaimed();
  RacePopupType GetPopupType();
  // The activation popup at once; the main popup after a score update behind the loading overlay, or
  // `onFail` when the server cannot be reached.
  void OpenPopup(std::function<void(RacePopupType)> onSuccess, Callback onFail);
  // Shows the player's rank's rewards; when the canvas closes grants them, leaves the race, and finishes the
  // event when too few levels remain for another race (else calls `onRewardClaimed`).
  void ClaimReward(Callback onRewardClaimed);

  // For a manager that is not injected (the level tools' stand-ins, tests): the saved data it works on.
  void SetPlayerPrefs(storage::PlayerPrefsManager* playerPrefsManager) { _playerPrefsManager = playerPrefsManager; }
  // The race record; none when no saved data is bound.
  storage::KnightRaceData* Data();
  const app::KnightRaceConfig& Config() const;
  KnightRaceHelper* Helper() const { return _knightRaceHelper; }

  core::Event<> OnRaceStatusChanged;
  bool ShouldShowIconAnimation = false;
  bool ShouldShowMainPopup = false;
  bool ForceShowMainPopup = false;

 protected:
  explicit RaceEventManager(Kind kind) : _kind(kind) {}
  // The race's record in the saved data and its bound configuration (none: the defaults).
  virtual storage::KnightRaceData* RecordOf(storage::PlayerPrefsManager& prefs) const = 0;
  virtual const app::KnightRaceConfig* BoundConfig() const = 0;
  virtual void InjectConfig(di::Injector& in) = 0;

 private:
  bool IsSpaceRace() const { return _kind == Kind::Space; }

  Kind _kind;
  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  KnightRaceNetwork* _knightRaceNetwork = nullptr;
  KnightRaceHelper* _knightRaceHelper = nullptr;
  IRaceScreens* _screens = nullptr;
  economy::RewardManager* _rewardManager = nullptr;
  server::LiveEventConfigReceivers* _receivers = nullptr;
  std::uint64_t _reinitializeSubscription = 0;
};

}  // namespace tilvane::live_events
