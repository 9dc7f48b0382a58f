/*
 * Start takes stock of the level, closes the item count, collects the zones still short of their
 * share and subscribes to the level's events. From then on zone fills and discards lead to Win or
 * Lose on LevelData. Its OnGameOver event comes back here and only sets a due time; Update, which
 * also runs the tutorial and glow timers, reports the result once that time has passed.
 */
#include "side_games/pin_puzzle/LevelManager.h"

#include "app/config/MiniGameConfig.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/engine/GameObject.h"
#include "side_games/pin_puzzle/ILevelResults.h"
#include "side_games/pin_puzzle/ItemController.h"
#include "side_games/pin_puzzle/ItemSpawner.h"
#include "side_games/pin_puzzle/LevelData.h"
#include "side_games/pin_puzzle/ZoneController.h"

namespace tilvane::side_games::pin_puzzle {

void LevelManager::Start() {
  LevelData& level = *Context().levelData;
  const app::MiniGameTimingConfig& timing = Context().config->timing;
  const double now = core::Time::CurrentTime();
  if (_shouldShowTutorial) _nextTutorial = now + timing.tutorialDelay;
  _nextGlow = now + timing.pinsGlowDelay;

  for (ItemController* item : gameObject().GetComponentsInChildren<ItemController>()) level.CountItemType(item->GetItemType(), 1);
  for (ItemSpawner* spawner : gameObject().GetComponentsInChildren<ItemSpawner>())
    if (!spawner->HasSpawned()) level.CountItemType(spawner->GetItemType(), spawner->ItemCount());
  // Comes after both loops, because CountItemType drops whatever is reported once counting is
  // done.
  level.ReportItemCountingDone();

  for (ZoneController* zone : gameObject().GetComponentsInChildren<ZoneController>()) {
    for (const ItemSpecs& piece : zone->targetItems) _targetItemTypes.insert(piece.itemType);
    // A zone whose total is not set yet stays in the set whatever its fraction. With a required
    // fraction of 0.8, a zone at 0.75 stays and one at 0.8 is left out.
    if (!(zone->IsTotalTargetItemsCountSet() && zone->GetFilledFraction() >= zone->requiredTargetFraction))
      _remainingZones.insert(zone);
  }

  _zoneFill = level.OnZoneFill.Add([this](ZoneController& zone) {
    if (!_remainingZones.count(&zone) || !zone.IsTotalTargetItemsCountSet()) return;
    if (zone.GetFilledFraction() < zone.requiredTargetFraction) return;
    _remainingZones.erase(&zone);
    if (_remainingZones.empty()) Context().levelData->Win();
  });
  _itemDiscard = level.OnItemDiscard.Add([this](ItemType kind) {
    if (_targetItemTypes.count(kind)) Context().levelData->Lose();
  });
  // The record outlives the level and may already be over; its event has then passed, so the
  // handler is run by hand. The Win below comes after the subscription, so a level with no zone
  // left reaches OnGameOver through the event.
  if (level.IsGameOver()) OnGameOver();
  _gameOver = level.OnGameOver.Add([this] { OnGameOver(); });
  if (_remainingZones.empty()) level.Win();
  _userInteraction = level.OnUserInteraction.Add([this] {
    _shouldShowTutorial = false;
    RestartGlowTimer();
  });
}

void LevelManager::OnDestroy() {
  // A piece that was never bound has no context to unsubscribe from.
  if (!IsBound()) return;
  LevelData& level = *Context().levelData;
  level.OnZoneFill.Remove(_zoneFill);
  level.OnItemDiscard.Remove(_itemDiscard);
  level.OnGameOver.Remove(_gameOver);
  level.OnUserInteraction.Remove(_userInteraction);
}

void LevelManager::RestartGlowTimer() { _nextGlow = core::Time::CurrentTime() + Context().config->timing.pinsGlowDelay; }

void LevelManager::Update() {
  const double now = core::Time::CurrentTime();
  const app::MiniGameTimingConfig& timing = Context().config->timing;
  if (_shouldShowTutorial && now >= _nextTutorial) {
    Context().levelData->ShowTutorial();
    _nextTutorial = now + timing.tutorialDelay;
  }
  if (now >= _nextGlow) {
    Context().levelData->ShowPinGlow();
    RestartGlowTimer();
  }
  if (_resultTime >= 0.0 && now >= _resultTime) {
    // Cleared before the results are told, so one game over is reported once.
    _resultTime = -1.0;
    _resultReported = true;
    if (results == nullptr) return;
    // The popup first, then the manager: winning takes the player on, and the popup must exist by then.
    if (_resultWon) {
      results->ShowWinPopup();
      results->WinCurrentLevel();
    } else {
      results->ShowLosePopup();
      results->LoseCurrentLevel();
    }
  }
}

// Only schedules the report. The cast drops fractions of a millisecond: a delay of 1.2345 s waits
// 1234 ms.
void LevelManager::OnGameOver() {
  const bool won = Context().levelData->Won();
  core::Log::Info(std::string("GAME OVER! ") + (won ? "WON!" : "LOST!"));
  const app::MiniGameTimingConfig& timing = Context().config->timing;
  // Waited in whole milliseconds, as the delays are given.
  const int ms = static_cast<int>((won ? timing.winDelay : timing.loseDelay) * 1000.0f);
  _resultWon = won;
  _resultTime = core::Time::CurrentTime() + ms / 1000.0;
}

}  // namespace tilvane::side_games::pin_puzzle
