/*
 * Pays out a won level in two phases that meet in LevelEndingData. HandleWinScore resets the
 * context's lose count, lets the context handler write its scores and then stores the fashion
 * cash; HandleProgression reads these values back while it advances passes and live events and
 * grants the rewards, so it must come second. The base class owns the shared sequence and the
 * helpers, and the main, cat, NL and medal race handlers supply the context's own steps, adding
 * their managers on top of the base injection.
 */
#include "analytics/AnalyticsEventEmitter.h"
#include "analytics/LiveOpsEventEmitter.h"
#include "analytics/LuckyBetEventEmitter.h"
#include "app/config/CohortEntities.h"
#include "app/config/DesignConfigs.h"
#include "app/config/FashionGameConfig.h"
#include "app/config/MissionsConfigs.h"
#include "app/config/NLConfigs.h"
#include "app/config/SquidGameConfig.h"
#include "app/services/CoreMetaData.h"
#include "board/model/core/CollectiveItemsData.h"
#include "board/model/core/LevelData.h"
#include "board/model/core/LevelEndingData.h"
#include "board/model/core/SessionDataContainer.h"
#include "board/model/data/DesignParameters.h"
#include "board/model/data/LevelModel.h"
#include "board/systems/CatContextWinHandler.h"
#include "board/systems/LevelSceneManagers.h"
#include "board/systems/MainContextWinHandler.h"
#include "board/systems/MedalRaceContextWinHandler.h"
#include "board/systems/NLContextWinHandler.h"
#include "economy/offers/LuckyBetManager.h"
#include "economy/shop/ProgressiveDiscountManager.h"
#include "economy/shop/RewardManager.h"
#include "live_events/CatEventManager.h"
#include "live_events/FashionGameManager.h"
#include "live_events/instant_showdown/InstantShowDownManager.h"
#include "live_events/races/KnightRaceManager.h"
#include "live_events/lava_quest/LavaQuestManager.h"
#include "live_events/medal_race/MedalRaceManager.h"
#include "live_events/MissionsManager.h"
#include "live_events/new_mission/NewMissionManager.h"
#include "live_events/ticket_leaderboard/NLManager.h"
#include "live_events/NewSquidGameMissionsManager.h"
#include "live_events/parrot/ParrotEventManager.h"
#include "live_events/season_pass/RewardPassManager.h"
#include "live_events/rocket_cannon/RocketCannonManager.h"
#include "live_events/season_pass/SeasonPassManager.h"
#include "live_events/races/SpaceRaceManager.h"
#include "live_events/SquidGameMissionsManager.h"
#include "live_events/super_ball/SuperBallManager.h"
#include "platform/di/Injector.h"
#include "storage/DDAData.h"
#include "storage/IPlayerCohort.h"
#include "storage/MetaGameData.h"
#include "storage/NewSquidGameData.h"
#include "storage/OfferData.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/ProgressionEventsData.h"
#include "storage/SquidGameData.h"
#include "teams/TeamChestManager.h"
#include "teams/TeamsTournamentManager.h"

