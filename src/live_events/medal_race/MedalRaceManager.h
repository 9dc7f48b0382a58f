// The medal race (block `medalRaceData` of the live general configuration): a contest with its own chain of
// levels, played in level context MedalRace, whose won levels earn tickets that are the player's score in a
// server tournament, with real-world prizes for the top places, a lottery band and game rewards.
//
// Tickets of a won level: the difficulty's set by the level's lose count (0, 1, 2, more), the booster's
// coefficient (when 2 or more) on the base, plus the extra-move tickets. A first-try win adds the set's
// first-try medals until the slider's total is reached. Activation resets the contest's player state.
//
// The tournament: a joined player's won tickets are cached (saved) and written as increments by the
// synchronisation (join by the server function when not joined, write the cache, fetch the tournament, the
// leaderboard and the server's time). One write of the cache at a time; what was sent is subtracted after
// it, so tickets won meanwhile stay cached. A synchronisation asked for while one runs keeps its callback
// and calls it when the running one ends. The restart writes minus the server's own score, never below 0.
//
// Bans and increments stay client-decided (the peer's format); a real server must check both.
// Application-wide, made and initialised by the container, ticked every frame. Main thread only.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/config/CoreLevelContext.h"
#include "app/config/LevelDifficulty.h"
#include "app/config/MedalRaceConfig.h"
#include "app/services/MedalRaceWinners.h"
#include "live_events/framework/LiveEventManager.h"
#include "platform/async/Task.h"
#include "platform/core/Event.h"
#include "platform/di/Interfaces.h"
#include "server/LiveEventBlocks.h"

namespace tilvane::app {
struct CoreMetaData;
class LogicUtility;
class StringDatabase;
}  // namespace tilvane::app
namespace tilvane::analytics {
class IMedalRaceEventEmitter;
}  // namespace tilvane::analytics
namespace tilvane::economy {
class ResourceManager;
class RewardManager;
class ShopManager;
}  // namespace tilvane::economy
namespace tilvane::server {
class DDADataManager;
class LiveEventConfigReceivers;
class ServerData;
}  // namespace tilvane::server
namespace tilvane::storage {
class IServerStorage;
class MedalRaceData;
class PlayerPrefsManager;
}  // namespace tilvane::storage

namespace tilvane::live_events {

class IMedalRaceScreens;
class MedalRaceTournamentHandler;
class TournamentsData;
struct LeaderboardUserData;

// The popup handler types the map opens for the race (MedalRaceMainPopupHandler, MedalRaceActivationPopupHandler
// in the map's flow) by the kind the manager names.
enum class MedalRacePopupKind { None, Main, Activation };

class MedalRaceManager : public LiveEventManager<server::MedalRaceLiveEventServerData>, public app::IMedalRaceWinners {
 public:
  using Interfaces = di::Interfaces<app::IMedalRaceWinners>;
  using Callback = std::function<void()>;

  // The public document the server writes when a race has been decided.
  static constexpr const char* WinnersCollection = "medalrace";
  static constexpr const char* WinnersKey = "winners";
  static constexpr std::size_t WinnersCount = 3;
  static constexpr const char* ServerTimeRpc = "servertime";

  ~MedalRaceManager() override;
  void Inject(di::Injector& in);
  // Takes the saved records, refreshes the tournament when joined and fetches the last race's winners.
  void Initialize() override;

  void SaveLiveEventData(const server::MedalRaceLiveEventServerData& record) override;
  void SaveCustomParameters(const std::map<std::string, std::string>& parameters) override { (void)parameters; }
  void SetActivationData() override;
  void SaveData() override;
  bool CanActiveEvent() override;
  bool CanPreActiveEvent() override;
  void OnEventStart() override;
  void OnEventPostActive() override;
  void OnEventFinished() override;
  LiveEventType GetEventType() const override { return LiveEventType::MedalRace; }
  bool IsEventActiveInContext(app::CoreLevelContext context) const override {
    return context == app::CoreLevelContext::MedalRace;
  }
  bool IsActiveInCoreGame(app::CoreLevelContext context, bool value1) const override {
    (void)value1;
    return IsEventActiveInContext(context);
  }
  // Leaving a medal race level warns of nothing for this event.
  LiveEventWarningData GetWarningData(app::CoreLevelContext context, const LeaveWarningLevel& level) const override {
    (void)context;
    (void)level;
    return {};
  }

