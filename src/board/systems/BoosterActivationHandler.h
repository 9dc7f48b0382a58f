// The switch of the in-level boosters: the booster buttons turn one on and off, the booster system turns it
// off when its action is complete, and the level's stop turns off one left active. Turning one on is refused
// while any whole-board input lock is held.
#pragma once
#include "board/model/core/Booster.h"
#include "board/model/data/Event.h"
#include "platform/di/Injector.h"
#include "platform/di/Lifecycle.h"

namespace tilvane::board {

class IBoosterUIHandler;

class SessionBoosterData;
class SessionDataContainer;
class SessionInputData;
class TutorialData;

class BoosterActivationHandler : public di::IInitializable {
 public:
  void Inject(di::Injector& in);
  // Caches the records and follows the level's stop.
  void Initialize() override;

  void ActiveBooster(Booster booster);
  void DeActiveBooster();

 private:
  SessionDataContainer* _sessionDataContainer = nullptr;
  IBoosterUIHandler* _boosterUIHandler = nullptr;
  SessionBoosterData* _sessionBoosterData = nullptr;
  SessionInputData* _sessionInputData = nullptr;
  TutorialData* _tutorialData = nullptr;
  Subscription _levelFinished;
};

}  // namespace tilvane::board
