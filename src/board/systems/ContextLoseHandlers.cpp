/*
 * Applies the cost of a lost level in the main, cat-event, NL and medal race contexts and, for the
 * first three, picks the scene state that follows. Inject fills the base handler's managers first
 * and then the context's own, and has to run before the other methods, which use those pointers
 * unchecked. HandleContextLoseResult changes lives, flowers, tickets or counters through the
 * managers, and GetNextPopup then reads what is left. The loss therefore has to be applied before
 * the popup is asked for.
 */
#include "app/config/MissionsConfigs.h"
#include "app/config/SquidGameConfig.h"
#include "app/services/CoreMetaData.h"
#include "board/systems/CatContextLoseHandler.h"
#include "board/systems/MainContextLoseHandler.h"
#include "board/systems/MedalRaceContextLoseHandler.h"
#include "board/systems/NLContextLoseHandler.h"
#include "economy/offers/LuckyBetManager.h"
#include "economy/shop/LifeManager.h"
#include "live_events/CatEventManager.h"
#include "live_events/lava_quest/LavaQuestManager.h"
#include "live_events/medal_race/MedalRaceManager.h"
#include "live_events/MissionsManager.h"
#include "live_events/ticket_leaderboard/NLTicketManager.h"
#include "live_events/NewSquidGameMissionsManager.h"
#include "live_events/parrot/ParrotEventManager.h"
#include "live_events/rocket_cannon/RocketCannonManager.h"
#include "live_events/races/SpaceRaceManager.h"
#include "live_events/SquidGameMissionsManager.h"
#include "live_events/super_ball/SuperBallManager.h"
#include "platform/di/Injector.h"
#include "server/DDADataManager.h"
#include "storage/DDAData.h"
#include "storage/MetaGameData.h"
#include "storage/PlayerPrefsManager.h"
#include "storage/ProgressionEventsData.h"