namespace tilvane::board {
namespace {

// The configuration's difficulty of a level's (the same values).
app::LevelDifficulty ConfigDifficulty(LevelDifficulty difficulty) {
  // Converts through the plain number, so the two enums have to be changed together; a difference
  // between them would not be caught here.
  return static_cast<app::LevelDifficulty>(static_cast<std::int32_t>(difficulty));
}

// The live events count pieces by their colour or kind number.
template <class Key>
live_events::CollectedPieces ByNumber(const std::map<Key, std::int32_t>& counts) {
  // An empty map gives an empty result, so callers need no check for a level in which nothing was
  // collected.
  live_events::CollectedPieces pieces;
  for (const auto& [key, amount] : counts) pieces.emplace(static_cast<std::int32_t>(key), amount);
  return pieces;
}

}  // namespace

// The context handlers below call this first and then add their own managers, so the shared steps
// find their pointers set in each of those contexts.
void WinHandler::Inject(di::Injector& in) {
  in(_sessionDataContainer)(LevelModel)(_designParameters)(FashionGameConfig)(PlayerPrefsManager)(CoreMetaData)(
      _fashionGameManager)(_progressiveDiscountManager)(_rewardManager)(_rocketCannonManager)(_parrotEventManager)(
      _instantShowDownManager)(_superBallManager)(_spaceRaceManager)(_lavaQuestManager)(_seasonPassManager)(
      _rewardPassManager)(_squidGameMissionsManager)(_newSquidGameMissionsManager)(_newMissionManager)(
      _luckyBetManager)(_missionsManager)(_teamChestManager)(_analyticsEventEmitter);
}

// Both phases read and write through these three pointers, so this must run before either of them.
void WinHandler::Initialize() {
  _levelEndingData = &_sessionDataContainer->GetData<LevelEndingData>();
  _levelData = &_sessionDataContainer->GetData<LevelData>();
  _collectiveItemsData = &_sessionDataContainer->GetData<CollectiveItemsData>();
}

void WinHandler::HandleWinScore() {
  // A won level starts the context's offer conditions afresh.
  const app::CoreLevelContext context = GetContext();
  PlayerPrefsManager->OfferData->UpdateOfferConditionData([context](storage::OfferConditionData data) {
    // Works on a copy that is returned whole: the counts are unpacked, one entry is set and they
    // are packed again, so other contexts keep theirs. With Main at 3 and NL at 2, a Main win
    // leaves 0 and 2. A context without an entry gets one at 0.
    auto counts = data.lastLevelLoseCounts.ToDictionary();
    counts[context] = 0;
    data.lastLevelLoseCounts.FromDictionary(counts);
    return data;
  });
  HandleContextWinScore();
  HandleFashionGameCashReward();
}

void WinHandler::HandleProgression() {
  HandleRewardPassProgression();
  HandleContextProgression();
  HandleSeasonPassProgression();
  HandleLuckyBetProgression();
  HandleSquidGameProgression(GetContext());
  HandleInstantShowDown(GetContext(), *_collectiveItemsData);
  HandleTeamChestProgression();
  HandleNewMissionProgression();
  HandleSuperBallProgression(GetContext());
  // Grants the coins and cash that HandleWinScore left in the record. The context's own progress
  // has already been made by this point, while the space race and lava quest are told of the win
  // only afterwards.
  _rewardManager->GrantLevelRewards(GetContext(), _levelEndingData->FinalScore, _levelEndingData->FashionCash);
  HandleSpaceRaceProgression(GetContext());
  HandleSLavaQuestProgression(GetContext());
}

bool WinHandler::HasBoughtExtraMove() const { return _levelEndingData->LastBoughtExtraMove != 0; }

// With 5 moves left and 10 coins per move this gives 50. After a bought extra move it gives 0
// however many moves are left, so bought moves cannot be turned back into coins.
std::int32_t WinHandler::GetRemainedMovesScore() const {
  if (HasBoughtExtraMove()) return 0;
  return _levelData->RemainingMoves() * _designParameters->rewardPerExtraMove;
}

void WinHandler::CalculateFashionCash(const app::CashLevel& cashLevel) {
  _levelEndingData->FashionCash =
      _fashionGameManager->CalculateFashionCash(cashLevel, ConfigDifficulty(LevelModel->difficulty));
  storage::ProgressionEventsData& events = *PlayerPrefsManager->ProgressionEventsData;
  events.SetShouldShowCashHint(true);
  // Repeats the amount stored just above, so the hint shows the same cash that GrantLevelRewards
  // is given later.
  events.SetLastHintedCashAmount(_levelEndingData->FashionCash);
}

void WinHandler::HandleParrotProgression() { _parrotEventManager->IncrementStep(); }

void WinHandler::HandleRocketCannonProgression() { _rocketCannonManager->IncreaseWinStreak(GetContext()); }

void WinHandler::HandleProgressiveDiscountProgression() { _progressiveDiscountManager->IncreaseCollectedStars(1); }

// One win adds 1 to each of three separate targets. This is reached through the main context's
// progression, not through the shared sequence.
void WinHandler::HandleMissionsProgression() {
  _missionsManager->CheckStepTarget(app::MissionTargetType::PassLevel, 1);
  _missionsManager->CheckStepTarget(app::MissionTargetType::PassLevelWithoutLoosing, 1);
  _missionsManager->CheckStepTarget(app::MissionTargetType::CollectStar, 1);
}

// The collected items pass through the lucky bet manager first, so the reward pass receives the
// count which that manager returns and not the raw one. The season pass step does the same with
// its own items.
void WinHandler::HandleRewardPassProgression() {
  _rewardPassManager->ProgressionTypeHandler(
      GetContext(), ConfigDifficulty(LevelModel->difficulty),
      _luckyBetManager->GetRewardCount(_levelEndingData->NumberOfCollectedRewardPassItems));
}

void WinHandler::HandleSeasonPassProgression() {
  _seasonPassManager->ProgressionTypeHandler(
      GetContext(), ConfigDifficulty(LevelModel->difficulty),
      _luckyBetManager->GetRewardCount(_levelEndingData->NumberOfCollectedSeasonPassItems));
}

// Only reports the bet to analytics; its effect on the pass items was already applied through
// GetRewardCount in the two pass steps.
void WinHandler::HandleLuckyBetProgression() {
  if (_luckyBetManager->IsLuckyBetActiveInCoreGame()) _analyticsEventEmitter->LiveOps().LuckyBet().OnBetRewarded();
}

// Serves two events that are checked independently, so one win can count for both. The first takes
// beads from any context but wins from Main alone; the second takes everything from Main or NL and
// nothing from elsewhere. With both active, an NL win gives the first its beads only, and gives
// the second beads, explosives, a win, a win in a row and a played level.
void WinHandler::HandleSquidGameProgression(app::CoreLevelContext context) {
  using app::SquidGameMissionType;
  const live_events::CollectedPieces beads = ByNumber(_collectiveItemsData->NumberOfCollectedBeads);
  if (PlayerPrefsManager->SquidGameData->LiveEventClientData().isActive) {
    _squidGameMissionsManager->HandleCollectedBeadsProgression(beads);
    if (context == app::CoreLevelContext::Main) {
      _squidGameMissionsManager->HandleMissionProgression(SquidGameMissionType::Wins, 1);
      _squidGameMissionsManager->HandleMissionProgression(SquidGameMissionType::WinsInARow, 1);
    }
  }
  const bool countsHere = context == app::CoreLevelContext::Main || context == app::CoreLevelContext::NL;
  if (PlayerPrefsManager->NewSquidGameData->LiveEventClientData().isActive && countsHere) {
    _newSquidGameMissionsManager->HandleCollectedBeadsProgression(beads);
    _newSquidGameMissionsManager->HandleCollectedExplosivesProgression(
        ByNumber(_collectiveItemsData->NumberOfCollectedExplosives), context);
    _newSquidGameMissionsManager->HandleMissionProgression(SquidGameMissionType::Wins, 1);
    _newSquidGameMissionsManager->HandleMissionProgression(SquidGameMissionType::WinsInARow, 1);
    _newSquidGameMissionsManager->HandleInfiniteMissionProgression(SquidGameMissionType::LevelPlay, 1);
  }
}

void WinHandler::HandleInstantShowDown(app::CoreLevelContext context, const CollectiveItemsData& collectiveItemsData) {
  _instantShowDownManager->OnLevelWin(context, ByNumber(collectiveItemsData.NumberOfCollectedExplosives));
}

void WinHandler::HandleTeamChestProgression() { _teamChestManager->OnLevelWin(GetContext()); }

void WinHandler::HandleNewMissionProgression() {
  _newMissionManager->OnWinLevel(GetContext(), ByNumber(_collectiveItemsData->NumberOfCollectedBeads),
                                 ByNumber(_collectiveItemsData->NumberOfCollectedExplosives));
}

void WinHandler::HandleSuperBallProgression(app::CoreLevelContext context) {
  _superBallManager->OnLevelWin(context, 1);
}

void WinHandler::HandleSpaceRaceProgression(app::CoreLevelContext context) { _spaceRaceManager->OnLevelWin(context); }

// The lose count behind the power-up hint is reset here as well. As this is the last step of
// HandleProgression, the reset happens on a win in whichever context uses that sequence.
void WinHandler::HandleSLavaQuestProgression(app::CoreLevelContext context) {
  _lavaQuestManager->HandleProgression(context, false);
  ResetHintUsePowerUpLoseCount();
}

void WinHandler::ResetHintUsePowerUpLoseCount() { PlayerPrefsManager->MetaGameData->SetCurrentLoseCountForFreeUsePowerUp(0); }

void MainContextWinHandler::Inject(di::Injector& in) {
  WinHandler::Inject(in);
  // The player's cohort is the one optional dependency, so its pointer may stay null and is tested
  // before use.
  in(_designConfigs)(_coreGameProgressManager)(_teamsTournamentManager)(_knightRaceManager).Optional(_playerCohort);
}

void MainContextWinHandler::HandleContextWinScore() {
  // The row of the player's cohort, else the default row; no rows at all pay no coins.
  const auto& rows = _designConfigs->winCoinRewardCohorts;
  const std::string cohort = _playerCohort != nullptr ? _playerCohort->GetCohort() : std::string();
  // The empty table is tested first, so GetCohortEntity is not asked to choose among no rows.
  const std::int32_t coins =
      rows.empty() ? 0
                   : app::GetCohortEntity(rows, cohort, "DesignConfigs.winCoinRewardCohorts")
                         .GetCoinCount(ConfigDifficulty(LevelModel->difficulty));
  // The base is kept apart from the total. With 20 coins for the level and 5 moves left at 10
  // each, BaseLevelScore is 20 and FinalScore 70; after a bought extra move both are 20.
  _levelEndingData->BaseLevelScore = coins;
  _levelEndingData->FinalScore = coins + GetRemainedMovesScore();
}

void MainContextWinHandler::HandleFashionGameCashReward() { CalculateFashionCash(FashionGameConfig->mainLevel); }

// Called from HandleProgression ahead of the reward grant, so the player's level has already been
// advanced when the coins are paid.
void MainContextWinHandler::HandleContextProgression() {
  _coreGameProgressManager->IncreaseUserLevel(LevelModel->levelNumber);
  HandleParrotProgression();
  HandleRocketCannonProgression();
  HandleProgressiveDiscountProgression();
  HandleMissionsProgression();
  _teamsTournamentManager->OnLevelWin({});
  _knightRaceManager->OnLevelWin(app::CoreLevelContext::Main);
}

void CatContextWinHandler::Inject(di::Injector& in) {
  WinHandler::Inject(in);
  in(_catEventManager);
}

// While the event is inactive the win adds no step to it, but the shared steps of
// HandleProgression run all the same.
void CatContextWinHandler::HandleContextProgression() {
  if (PlayerPrefsManager->ProgressionEventsData->CatLiveEventClientData().isActive) _catEventManager->IncrementStep();
}

void NLContextWinHandler::Inject(di::Injector& in) {
  WinHandler::Inject(in);
  in(_nlConfigs)(_nlManager)(_teamsTournamentManager);
}

void NLContextWinHandler::HandleContextWinScore() {
  // The coins are the configured base only; the remaining moves go into the medals.
  _levelEndingData->FinalScore = _nlConfigs->GetCoinReward(ConfigDifficulty(LevelModel->difficulty));
  const std::int32_t moves = HasBoughtExtraMove() ? 0 : _levelData->RemainingMoves();
  // Starts from the ordinary reward and replaces it for the two harder grades, so any other
  // difficulty keeps the base value.
  std::int32_t medals = _nlConfigs->nLBaseMedalReward;
  if (LevelModel->difficulty == LevelDifficulty::Hard) medals = _nlConfigs->nLBaseMedalRewardHardLevel;
  if (LevelModel->difficulty == LevelDifficulty::SuperHard) medals = _nlConfigs->nLBaseMedalRewardSuperHardLevel;
  // With a base of 10 medals and 4 moves left the reward is 14; after a bought extra move it is
  // 10.
  _levelEndingData->NLMedalReward = moves + medals;
}

void NLContextWinHandler::HandleFashionGameCashReward() { CalculateFashionCash(FashionGameConfig->NLLevel); }

// Needs NLMedalReward from HandleContextWinScore. GrantLevelRewards is handed only coins and
// fashion cash, so the medals reach their manager here, after the reward manager has turned the
// stored number into the amount to give.
void NLContextWinHandler::HandleContextProgression() {
  _teamsTournamentManager->OnLevelWin({});
  _nlManager->OnNLWin(_rewardManager->GetLevelRewardAmount(_levelEndingData->NLMedalReward), {});
}

void MedalRaceContextWinHandler::Inject(di::Injector& in) {
  WinHandler::Inject(in);
  in(_medalRaceManager);
}

void MedalRaceContextWinHandler::HandleContextWinScore() {
  // The base coins are fixed in the code, unlike those of the main and NL handlers, which come
  // from configuration. A Hard level won with 3 moves left at 10 coins each gives a base of 100
  // and a final score of 130.
  std::int32_t base = 50;
  if (LevelModel->difficulty == LevelDifficulty::Hard) base = 100;
  if (LevelModel->difficulty == LevelDifficulty::SuperHard) base = 150;
  _levelEndingData->BaseLevelScore = base;
  _levelEndingData->FinalScore = base + GetRemainedMovesScore();
  LevelEndingData& ending = *_levelEndingData;
  ending.SetMedalRaceBaseTicketReward(
      _medalRaceManager->CalculateMedalRaceTickets(ConfigDifficulty(LevelModel->difficulty), true, false));
  // A bought extra move voids the leftover moves for the tickets just as GetRemainedMovesScore
  // does for the coins.
  const std::int32_t moves = HasBoughtExtraMove() ? 0 : _levelData->RemainingMoves();
  ending.SetMedalRaceExtraMoveTicketReward(_medalRaceManager->GetMedalRaceExtraMoveMedalsReward(moves));
  // The total is worked out from the two parts read back from the record, so both setters above
  // must have run.
  ending.SetMedalRaceTotalTicketReward(_medalRaceManager->GetMedalRaceFinalReward(
      ending.MedalRaceBaseTicketReward(), ending.MedalRaceExtraMoveTicketReward(), CoreMetaData->SelectedBoosterCoefficient));
}

void MedalRaceContextWinHandler::HandleContextProgression() {
  // The lose count is copied into the record before the manager handles the win, so the record
  // holds it as it stood until then.
  _levelEndingData->SetMedalRaceLoseCountCache(
      PlayerPrefsManager->DDAData->GetDDaContextData(app::CoreLevelContext::MedalRace).loseCountInCurrentLevel);
  CoreMetaData->GoStraightToMedalRacePopup = true;
  _medalRaceManager->OnMedalRaceWin(_levelEndingData->MedalRaceTotalTicketReward(), LevelModel->LevelNumber, {});
}

}  // namespace tilvane::board
