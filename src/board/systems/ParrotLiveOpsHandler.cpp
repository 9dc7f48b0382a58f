/*
 * Counts the event's current step, starts the entrance if a factory is bound, then waits on a
 * coroutine before handing the previous step's items to the caller's callback. Inject must run
 * first, since the coroutine handler and the delay come from it.
 */
#include "board/systems/ParrotLiveOpsHandler.h"

#include "live_events/parrot/ParrotEntranceAnimationFactory.h"
#include "platform/di/Injector.h"
#include "storage/AnalyticsClientSideData.h"
#include "storage/PlayerPrefsManager.h"

namespace tilvane::board {

void ParrotLiveOpsHandler::Inject(di::Injector& in) {
  in(_coroutineHandler);
  // The placement system calls in only while the parrot event is there.
  in.Optional(_parrotEventManager).Optional(_playerPrefsManager).Optional(_entranceFactory).Optional(_parrotConfig);
  // Guarantees a config, so PlantPowerUps can read the delay without a null check.
  if (!_parrotConfig) _parrotConfig = &_defaultConfig;
}

void ParrotLiveOpsHandler::HandleLiveOps(PlantItemsCallback planItemsCallback) {
  if (_playerPrefsManager && _playerPrefsManager->AnalyticsClientSideData)
    _playerPrefsManager->AnalyticsClientSideData->IncreaseParrotStepFrequency(_parrotEventManager->CurrentStep());
  if (_entranceFactory) _entranceFactory->Create();
  PlantPowerUps(std::move(planItemsCallback));
}

void ParrotLiveOpsHandler::PlantPowerUps(PlantItemsCallback planItemsCallback) {
  // The step is looked up when the delay ends: if CurrentStep() is 3 by then, the callback gets
  // the items of step 2. The action holds this, so the handler must outlive the wait.
  _plantRoutine = _coroutineHandler->ActionAfterDelay(
      _parrotConfig->itemGenerationDelay, [this, callback = std::move(planItemsCallback)] {
        // The pieces are the reward of the step just passed.
        const app::ParrotProgressionEventStep step = _parrotEventManager->GetStep(_parrotEventManager->CurrentStep() - 1);
        if (callback) callback(step.items);
        OnFinish();
      });
}

void ParrotLiveOpsHandler::OnFinish() {
  if (_plantRoutine) _coroutineHandler->DisposeCoroutine(_plantRoutine);
  _plantRoutine = {};
}

}  // namespace tilvane::board