  // --- Levels and tickets ---
  // A won medal-race level with its ticket total: the chain moves on, the tickets are cached, then the
  // tournament is synchronised.
  virtual void OnMedalRaceWin(int medals, int levelNumber, const Callback& onComplete);
  // Synchronises the tournament when the event is active or post-active and the player has joined, else
  // calls `onComplete` at once. While a synchronisation runs the callback waits for its end.
  virtual void InitializeData(const Callback& onComplete = {});
  // The base tickets of a win of that difficulty by the level's lose count; `increaseGoldMedals` counts the
  // first-try medals, `useBoosterCoefficient` multiplies by the selected booster. A difficulty outside the
  // three raises std::out_of_range naming "levelDifficulty".
  int CalculateMedalRaceTickets(app::LevelDifficulty levelDifficulty, bool increaseGoldMedals,
                                bool useBoosterCoefficient);
  int GetTicketsInTryCount(const app::MedalRaceRewardWinLevel& rewardSet, bool increaseFirstTryMedals);
  // The moves' tickets: coefficient × moves in single precision, rounded half to even, capped at the limit.
  int GetMedalRaceExtraMoveMedalsReward(int medals) const;
  // base × coefficient (a coefficient below 2 counts as 1), plus the extra-move tickets.
  static int GetMedalRaceFinalReward(int baseReward, int extraMoveReward, int boosterCoefficient);
  void CacheUserTicketsCount(int tickets);
  // Caches the difference when `tickets` is above the shown total; otherwise nothing.
  void SetTickets(int tickets);
  void SetupParametersAfterWining(int medals) { CacheUserTicketsCount(medals); }

  // --- Popups and hints ---
  MedalRacePopupKind GetCurrentPopupKind() const;
  bool CanShowPopup();
  bool CanShowHint();
  virtual bool ShouldGoStraightToMedalRacePopup();

  // --- League, restart, day and boosters ---
  // The last league holding the player's level and purchase total (strictly), else the first; none without
  // leagues.
  const app::MedalRaceLeague* GetMedalRaceLeague() const;
  // The last coin entry holding the level (inclusive), else the first entry's; 0 without entries.
  int GetMedalRaceLeagueRequiredCoin(const app::MedalRaceLeague& league) const;
  int GetMedalRaceLeagueRequiredCoinNumber() const;
  // The player who joins: the tournament is synchronised (joining it first); the caller sets
  // PaidCompetitionCoin on success.
  void OnPaidCompetitionPrice(Callback onSuccess, Callback onFail);
  // Too few coins: the shop opens (source MedalRaceRestart) and nothing changes. Otherwise the server score
  // is brought to 0, then the chain is reset, the price taken and `onSuccess` run.
  void RestartMedalRace(Callback onSuccess);
  // The day of the contest from 1 to durationDays, by the last server time against the deadline.
  int GetCurrentDayInContest() const;
  int GetTotalContestDays() const;
  // The day's coefficient; past the authored days the last one, logged.
  int GetCurrentDayBoosterCoefficient() const;
  // The booster chosen before a level: its coefficient times the day's, and its price.
  void SelectBooster(const app::MedalRaceBooster& booster);

  void GrantProgressBarRewards(const std::vector<app::ShopItem>& rewards, int rewardIndex);
  std::string GetTitle() const;
  std::string GetTournamentId() const;
  bool IsJoinedToTournament() const;
  void GoToSupportSection();
  void OnMedalRaceLevelsComplete();

