/*
 * Runs a mission league from the server's block to the claimed prizes. The block is copied field
 * by field into NewSquidGameData, and the mission states are built there from the stored mission
 * lists and the configuration. The saved score picks the league, and the leaderboard's record of
 * the player picks the ranking reward. After the run, CheckToFinishEvent either finishes the
 * event, leaves it open for ClaimRewards, or has Tick ask again once the leaderboard is fetched.
 */
#include "live_events/NewSquidGameManager.h"

#include <algorithm>
#include <chrono>

#include "analytics/INewSquidGameEventEmitter.h"
#include "app/text/StringDatabase.h"
#include "economy/shop/RewardManager.h"
#include "live_events/IMissionLeagueScreens.h"
#include "live_events/MissionLeagueKey.h"
#include "live_events/NewSquidGameMissionsManager.h"
#include "live_events/NewSquidGameTournamentManager.h"
#include "live_events/framework/LiveEventTime.h"
#include "live_events/framework/TournamentsData.h"
#include "platform/core/Log.h"
#include "platform/di/Injector.h"
#include "server/LiveEventConfigReceivers.h"
#include "storage/BinaryDate.h"
#include "storage/CoreGameData.h"
#include "storage/NewSquidGameData.h"
#include "storage/PlayerPrefsManager.h"

