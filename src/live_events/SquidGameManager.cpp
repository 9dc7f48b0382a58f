/*
 * Carries the weekly event from its server block to the paid prize. SaveLiveEventData copies the
 * block into the player's SquidGameData and initialises the event again; activation then clears
 * the week's progress and builds fresh mission states from the stored mission list. Once the event
 * is post-active it either finishes at once or waits for ClaimRewards, which leads through the
 * reward and help screens by chained callbacks. The stored data, the tournament board and the
 * missions manager are shared with the other league classes, so the order of resetting, saving and
 * rebuilding matters.
 */
#include "live_events/SquidGameManager.h"

#include "analytics/ISquidGameEventEmitter.h"
#include "app/text/StringDatabase.h"
#include "economy/shop/RewardManager.h"
#include "live_events/IMissionLeagueScreens.h"
#include "live_events/MissionLeagueKey.h"
#include "live_events/SquidGameMissionsManager.h"
#include "live_events/SquidGameTournamentManager.h"
#include "live_events/framework/TournamentsData.h"
#include "platform/di/Injector.h"
#include "server/LiveEventConfigReceivers.h"
#include "storage/CoreGameData.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/SquidGameData.h"

namespace tilvane::live_events {

// This and the next two functions are the private hooks through which the befriended base template
// reaches this league's own record, receiver and board.
storage::SquidGameData* SquidGameManager::DataOf(const storage::PlayerPrefsManager& prefs) { return prefs.SquidGameData; }

server::LiveEventBlockReceiver<server::SquidGameLiveEventServerData>& SquidGameManager::ReceiverOf(
    server::LiveEventConfigReceivers& receivers) {
  return receivers.squidGame;
}

TournamentLeaderboard& SquidGameManager::BoardOf(TournamentsData& tournaments) { return tournaments.SquidGame; }

void SquidGameManager::Inject(di::Injector& in) {
  BaseLiveEventManager::Inject(in);
  InjectShared(in);
}

void SquidGameManager::SaveLiveEventData(const server::SquidGameLiveEventServerData& block) {
  // A block without both times is dropped before anything is written, so the stored schedule stays
  // as it was.
  if (block.startTime <= 0 || block.endTime <= 0) return;
  if (!_playerPrefsManager || !_playerPrefsManager->SquidGameData) {
    // With no player data to store into, the event is set up straight from the block and the rest
    // of the block is not kept.
    Setup(block, liveEventClientData);
    return;
  }
  auto& data = *_playerPrefsManager->SquidGameData;
  // The cast passes only the part common to all live events; the league's own fields are stored
  // one by one below.
  data.SetLiveEventServerData(static_cast<const LiveEventServerData&>(block));
  data.SetTournamentId(block.tournamentId);
  data.SetTitle(LocalizedTitle(block.localizedTitle, block.title,
                               _strings ? _strings->SelectedLocaleCode() : std::string_view()));
  // Indexes without a configured mission are stored all the same; GetAllMissions leaves them out
  // when it reads the list.
  if (_config) LogMissingMissions("squid game", "missions", block.missions, _config->missions.size());
  data.SetMissions(block.missions);
  data.SetDefinitePrize(block.definitePrize);
  data.SetLotteryPrize(block.lotteryPrize);
  data.SetWeekNumber(block.weekNumber);
  data.SetTotalWeeks(block.totalWeeks);
  data.SetVideoUrl(block.videoUrl);
  data.SetFirstReward(block.firstPrize);
  data.SetSecondReward(block.secondPrize);
  data.SetThirdReward(block.thirdPrize);
  // Comes last, so the event starts again with the whole block already stored.
  Initialize();
}

void SquidGameManager::SaveCustomParameters(const std::map<std::string, std::string>& parameters) {
  (void)parameters;
  if (!_playerPrefsManager || !_playerPrefsManager->SquidGameData) return;
  auto& data = *_playerPrefsManager->SquidGameData;
  data.SetMissions({0, 4, 8, 13, 31, 43});
  data.SetTournamentId("SquidGame_4");
  data.SetDefinitePrize(5);
  data.SetLotteryPrize(2);
  data.SetWeekNumber(6);
  data.SetTotalWeeks(6);
  data.SetVideoUrl("");
  // The mission list has just been replaced, and states built for the old list would not fit it.
  RebuildMissionStates();
}

void SquidGameManager::ResetWeek() {
  if (!_playerPrefsManager || !_playerPrefsManager->SquidGameData) return;
  auto& data = *_playerPrefsManager->SquidGameData;
  // In later weeks the points stay, so the score adds up over the weeks of one tournament.
  if (data.WeekNumber() == 1) {
    data.SetScore(0);
    data.SetCachedScore(0);
  }
  data.SetIsActivationPopupShown(false);
  data.SetAreAllMissionsDone(false);
  data.SetNumberOfDoneMissions(0);
  // The fetched flag is dropped along with the board data, so that it does not vouch for a board
  // that was reset.
  if (_tournamentManager) _tournamentManager->IsLeaderboardDataFetched = false;
  if (_tournamentsData) _tournamentsData->ResetSquidGameData();
}

void SquidGameManager::RebuildMissionStates() {
  // Without the missions manager the old states are left alone rather than replaced by an empty
  // list.
  if (!_playerPrefsManager || !_playerPrefsManager->SquidGameData || !_missionsManager) return;
  std::vector<storage::SquidGameMissionState> states;
  // Takes all missions of the week, not only the offered ones: a mission without a state is never
  // offered, so later ones need theirs from the start.
  for (const app::SquidGameMission* mission : _missionsManager->GetAllMissions())
    states.push_back(NewMissionState(*mission, false));
  _playerPrefsManager->SquidGameData->SetMissionsState(std::move(states));
}

void SquidGameManager::SetActivationData() {
  ResetWeek();
  RebuildMissionStates();
  // The check runs on the states just rebuilt, hence after both steps above.
  if (IsEventActive() && _missionsManager) _missionsManager->CheckMissionsInitialState();
}

void SquidGameManager::OnEventPostActive() {
  // With a prize to claim, the event stays post-active and finishing is left to ClaimRewards.
  if (!CanClaimRewards()) FinishEvent();
}

void SquidGameManager::OnEventFinished() {
  if (_emitter) _emitter->OnFinish();
  // Must precede ResetWeek, which resets the tournament data along with the week.
  if (_tournamentManager) _tournamentManager->SaveLastRanking();
  ResetWeek();
}

bool SquidGameManager::IsLastWeek() const {
  return _playerPrefsManager && _playerPrefsManager->SquidGameData &&
         _playerPrefsManager->SquidGameData->WeekNumber() == _playerPrefsManager->SquidGameData->TotalWeeks();
}

bool SquidGameManager::CanClaimRewards() const { return IsEventPostActive() && IsLastWeek() && HasAnyReward(); }

// Runs as a chain: rewards screen, grant, help screen for a lottery or definite prize, then
// finish. A step without items or without screens is passed over, and the chain goes straight on
// to the next.
void SquidGameManager::ClaimRewards(std::function<void()> callback) {
  const TournamentLeaderboard* board = _tournamentsData ? &_tournamentsData->SquidGame : nullptr;
  const auto* reward = board && board->UserRecord ? GetRankingRewards(board->UserRecord->Ranking) : nullptr;
  // Without a board, a user record or a prize for the rank, nothing happens and the callback is
  // not called. The flag stays set until the chain ends, so a second tap cannot grant the prize
  // twice.
  if (!reward || _claiming) return;
  _claiming = true;
  // Copied, because the callbacks below may run long after this call, when the reward behind the
  // pointer may have changed.
  const app::SquidGameLeaderboardReward prize = *reward;
  auto finish = [this, prize, callback = std::move(callback)] {
    _claiming = false;
    if (callback) callback();
    // A definite prize leaves the event unfinished here, though its record is still emptied below.
    // FinishEvent comes before that, while the week number and tournament id are still stored.
    if (!prize.hasDefinitePrize) FinishEvent();
    if (!_playerPrefsManager || !_playerPrefsManager->SquidGameData) return;
    auto& data = *_playerPrefsManager->SquidGameData;
    data.SetTournamentId("");
    data.SetJoinedTournamentId("");
    data.SetDefinitePrize(0);
    data.SetLotteryPrize(0);
    data.SetJoinedWeek(0);
    data.SetWeekNumber(0);
    data.SetTotalWeeks(0);
    data.SetVideoUrl("");
  };
  auto message = [this, prize, finish = std::move(finish)]() mutable {
    if ((prize.hasLotteryPrize || prize.hasDefinitePrize) && _screens)
      _screens->ShowFinalRewardHelp(MissionLeagueGeneration::First, prize.hasLotteryPrize, std::move(finish));
    else
      finish();
  };
  if (prize.rewardItems.empty()) {
    message();
    return;
  }
  auto grant = [this, prize, message = std::move(message)]() mutable {
    // Granting waits for the rewards screen to call back, so the items are not paid out before the
    // player has seen them.
    if (_rewardManager) _rewardManager->GrantSquidGameRewards(prize.rewardItems);
    message();
  };
  if (_screens)
    _screens->ShowRewards(prize.rewardItems, std::move(grant));
  else
    grant();
}

int SquidGameManager::DoneStates() const {
  if (!_playerPrefsManager || !_playerPrefsManager->SquidGameData) return 0;
  int done = 0;
  for (const auto& state : _playerPrefsManager->SquidGameData->MissionsState())
    if (state.isDone) ++done;
  return done;
}

bool SquidGameManager::CanShowHintPopup() const {
  const int done = DoneStates();
  // True while more missions are done than were last recorded: 3 done against a recorded 2 shows
  // the hint, and after UpdateNumberOfDoneMissions it stays away until a fourth. The data needs no
  // null check, since DoneStates answers 0 without it and the first test fails.
  return done > 2 && _playerPrefsManager->SquidGameData->NumberOfDoneMissions() < done;
}

void SquidGameManager::UpdateNumberOfDoneMissions() {
  if (_playerPrefsManager && _playerPrefsManager->SquidGameData)
    _playerPrefsManager->SquidGameData->SetNumberOfDoneMissions(DoneStates());
}

}  // namespace tilvane::live_events
