// The instant showdown (LiveEventType InstantShowDown), a first-generation live event of short duels against
// one simulated rival: a real account's name and avatar, with a score run by a bot profile. The player
// scores the bombs of won main levels; the rival gains userScoreCoefficient x those bombs plus its points per
// minute whenever the server's time is known. After `matchTimeInMinutes` the result phase runs for
// `resultTimeInSeconds`, counted from the moment the player first sees it in the open popup in this run of
// the game; then the higher score wins, a tie going to the rival (who is then 1 to 4 points ahead).
//
// States (InstantShowDownGameMode, saved): OutOfCompetition -> InCompetition (StartMatch found an opponent
// and the server answered) -> ResultMode (match time over) -> WinMode / LoseMode -> OutOfCompetition (the
// result screens: ResetData). The match timer runs as one of the base's tick actions while a duel or its
// result phase is under way. Every draw comes from the injected generator (the engine's shared one when none
// is bound). Without saved data bound (tests of other features) the duel is never running.
// Application-wide; main thread only.
#pragma once
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "app/config/InstantShowDownConfig.h"
#include "live_events/CollectedPieces.h"
#include "live_events/framework/LiveEventManager.h"
#include "live_events/instant_showdown/IInstantShowDownScenes.h"
#include "live_events/races/GetRandomAccountsRecords.h"
#include "platform/core/Event.h"
#include "platform/rx/ReactiveProperty.h"
#include "platform/rx/Subscription.h"
#include "storage/InstantShowDownDataModel.h"

namespace tilvane::di {
class Injector;
}
namespace tilvane::app {
class IGameStateManager;
struct Sprites;
}  // namespace tilvane::app
namespace tilvane::core {
class RandomGenerator;
}
namespace tilvane::server {
class CohortManager;
class LiveEventConfigReceivers;
}  // namespace tilvane::server
namespace tilvane::storage {
class InstantShowDownData;
class PlayerPrefsManager;
}  // namespace tilvane::storage

namespace tilvane::live_events {

class IRaceScreens;
class KnightRaceNetwork;
class LiveOpsBotManager;

class InstantShowDownManager final : public LiveEventManager<LiveEventServerData> {
 public:
  using Mode = storage::InstantShowDownGameMode;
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
  void OnEventFinished() override;
  LiveEventType GetEventType() const override { return LiveEventType::InstantShowDown; }
  bool IsEventActiveInContext(app::CoreLevelContext context) const override {
    return context == app::CoreLevelContext::Main;
  }
  // A main level during a running duel in which a bomb has been collected so far.
  bool IsActiveInCoreGame(app::CoreLevelContext context, bool value1) const override;
  // The duel's position line: the bombs collected so far, with the bomb's icon.
  LiveEventWarningData GetWarningData(app::CoreLevelContext context, const LeaveWarningLevel& level) const override;

  // The scenes attach themselves for their lifetime; detaching another one than the attached does nothing.
  void AttachMap(IInstantShowDownMap* map) { _map = map; }
  void DetachMap(IInstantShowDownMap* map) {
    if (_map == map) _map = nullptr;
  }
  void AttachLevel(IInstantShowDownLevel* level) { _level = level; }
  void DetachLevel(IInstantShowDownLevel* level) {
    if (_level == level) _level = nullptr;
  }

  void StartMatch();
  void OnLevelWin(app::CoreLevelContext context, const CollectedPieces& collectedExplosives);
  void OpenInstantShowDownPopup(Callback onSuccess, Callback onFail);
  void OnCloseMainPopup();
  void SetLastSeenState();
  Mode GetGameState() const;
  // 2 when the player is behind, else 1.
  int GetPlayerRank() const;
  void InvokeGameStateChange() { OnGameStateChanged.Invoke(); }
  void ResetData();
  // The bombs of a level's collected explosives; 0 without a bomb entry.
  static int GetCollectedExplosivesCount(const CollectedPieces& collectedExplosives);
  // The opponent's score request: a connection test, then the bot rule with the cached points.
  void GetBotScore(Callback onSuccess, Callback onFail, bool showLoading, bool stopLoadingOnFinish);
  // The per-tick match timer (its early end, the match time, the result phase).
  void MatchTimerStep();
  void CheckTimerStateOnSessionBegin();
  void CheckOpeningPopupConditions();

  // The cohort, looked up once and kept.
  const app::InstantShowDownCohort& CurrentCohort();
  const app::InstantShowDownConfig& Config() const;
  storage::InstantShowDownData* Data() const;
  // For a manager that is not injected (the level tools' stand-ins, tests): the saved data it works on.
  void SetPlayerPrefs(storage::PlayerPrefsManager* playerPrefsManager, const app::InstantShowDownConfig* config = nullptr) {
    _playerPrefsManager = playerPrefsManager;
    if (config) _config = config;
  }

  rx::ReactiveProperty<std::chrono::seconds> MatchRemainingTime{std::chrono::seconds::zero()};
  bool ShouldShowMainPopup = false;
  bool HasClickedOnHUD = false;

  core::Event<> OnGameStateChanged;
  core::Event<> StartMatchMake;
  core::Event<> FinishMatchMake;
  core::Event<> InCompetitionModeTransitions;
  core::Event<> CheckPlayerRank;

 private:
  void RegisterMatchTimer();
  void UnregisterMatchTimer();
  void StartDuel(const NakamaUser& opponent, core::TimePoint serverTime);
  void DecideWinner();
  void SetMode(Mode mode);
  int CurrentLevel() const;
  core::RandomGenerator& Random() const;

  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  const app::InstantShowDownConfig* _config = nullptr;
  KnightRaceNetwork* _knightRaceNetwork = nullptr;
  server::CohortManager* _cohortManager = nullptr;
  IRaceScreens* _screens = nullptr;
  LiveOpsBotManager* _liveOpsBotManager = nullptr;
  server::LiveEventConfigReceivers* _receivers = nullptr;
  core::RandomGenerator* _random = nullptr;
  app::IGameStateManager* _gameStateManager = nullptr;
  const app::Sprites* _sprites = nullptr;
  IInstantShowDownMap* _map = nullptr;
  IInstantShowDownLevel* _level = nullptr;
  rx::Subscription _gameStateSubscription;
  std::optional<app::InstantShowDownCohort> _cohort;
  std::optional<ActionId> _matchTimer;
  bool _isMatchTimerRegistered = false;
  bool _hasSeenResultMode = false;
  bool _subscribed = false;
  std::uint64_t _reinitializeSubscription = 0;
  std::uint64_t _stateSubscription = 0;
};

}  // namespace tilvane::live_events