namespace tilvane::board {
namespace {

// One more loss of the current level in the context's difficulty record.
void CountLoss(storage::PlayerPrefsManager& prefs, server::DDADataManager& dda, app::CoreLevelContext context) {
  // Reads the saved count and writes it back one higher, so 2 becomes 3; other contexts keep their
  // own counts.
  const int saved = prefs.DDAData->GetDDaContextData(context).loseCountInCurrentLevel;
  dda.SetField(context, server::DDAFieldEnum::loseCountInCurrentLevel, saved + 1);
}

}  // namespace

void ContextLoseHandler::Inject(di::Injector& in) {
  // Every context gets all of these managers, including those whose helpers it never calls.
  in(_playerPrefsManager)(_coreMetaData)(_parrotEventManager)(_superBallManager)(_spaceRaceManager)(
      _lavaQuestManager)(_luckyBetManager)(_rocketCannonManager)(_missionsManager)(_squidGameMissionsManager)(
      _newSquidGameMissionsManager);
}

void ContextLoseHandler::HandleParrot() { _parrotEventManager->ResetStep(); }
void ContextLoseHandler::HandleSpaceRace() { _spaceRaceManager->OnLevelLose(); }
void ContextLoseHandler::HandleLavaQuest(app::CoreLevelContext context) {
  _lavaQuestManager->HandleProgression(context, true);
}
void ContextLoseHandler::HandleLuckyBet() { _luckyBetManager->DeactivateLuckyBet(); }
void ContextLoseHandler::HandleRocketCannon() { _rocketCannonManager->CutWinStreak(); }
void ContextLoseHandler::HandleMissions() {
  _missionsManager->CheckStepTarget(app::MissionTargetType::PassLevelWithoutLoosing, 0);
}
// Both managers are told of the loss with a value of 0; nothing here checks which of the two
// events is running.
void ContextLoseHandler::HandleSquidGame() {
  _squidGameMissionsManager->HandleMissionProgression(app::SquidGameMissionType::WinsInARow, 0);
  _newSquidGameMissionsManager->HandleMissionProgression(app::SquidGameMissionType::WinsInARow, 0);
}
void ContextLoseHandler::HandleSuperBall() { _superBallManager->OnLoseLevel(); }

void MainContextLoseHandler::Inject(di::Injector& in) {
  ContextLoseHandler::Inject(in);
  in(_lifeManager)(_ddaDataManager);
}

void MainContextLoseHandler::HandleContextLoseResult() {
  _lifeManager->ConsumeLife(false);
  CountLoss(*_playerPrefsManager, *_ddaDataManager, app::CoreLevelContext::Main);
  storage::MetaGameData& meta = *_playerPrefsManager->MetaGameData;
  // This counter lives in the meta game data, apart from the per-level count raised just above.
  meta.SetCurrentLoseCountForFreeUsePowerUp(meta.CurrentLoseCountForFreeUsePowerUp() + 1);
  // No condition guards these calls: each manager hears of every main-level loss, whether or not
  // its event is running.
  HandleParrot();
  HandleLuckyBet();
  HandleRocketCannon();
  HandleMissions();
  HandleSquidGame();
  HandleSuperBall();
  HandleSpaceRace();
  HandleLavaQuest(app::CoreLevelContext::Main);
}

board::CoreSceneState MainContextLoseHandler::GetNextPopup() {
  // The returned state is the same either way; being out of lives only raises the flag. Zero lives
  // with infinite life active leaves it untouched.
  if (_lifeManager->GetCurrentLives() < 1 && !_lifeManager->HasInfiniteLife.Value()) _coreMetaData->ShowLivesPopup = true;
  return board::CoreSceneState::PreRetryPopup;
}

void CatContextLoseHandler::Inject(di::Injector& in) {
  ContextLoseHandler::Inject(in);
  in(_catEventManager);
}

// Only the flower is charged: streaks, missions and the difficulty record are left alone.
void CatContextLoseHandler::HandleContextLoseResult() { _catEventManager->ConsumeFlower(); }

// Not a plain query: with no flowers left, the call itself resets the event's progress before
// returning Exit. With 1 flower left the player gets the retry popup and progress stays.
board::CoreSceneState CatContextLoseHandler::GetNextPopup() {
  if (_playerPrefsManager->ProgressionEventsData->CatEventFlowers() > 0) return board::CoreSceneState::PreRetryPopup;
  _catEventManager->ResetProgression();
  return board::CoreSceneState::Exit;
}

void NLContextLoseHandler::Inject(di::Injector& in) {
  ContextLoseHandler::Inject(in);
  in(_nlTicketManager);
}

// Of the shared helpers only the lucky bet and super ball ones run here, and no loss is counted in
// the difficulty record.
void NLContextLoseHandler::HandleContextLoseResult() {
  _nlTicketManager->ConsumeNLTicket(false);
  HandleLuckyBet();
  HandleSuperBall();
}

board::CoreSceneState NLContextLoseHandler::GetNextPopup() {
  if (_nlTicketManager->GetNumberOfCurrentTickets() > 0) return board::CoreSceneState::PreRetryPopup;
  // Set only when the tickets have run out, together with leaving the level.
  _coreMetaData->ShowNLTicketsPopup = true;
  return board::CoreSceneState::Exit;
}

void MedalRaceContextLoseHandler::Inject(di::Injector& in) {
  ContextLoseHandler::Inject(in);
  in(_medalRaceManager)(_ddaDataManager);
}

void MedalRaceContextLoseHandler::HandleContextLoseResult() {
  _coreMetaData->GoStraightToMedalRacePopup = true;
  _medalRaceManager->InitializeData();
  // Counted under MedalRace, so the main context's loss count does not move.
  CountLoss(*_playerPrefsManager, *_ddaDataManager, app::CoreLevelContext::MedalRace);
}

}  // namespace tilvane::board