  // --- The tournament ---
  void UpdateTournamentData(Callback onSuccess, Callback onFail);
  async::Task<> JoinToMedalRaceTournament(Callback onSuccess, Callback onFail);
  std::string GetMedalRaceTournamentRequestPayload() const;
  async::Task<> SubmitCachedUserScores(Callback onComplete = {});
  async::Task<> FetchMedalRaceLeaderboardData(Callback onComplete);
  void SaveUserTournamentId(const std::string& id);
  void InvokeOnLeaderboardDataFetched();
  void UpdateSelfScore();
  static const LeaderboardUserData* FindOwnUserData(const std::vector<LeaderboardUserData>& usersData);
  void SaveLastRanking();
  bool IsFetchOperationInProgress() const { return _isFetchOperationInProgress; }

  // --- Prizes and winners ---
  const app::MedalRaceLeaderboardReward* GetRankingRewards(int ranking) const;
  const app::MedalRaceLeaderboardReward* GetLotteryReward() const;
  const app::MedalRaceLeaderboardReward* GetRewardWithId(const std::string& id) const override;
  bool IsUserFirstThree() const;
  bool DoesUserHaveReward() const;
  // The claim of the post-active phase; see the contest's end in the header's comment of the screens.
  void GrantMedalRaceRewards(Callback onComplete);

  // Reads the winners' document; only a record with exactly three names is kept.
  void DownloadWinnersNames();
  bool HasGotWinners() const override { return _hasGotWinners; }
  const app::WinnersNames& GetWinnersNames() const override { return _winnersNames; }
  // Takes the winners' document as the server sent it; false when it was not kept.
  bool ReceiveWinnersNames(const std::string& jsonValue);

  bool IsLeaderboardDataFetched = false;
  core::Event<> OnLeaderboardDataFetched;

  // For tests and tools without a container.
  void SetConfig(const app::MedalRaceConfig* config) { _config = config; }

 private:
  storage::MedalRaceData* Data() const;
  int CurrentLevel() const;
  int LoseCount() const;
  int OwnPlace() const;
  async::Task<> UpdateTournamentDataRoutine(Callback onSuccess, Callback onFail);
  async::Task<> RestartMedalRaceData(Callback onSuccess, Callback onFail);
  void ResetChain();
  void EndSynchronisation();
  void Run(async::Task<> task);
  async::Task<> DownloadWinnersNamesRoutine();

  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  const app::MedalRaceConfig* _config = nullptr;
  server::LiveEventConfigReceivers* _receivers = nullptr;
  MedalRaceTournamentHandler* _tournamentHandler = nullptr;
  TournamentsData* _tournamentsData = nullptr;
  server::ServerData* _serverData = nullptr;
  server::DDADataManager* _ddaDataManager = nullptr;
  app::CoreMetaData* _coreMetaData = nullptr;
  economy::ResourceManager* _resourceManager = nullptr;
  economy::RewardManager* _rewardManager = nullptr;
  economy::ShopManager* _shopManager = nullptr;
  analytics::IMedalRaceEventEmitter* _emitter = nullptr;
  IMedalRaceScreens* _screens = nullptr;
  const app::StringDatabase* _strings = nullptr;
  const app::LogicUtility* _logicUtility = nullptr;
  storage::IServerStorage* _serverStorage = nullptr;
  std::uint64_t _reinitializeSubscription = 0;

  bool _isFetchOperationInProgress = false;
  std::vector<Callback> _waitingCallbacks;
  bool _isFlushInProgress = false;
  // Tickets written while the lists of this run were not fetched yet: still cached, subtracted at the next
  // fetch, never sent again.
  int _sentAwaitingFetch = 0;
  bool _restarting = false;
  std::vector<async::Task<>> _tasks;
  app::WinnersNames _winnersNames;
  bool _hasGotWinners = false;
  async::Task<> _winnersDownload;
};

}  // namespace tilvane::live_events
