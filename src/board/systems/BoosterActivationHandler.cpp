/*
 * Keeps the active booster in the session data in step with the booster UI: choosing one enables
 * its UI and records it, letting go reverses both. The level's end uses the same release path as a
 * player's choice.
 */
#include "board/systems/BoosterActivationHandler.h"

#include "board/model/core/GameplayEventsData.h"
#include "board/model/core/SessionBoosterData.h"
#include "board/model/core/SessionDataContainer.h"
#include "board/model/core/SessionInputData.h"
#include "board/model/core/TutorialData.h"
#include "board/systems/LevelSceneManagers.h"

namespace tilvane::board {

void BoosterActivationHandler::Inject(di::Injector& in) { in(_sessionDataContainer)(_boosterUIHandler); }

void BoosterActivationHandler::Initialize() {
  _sessionBoosterData = &_sessionDataContainer->GetData<SessionBoosterData>();
  _sessionInputData = &_sessionDataContainer->GetData<SessionInputData>();
  _tutorialData = &_sessionDataContainer->GetData<TutorialData>();
  _levelFinished =
      _sessionDataContainer->GetData<GameplayEventsData>().OnLevelFinished.Subscribe([this] { DeActiveBooster(); });
}

void BoosterActivationHandler::ActiveBooster(Booster booster) {
  // A refused request changes nothing, so the tutorial step stays open too.
  if (_sessionInputData->IsLocked()) return;
  _boosterUIHandler->EnableBoosterUI(static_cast<std::int32_t>(booster));
  _sessionBoosterData->ActiveBooster = booster;
  // A tutorial step that asks for a booster is complete once it is chosen.
  _tutorialData->SetCurrentStepAsDone();
}

void BoosterActivationHandler::DeActiveBooster() {
  const Booster booster = _sessionBoosterData->ActiveBooster;
  // With no booster active the UI is not touched, so the level's end and a completed action may
  // both call this.
  if (booster == Booster::None) return;
  _boosterUIHandler->DisableBoosterUI(static_cast<std::int32_t>(booster));
  _sessionBoosterData->ActiveBooster = Booster::None;
}

}  // namespace tilvane::board
