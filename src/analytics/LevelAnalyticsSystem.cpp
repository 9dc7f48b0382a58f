/*
 * Reports one level attempt to analytics. It copies the level number and outcome, clears the match
 * id and, if the attempt is over, sends the purchase and consumption counts through the core-game
 * emitter. The counts come from the shared CoreLevelAnalyticsData and are not reset here.
 */
#include "analytics/LevelAnalyticsSystem.h"

#include "analytics/AnalyticsEventEmitter.h"
#include "analytics/CoreGameEventEmitter.h"
#include "analytics/CoreLevelAnalyticsData.h"
#include "board/model/data/LevelModel.h"
#include "platform/di/Injector.h"

namespace tilvane::analytics {

void LevelAnalyticsSystem::Inject(di::Injector& in) { in(_analyticsEventEmitter)(_coreLevelAnalyticsData)(_levelModel); }

void LevelAnalyticsSystem::Operate(const std::function<void()>&) {
  CoreLevelAnalyticsData& data = *_coreLevelAnalyticsData;
  _levelNumber = _levelModel->levelNumber;
  _isWin = data.IsWin;
  // Written before the early return, so the match id is cleared even when nothing is reported.
  data.MatchId = -1;
  if (data.IsInTheMiddleOfLevel) return;

  CoreGameEventEmitter& events = _analyticsEventEmitter->CoreGame();
  // One event per purchase: 3 purchases send turns 1, 2 and 3, and 0 sends none. Each consumable
  // below sends a single event with its total instead.
  for (std::int32_t turn = 1; turn <= data.PurchasedExtraMoves; ++turn) events.MovePurchased(_levelNumber, _isWin, turn);
  if (data.ConsumedHammerBooster > 0) events.ConsumedHammerBoosters(_levelNumber, data.ConsumedHammerBooster, _isWin);
  if (data.ConsumedSledgehammerBooster > 0)
    events.ConsumedSledgehammerBoosters(_levelNumber, data.ConsumedSledgehammerBooster, _isWin);
  if (data.ConsumedGloveBooster > 0) events.ConsumedGloveBoosters(_levelNumber, data.ConsumedGloveBooster, _isWin);
  if (data.ConsumedRainbowPowerUp > 0)
    events.ConsumedRainbowPowerUps(_levelNumber, data.ConsumedRainbowPowerUp, _isWin);
  if (data.ConsumedBombBlasterPowerUp > 0)
    events.ConsumedBombBlasterPowerUps(_levelNumber, data.ConsumedBombBlasterPowerUp, _isWin);
  if (data.ConsumedDoublePlanePowerUp > 0)
    events.ConsumedDoublePlanePowerUps(_levelNumber, data.ConsumedDoublePlanePowerUp, _isWin);
}

}  // namespace tilvane::analytics