namespace tilvane::live_events {

// DataOf, ReceiverOf and BoardOf tell the shared league steps which saved data, block receiver and
// leaderboard belong to this league; the base reaches them as a friend.
storage::NewSquidGameData* NewSquidGameManager::DataOf(const storage::PlayerPrefsManager& prefs) { return prefs.NewSquidGameData; }

server::LiveEventBlockReceiver<server::NewSquidGameLiveEventServerData>& NewSquidGameManager::ReceiverOf(
    server::LiveEventConfigReceivers& receivers) {
  return receivers.newSquidGame;
}

TournamentLeaderboard& NewSquidGameManager::BoardOf(TournamentsData& tournaments) { return tournaments.NewSquidGame; }

void NewSquidGameManager::Tick() {
  LiveEventManager::Tick();
  // The post-active decision waits for a leaderboard fetch: taken on the frame after it.
  if (_waitsForLeaderboard && _tournamentManager && _tournamentManager->IsLeaderboardDataFetched) {
    // Cleared before the check, so one fetch leads to one decision. If a reward can be claimed,
    // the check returns without finishing and the claim takes over.
    _waitsForLeaderboard = false;
    CheckToFinishEvent();
  }
}

void NewSquidGameManager::Inject(di::Injector& in) {
  BaseLiveEventManager::Inject(in);
  InjectShared(in);
}

void NewSquidGameManager::SaveLiveEventData(const server::NewSquidGameLiveEventServerData& block) {
  if (block.startTime <= 0 || block.endTime <= 0) return;
  if (!_playerPrefsManager || !_playerPrefsManager->NewSquidGameData) {
    // Without storage only the base setup runs; the league's own fields, such as prizes and
    // mission lists, are not kept.
    Setup(block, liveEventClientData);
    return;
  }
  auto& data = *_playerPrefsManager->NewSquidGameData;
  // The cast passes only the part common to live events; the league's own fields are stored one by
  // one below.
  data.SetLiveEventServerData(static_cast<const LiveEventServerData&>(block));
  data.SetTournamentId(block.tournamentId);
  data.SetTitle(LocalizedTitle(block.localizedTitle, block.title,
                               _strings ? _strings->SelectedLocaleCode() : std::string_view()));
  InitializeDailyMissionsSetsIndicesData(block.dailyMissionSets);
  if (_config)
    LogMissingMissions("new squid game", "staticInfiniteMissions", block.staticInfiniteMissions, _config->missions.size());
  // Missions the configuration lacks are only logged above; the list is stored as it came.
  data.SetStaticInfiniteMissions(block.staticInfiniteMissions);
  data.SetDefinitePrize(block.definitePrize);
  data.SetLotteryPrize(block.lotteryPrize);
  data.SetVideoUrl(block.videoUrl);
  data.SetFirstReward(block.firstPrize);
  data.SetSecondReward(block.secondPrize);
  data.SetThirdReward(block.thirdPrize);
  data.SetGoldenLotteryReward(block.goldenLotteryPrize);
  data.SetSilverLotteryReward(block.silverLotteryPrize);
  data.SetBronzeLotteryReward(block.bronzeLotteryPrize);
  // Comes last, so that initialisation finds the whole block stored.
  Initialize();
}

void NewSquidGameManager::SaveCustomParameters(const std::map<std::string, std::string>& parameters) {
  (void)parameters;
  if (!_playerPrefsManager || !_playerPrefsManager->NewSquidGameData) return;
  auto& data = *_playerPrefsManager->NewSquidGameData;
  // Written directly, without the padding of InitializeDailyMissionsSetsIndicesData, so these six
  // entries give exactly six days.
  data.SetDailyMissionSetsIndices({0, 4, 8, 13, 31, 43});
  data.SetTournamentId("NewSquidGame_02");
  data.SetDefinitePrize(5);
  data.SetLotteryPrize(2);
  data.SetVideoUrl("");
  // The day states are derived from the set indices, so they are rebuilt after the indices change.
  SetupMissionsState();
}

void NewSquidGameManager::InitializeDailyMissionsSetsIndicesData(const std::vector<int>& dailyMissionSets) {
  std::vector<int> days = dailyMissionSets;
  // The days after the last one the server named repeat its set.
  if (!days.empty())
    for (int i = 0; i < 5; ++i) days.push_back(dailyMissionSets.back());
  if (_playerPrefsManager && _playerPrefsManager->NewSquidGameData)
    _playerPrefsManager->NewSquidGameData->SetDailyMissionSetsIndices(std::move(days));
}

// Clears the player's progress in a run but keeps the tournament id and prizes, which
// ResetAllEventData clears.
void NewSquidGameManager::ResetData() {
  if (!_playerPrefsManager || !_playerPrefsManager->NewSquidGameData) return;
  auto& data = *_playerPrefsManager->NewSquidGameData;
  data.SetScore(0);
  data.SetDailyScore(0);
  data.SetCachedScore(0);
  data.SetLastSeenLeagueSliderScore(0);
  data.SetHasReceivedDailyReward(false);
  data.SetIsActivationPopupShown(false);
  data.SetAreAllMissionsDone(false);
  data.SetLastScoreCachedTime(storage::BinaryDate::LocalNow());
  data.SetJoinedWeek(0);
  // With this cleared, a later CheckToFinishEvent waits for a new fetch instead of deciding on the
  // old leaderboard.
  if (_tournamentManager) _tournamentManager->IsLeaderboardDataFetched = false;
  if (_tournamentsData) _tournamentsData->ResetNewSquidGameData();
}

void NewSquidGameManager::ResetAllEventData() {
  if (!_playerPrefsManager || !_playerPrefsManager->NewSquidGameData) return;
  auto& data = *_playerPrefsManager->NewSquidGameData;
  data.SetTournamentId("");
  data.SetJoinedTournamentId("");
  data.SetVideoUrl("");
  data.SetDefinitePrize(0);
  data.SetLotteryPrize(0);
  data.SetJoinedWeek(0);
}

void NewSquidGameManager::SetupStaticInfiniteStates() {
  if (!_playerPrefsManager || !_playerPrefsManager->NewSquidGameData || !_missionsManager) return;
  auto& data = *_playerPrefsManager->NewSquidGameData;
  std::vector<storage::SquidGameMissionState> states;
  for (const app::SquidGameMission* mission : _missionsManager->GetAllMissions(data.StaticInfiniteMissions()))
    states.push_back(NewMissionState(*mission, true));
  // The new list replaces the stored one whole, so progress held in the old states is dropped.
  data.SetStaticInfiniteMissionStates(std::move(states));
}

void NewSquidGameManager::SetupDailyStates() {
  if (!_playerPrefsManager || !_playerPrefsManager->NewSquidGameData || !_missionsManager || !_config) return;
  auto& data = *_playerPrefsManager->NewSquidGameData;
  std::vector<storage::DailyMissionsState> days;
  // Each index yields one day, even an invalid one, because position in the list is the day. With
  // ten sets, {0, 99, 2} leaves the second day empty and the third still uses set 2.
  for (int set : data.DailyMissionSetsIndices()) {
    storage::DailyMissionsState day;
    if (set < 0 || set >= static_cast<int>(_config->missionSets.size())) {
      core::Log::Warning("new squid game: dailyMissionSets names set " + std::to_string(set) +
                         ", which missionSets does not hold; that day has no missions");
    } else {
      for (const app::SquidGameMission* mission :
           _missionsManager->GetAllMissions(_config->missionSets[static_cast<std::size_t>(set)].missionSet))
        day.dayMissionStates.push_back(NewMissionState(*mission, true));
    }
    days.push_back(std::move(day));
  }
  data.SetDailyMissionsStates(std::move(days));
}

void NewSquidGameManager::SetupMissionsState() {
  SetupStaticInfiniteStates();
  SetupDailyStates();
}

void NewSquidGameManager::SetDayContestData() {
  if (_playerPrefsManager && _playerPrefsManager->NewSquidGameData)
    _playerPrefsManager->NewSquidGameData->SetDurationDays(
        std::max(0, _playerPrefsManager->NewSquidGameData->LiveEventServerData().duration / 24));
}

void NewSquidGameManager::SetActivationData() {
  // The reset goes first, so the initial check at the end works on cleared progress and freshly
  // built states. That check is skipped while the event is not active.
  ResetData();
  SetupStaticInfiniteStates();
  SetupDailyStates();
  SetDayContestData();
  if (IsEventActive() && _missionsManager) _missionsManager->CheckMissionsInitialState();
}

void NewSquidGameManager::OnEventFinished() {
  if (_emitter) _emitter->OnFinish();
  // Must precede ResetData, which resets the leaderboard data the ranking is read from.
  SaveLastRanking();
  ResetData();
}

int NewSquidGameManager::GetTotalContestDays() const {
  return _playerPrefsManager && _playerPrefsManager->NewSquidGameData ? _playerPrefsManager->NewSquidGameData->DurationDays()
                                                                      : 0;
}

int NewSquidGameManager::GetCurrentDayInContest() const {
  const int total = GetTotalContestDays();
  // A run shorter than a day has no whole contest day: it is day 1 throughout.
  if (total < 1) return 1;
  // Both divisions drop the remainder. In a 7-day run, 30 hours left is 1 whole day, so it is day
  // 6; 23 hours left is 0, so day 7. At the very start 168 hours give day 0, which the clamp
  // raises to 1.
  const auto left = std::chrono::duration_cast<std::chrono::hours>(Deadline() - Now()).count() / 24;
  const std::int64_t day = static_cast<std::int64_t>(total) - left;
  return static_cast<int>(std::clamp<std::int64_t>(day, 1, total));
}

const app::NewSquidGameLeague* NewSquidGameManager::GetCurrentLeague() const {
  if (!_config || _config->leagues.empty()) return nullptr;
  // Both ends of a league's range are included, and the first match wins where ranges overlap.
  // Without saved data the score is 0.
  const int score = _playerPrefsManager && _playerPrefsManager->NewSquidGameData ? _playerPrefsManager->NewSquidGameData->Score() : 0;
  for (const auto& league : _config->leagues)
    if (league.minScore <= score && score <= league.maxScore) return &league;
  return &_config->leagues.front();
}

bool NewSquidGameManager::IsLeagueUnlocked(app::SquidLeagueType league) const {
  const app::NewSquidGameLeague* current = GetCurrentLeague();
  // Compares the enum's numeric values, so the league types must be declared in ascending order.
  return current && static_cast<int>(current->leagueType) >= static_cast<int>(league);
}

bool NewSquidGameManager::HasReceivedDailyReward() const {
  return _playerPrefsManager && _playerPrefsManager->NewSquidGameData &&
         _playerPrefsManager->NewSquidGameData->HasReceivedDailyReward();
}

void NewSquidGameManager::SetLastSeenScoreInLeagueSlider(int seenScore) {
  if (_playerPrefsManager && _playerPrefsManager->NewSquidGameData)
    _playerPrefsManager->NewSquidGameData->SetLastSeenLeagueSliderScore(seenScore);
}

void NewSquidGameManager::SetLastSeenScoreInDailySlider(int seenScore) {
  if (!_playerPrefsManager || !_playerPrefsManager->NewSquidGameData || !_config) return;
  auto& data = *_playerPrefsManager->NewSquidGameData;
  data.SetLastSeenDailySliderScore(seenScore);
  // With a needed score of 50, seeing 40 grants nothing, 50 grants the reward, and a later 60
  // grants nothing while the received flag stays set.
  if (seenScore >= _config->dailyProgressBar.neededDailyScore && !data.HasReceivedDailyReward()) {
    // Marked before the score rises, so a call made from within IncreaseScore cannot grant it
    // again.
    data.SetHasReceivedDailyReward(true);
    if (_missionsManager) _missionsManager->IncreaseScore(_config->dailyProgressBar.rewardCount);
  }
}

bool NewSquidGameManager::CanClaimRewards() const { return IsEventPostActive() && HasAnyReward(); }

// Runs as a chain of callbacks: show the items, grant them, show the final help, then finish. Each
// step is moved into the one before it, so each callback must be run at most once.
void NewSquidGameManager::ClaimRewards(std::function<void()> callback) {
  const TournamentLeaderboard* board = _tournamentsData ? &_tournamentsData->NewSquidGame : nullptr;
  const auto* reward = board && board->UserRecord ? GetRankingRewards(board->UserRecord->Ranking) : nullptr;
  // A second claim is refused until `finish` has run; a refused claim does not run its callback.
  if (!reward || _claiming) return;
  _claiming = true;
  // Copied, because the steps below may run after the screens close, when the source of the
  // pointer may have changed.
  const app::SquidGameLeaderboardReward prize = *reward;
  auto finish = [this, prize, callback = std::move(callback)] {
    _claiming = false;
    if (callback) callback();
    // With a definite prize this step leaves the event unfinished; the tournament id and prize
    // fields are cleared in both cases.
    if (!prize.hasDefinitePrize) FinishEvent();
    ResetAllEventData();
  };
  auto message = [this, prize, finish = std::move(finish)]() mutable {
    // The help is shown only for a lottery or definite prize; otherwise, or without screens, the
    // chain goes straight on.
    if ((prize.hasLotteryPrize || prize.hasDefinitePrize) && _screens)
      _screens->ShowFinalRewardHelp(MissionLeagueGeneration::Second, prize.hasLotteryPrize, std::move(finish));
    else
      finish();
  };
  // With no items, both the reward screen and the grant are skipped.
  if (prize.rewardItems.empty()) {
    message();
    return;
  }
  auto grant = [this, prize, message = std::move(message)]() mutable {
    if (_rewardManager) _rewardManager->GrantNewSquidGameRewards(prize.rewardItems);
    message();
  };
  // The items are granted from the screen's callback; without screens they are granted at once.
  if (_screens)
    _screens->ShowRewards(prize.rewardItems, std::move(grant));
  else
    grant();
}

void NewSquidGameManager::CheckToFinishEvent() {
  // An open claim holds the event in its post-active phase, so the player can still collect.
  if (!IsEventPostActive() || CanClaimRewards()) return;
  if (_tournamentManager && _tournamentManager->IsLeaderboardDataFetched) {
    FinishEvent();
    return;
  }
  // Tick sees this flag and repeats the check once the leaderboard data is there.
  _waitsForLeaderboard = true;
}

void NewSquidGameManager::SaveLastRanking() {
  const TournamentLeaderboard* board = _tournamentsData ? &_tournamentsData->NewSquidGame : nullptr;
  // Without a record of the player, the ranking saved earlier stays as it was.
  if (board && board->UserRecord && _playerPrefsManager && _playerPrefsManager->NewSquidGameData)
    _playerPrefsManager->NewSquidGameData->SetLastTournamentRanking(board->UserRecord->Ranking);
}

}  // namespace tilvane::live_events
