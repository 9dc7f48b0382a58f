/*
 * Passes mini-game events to the injected services, following a win or a loss with a second round
 * of ResultChoices calls.
 */
#include "analytics/MiniGameEventEmitter.h"

#include "analytics/ForwardToAll.h"
#include "analytics/IMiniGameEvenEmitter.h"
#include "platform/di/Injector.h"

namespace tilvane::analytics {

void MiniGameEventEmitter::Inject(di::Injector& in) { in(_emitters); }

void MiniGameEventEmitter::OnLoadMatch(int loseCount, std::optional<int> levelNumber) {
  ForwardToAll(_emitters, "MiniGame.OnLoadMatch", [&](IMiniGameEvenEmitter& e) { e.OnLoadMatch(loseCount, levelNumber); });
}

void MiniGameEventEmitter::OnWinLevel(bool isSkipped, int retryCount, std::optional<int> levelNumber) {
  // Two full rounds under one guard: with services A and B the order is A.OnWinLevel,
  // B.OnWinLevel, A.ResultChoices, B.ResultChoices. An exception in the first round leaves the
  // lambda, so no service gets ResultChoices.
  GuardFamilyOperation("MiniGame.OnWinLevel", [&] {
    for (IMiniGameEvenEmitter* e : _emitters) e->OnWinLevel(isSkipped, retryCount, levelNumber);
    for (IMiniGameEvenEmitter* e : _emitters) e->ResultChoices(levelNumber);
  });
}

void MiniGameEventEmitter::OnLoseLevel(int retryCount, std::optional<int> levelNumber) {
  // Same two rounds as a win, without a skip flag.
  GuardFamilyOperation("MiniGame.OnLoseLevel", [&] {
    for (IMiniGameEvenEmitter* e : _emitters) e->OnLoseLevel(retryCount, levelNumber);
    for (IMiniGameEvenEmitter* e : _emitters) e->ResultChoices(levelNumber);
  });
}

void MiniGameEventEmitter::OnExit(std::optional<int> levelNumber) {
  ForwardToAll(_emitters, "MiniGame.OnExit", [&](IMiniGameEvenEmitter& e) { e.OnExit(levelNumber); });
}

}  // namespace tilvane::analytics
