/*
 * Hands the events of a level attempt to the bound services. Most operations are a single
 * ForwardToAll pass, while Defeat and Win make two passes under one guard, because a result is
 * followed by a ResultChoice event. Nothing is remembered between calls, so the caller decides
 * when an attempt starts and ends.
 */
#include "analytics/CoreGameEventEmitter.h"

#include "analytics/ForwardToAll.h"
#include "analytics/ICoreGameEventEmitter.h"
#include "platform/di/Injector.h"

namespace tilvane::analytics {

void CoreGameEventEmitter::Inject(di::Injector& in) { in(_emitters); }

void CoreGameEventEmitter::Start(const board::LevelModel& level, app::CoreLevelContext context) {
  // The level is passed by reference all the way, so it has to stay alive until the pass is over.
  ForwardToAll(_emitters, "CoreGame.Start", [&](ICoreGameEventEmitter& e) { e.Start(level, context); });
}

void CoreGameEventEmitter::Exit(const board::LevelModel& level, int remainingMoves, app::CoreLevelContext context) {
  ForwardToAll(_emitters, "CoreGame.Exit", [&](ICoreGameEventEmitter& e) { e.Exit(level, remainingMoves, context); });
}

void CoreGameEventEmitter::MovePurchased(std::int32_t level, bool isWin, std::int32_t turn) {
  // Takes the level as a number, as the booster operations below do, so no LevelModel is needed to
  // report it.
  ForwardToAll(_emitters, "CoreGame.MovePurchased", [&](ICoreGameEventEmitter& e) { e.MovePurchased(level, isWin, turn); });
}

// This and the five operations below differ just in the event they raise. None of them looks at
// the count, so a caller that does not want an event for 0 has to skip the call itself.
void CoreGameEventEmitter::ConsumedHammerBoosters(std::int32_t level, std::int32_t count, bool isWin) {
  ForwardToAll(_emitters, "CoreGame.ConsumedHammerBoosters", [&](ICoreGameEventEmitter& e) { e.ConsumedHammerBoosters(level, count, isWin); });
}

void CoreGameEventEmitter::ConsumedSledgehammerBoosters(std::int32_t level, std::int32_t count, bool isWin) {
  ForwardToAll(_emitters, "CoreGame.ConsumedSledgehammerBoosters", [&](ICoreGameEventEmitter& e) { e.ConsumedSledgehammerBoosters(level, count, isWin); });
}

void CoreGameEventEmitter::ConsumedGloveBoosters(std::int32_t level, std::int32_t count, bool isWin) {
  ForwardToAll(_emitters, "CoreGame.ConsumedGloveBoosters", [&](ICoreGameEventEmitter& e) { e.ConsumedGloveBoosters(level, count, isWin); });
}

void CoreGameEventEmitter::ConsumedRainbowPowerUps(std::int32_t level, std::int32_t count, bool isWin) {
  ForwardToAll(_emitters, "CoreGame.ConsumedRainbowPowerUps", [&](ICoreGameEventEmitter& e) { e.ConsumedRainbowPowerUps(level, count, isWin); });
}

void CoreGameEventEmitter::ConsumedBombBlasterPowerUps(std::int32_t level, std::int32_t count, bool isWin) {
  ForwardToAll(_emitters, "CoreGame.ConsumedBombBlasterPowerUps", [&](ICoreGameEventEmitter& e) { e.ConsumedBombBlasterPowerUps(level, count, isWin); });
}

void CoreGameEventEmitter::ConsumedDoublePlanePowerUps(std::int32_t level, std::int32_t count, bool isWin) {
  ForwardToAll(_emitters, "CoreGame.ConsumedDoublePlanePowerUps", [&](ICoreGameEventEmitter& e) { e.ConsumedDoublePlanePowerUps(level, count, isWin); });
}

void CoreGameEventEmitter::Defeat(const board::LevelModel& level, bool isLevelAbort, app::CoreLevelContext context) {
  // One guard covers both loops, so an error in the first also prevents the second.
  GuardFamilyOperation("CoreGame.Defeat", [&] {
    for (ICoreGameEventEmitter* e : _emitters) e->Defeat(level, isLevelAbort, context);
    // A separate loop, so that every service has the defeat before any sees the choice: with
    // services A and B the order is A Defeat, B Defeat, A ResultChoice, B ResultChoice.
    for (ICoreGameEventEmitter* e : _emitters) e->ResultChoice(level, context);
  });
}

void CoreGameEventEmitter::Win(const board::LevelModel& level, std::int32_t remainingMoves, std::int32_t finalScore,
                               app::CoreLevelContext context) {
  GuardFamilyOperation("CoreGame.Win", [&] {
    // The move count and score go out in this pass alone; ResultChoice gets just the level and
    // context, the same arguments as after a defeat.
    for (ICoreGameEventEmitter* e : _emitters) e->Win(level, remainingMoves, finalScore, context);
    for (ICoreGameEventEmitter* e : _emitters) e->ResultChoice(level, context);
  });
}

}  // namespace tilvane::analytics
