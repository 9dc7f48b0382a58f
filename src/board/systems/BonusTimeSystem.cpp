/*
 * Runs the bonus time as a small state machine in which one state at a time receives the update.
 * Activation starts with firing the explosives already on the board; when none is left, a wait for
 * a stable board leads to placing, or to the end if there is nothing to place. Placing leads
 * through another wait back to firing. The states report back through the OnActivationFinished and
 * OnPlacementFinished calls, and the waiting state carries the next transition as a stored action.
 */
#include "board/systems/BonusTimeSystem.h"

#include "app/config/Match3PresentationParameters.h"
#include "app/services/Utils.h"
#include "board/model/core/BoardStabilityHandler.h"
#include "board/model/core/BonusTimeData.h"
#include "board/model/core/ExplosionActivationData.h"
#include "board/model/core/FrameStabilityData.h"
#include "board/model/core/LevelData.h"
#include "board/model/core/LevelEndingData.h"
#include "board/model/core/RandomSlotSelectionHandler.h"
#include "board/model/core/SlotSet.h"
#include "board/model/entities/Item.h"
#include "board/model/entities/ItemStack.h"
#include "board/model/entities/Items.h"
#include "board/model/entities/Slot.h"
#include "board/model/entities/Tile.h"
#include "board/presentation/BoardPresentation.h"
#include "board/systems/EntityCreationHandler.h"
#include "board/systems/GameplayManager.h"

namespace tilvane::board {

// --- Waiting ---

void BonusTimeWaitingSystem::Initialize() {
  // Drops any action left from an earlier run, so an old transition cannot fire in a new bonus
  // time.
  GameplaySystem::Initialize();
  _frameStabilityData = &GetFrameData<FrameStabilityData>();
  _remainingTime = 0.0f;
  _onStabilityAction = nullptr;
}

void BonusTimeWaitingSystem::SetData(float waitingDuration, std::function<void()> action) {
  _remainingTime = waitingDuration;
  _onStabilityAction = std::move(action);
}

void BonusTimeWaitingSystem::Update(float dt) {
  // An unstable step pauses the countdown without restarting it; the time already waited still
  // counts. A wait of zero seconds therefore ends at the first stable step.
  if (!_frameStabilityData->IsBoardStableInLastCheck) return;
  _remainingTime -= dt;
  if (_remainingTime > 0.0f || !_onStabilityAction) return;
  // The action usually switches the state and may set a new wait: take it out first so it runs once.
  auto action = std::move(_onStabilityAction);
  _onStabilityAction = nullptr;
  action();
}

// --- Activating ---

void BonusTimeActivatingSystem::Inject(di::Injector& in) {
  GameplaySystem::Inject(in);
  in(_boardStabilityHandler);
}

void BonusTimeActivatingSystem::Initialize() {
  GameplaySystem::Initialize();
  _explosionActivationData = &GetFrameData<ExplosionActivationData>();
  _duration = 0.0f;
}

void BonusTimeActivatingSystem::Update(float dt) {
  // The time is reset only when something fires, so once the interval has passed the board is
  // searched in every step. With steps of 0.1 s the first shot comes in the third, at 0.3 s, and
  // the extra 0.05 s is not carried over.
  _duration += dt;
  if (_duration < Interval) return;
  bool hasExplosive = false;
  for (Slot* slot : *Slots) {
    const std::shared_ptr<ItemStack>& stack = slot->CurrentItemStack;
    if (!stack || !stack->IsExplosive()) continue;
    hasExplosive = true;
    // A locked explosive does not block a free one later in the order, but it has been counted,
    // which keeps this state from ending.
    if (!slot->IsFullyFree()) continue;
    // Only requests the explosion, with an empty set of causes since no other cell set it off.
    _explosionActivationData->TargetItemStacksToCauses[stack] = SlotSet{};
    _duration = 0.0f;
    return;
  }
  if (!hasExplosive && _boardStabilityHandler->IsStableByItemStacks()) _bonusTimeSystem->OnActivationFinished();
}

// --- Placing ---

void BonusTimePlacingSystem::Inject(di::Injector& in) {
  GameplaySystem::Inject(in);
  in(_entityCreationHandler)(_randomSlotSelectionHandler)(_items)(_presentationHandler);
}

void BonusTimePlacingSystem::Initialize() {
  GameplaySystem::Initialize();
  _levelEndingData = &GetSessionData<LevelEndingData>();
  _levelData = &GetSessionData<LevelData>();
  // The moves are read once per activation. With none left, placing counts as depleted from the
  // start and is never entered.
  _remainingMoves = _levelData->RemainingMoves();
  _isDepleted = _remainingMoves < 1;
}

bool BonusTimePlacingSystem::IsValidForPlacing(const Slot& slot) {
  if (slot.HasAnyTile() && !slot.TopTile()->Model()->canContainItem) return false;
  const std::shared_ptr<ItemStack>& stack = slot.CurrentItemStack;
  // Top() is read below, so a missing or depleted stack has to be ruled out first.
  if (!stack || stack->IsDepleted()) return false;
  return stack->Top()->Model()->color != BeadColor::None;
}

void BonusTimePlacingSystem::Update(float) {
  if (_isDepleted) return;
  // Set before the effects start: later updates during the flight then choose no second set of
  // targets, and the next OnActivationFinished leads to the end instead of back here.
  _isDepleted = true;
  std::vector<Slot*> targets =
      _randomSlotSelectionHandler->ChooseMultiple(_remainingMoves, [](Slot* slot) { return IsValidForPlacing(*slot); });
  // The chosen stacks stay locked under their own cause until the completion callback unlocks
  // them. The callbacks may run after this method has returned, so they hold their own copies of
  // the target list.
  for (Slot* slot : targets) slot->CurrentItemStack->Lock(LockCause::BonusTime);
  _presentationHandler->PlaceExplosives(
      targets, [this] { _levelData->SetRemainingMoves(_levelData->RemainingMoves() - 1); },
      [this, targets](std::size_t index) {
        Slot* slot = targets[index];
        // The stack may be gone by the time the effect lands; that target then creates nothing and
        // _remainingMoves keeps its value.
        if (!slot->CurrentItemStack) return;
        const ItemModel* model = app::Utils::Random(_items->GetBonusTimeExplosiveItemModels());
        if (!model) return;
        std::shared_ptr<Item> created =
            _entityCreationHandler->ReplaceWithColoredItemInItemStack(*model, *slot->CurrentItemStack);
        if (created) _levelEndingData->CreatedExplosiveItemsInBonusTime.push_back(created);
        --_remainingMoves;
      },
      [this, targets] {
        // Unlocks whatever stack the slot holds now, and does so before moving on, because the
        // firing state passes over slots that are not fully free.
        for (Slot* slot : targets)
          if (slot->CurrentItemStack) slot->CurrentItemStack->UnlockWithKey(LockCause::BonusTime);
        _bonusTimeSystem->OnPlacementFinished();
      });
}

// --- The sequence ---

void BonusTimeSystem::Inject(di::Injector& in) {
  GameplaySystem::Inject(in);
  in(_match3PresentationParameters)(_presentationHandler)(_gameplayManager);
  in(_bonusTimeIdleSystem)(_bonusTimeActivatingSystem)(_bonusTimePlacingSystem)(_bonusTimeWaitingForStabilitySystem);
}

void BonusTimeSystem::Initialize() {
  GameplaySystem::Initialize();
  _bonusTimeData = &GetFrameData<BonusTimeData>();
}

void BonusTimeSystem::OnActivated() {
  // The states need the back pointer before their first update, since they report their end
  // through it.
  _bonusTimeActivatingSystem->SetBonusTimeSystem(*this);
  _bonusTimePlacingSystem->SetBonusTimeSystem(*this);
  _bonusTimeActivatingSystem->Initialize();
  _bonusTimePlacingSystem->Initialize();
  _bonusTimeWaitingForStabilitySystem->Initialize();
  _bonusTimeIdleSystem->Initialize();
  _isRunning = true;
  _presentationHandler->HandleActivation();
  // A skip that came before the activation goes straight to the final wait, with no firing or
  // placing.
  if (_isSkipped) {
    WaitToFinish();
    return;
  }
  SetSystem(*_bonusTimeActivatingSystem);
}

void BonusTimeSystem::WaitToFinish() {
  // Replaces a wait in progress together with its action, so a planned move to placing or firing
  // is dropped.
  _bonusTimeWaitingForStabilitySystem->SetData(0.0f, [this] { Finish(); });
  SetSystem(*_bonusTimeWaitingForStabilitySystem);
}

void BonusTimeSystem::Update(float dt) {
  if (_currentSystem) _currentSystem->Update(dt);
}

void BonusTimeSystem::OnActivationFinished() {
  // With 5 moves left the first pass finds placing not depleted and goes on to it; the pass after
  // placing finds it depleted and finishes. With 0 moves the first pass already finishes.
  if (_bonusTimePlacingSystem->IsDepleted()) {
    _bonusTimeWaitingForStabilitySystem->SetData(_match3PresentationParameters->bonusTimeDelayFromActivationToFinish,
                                                 [this] { Finish(); });
  } else {
    _bonusTimeWaitingForStabilitySystem->SetData(_match3PresentationParameters->bonusTimeDelayFromActivationToPlacement,
                                                 [this] { SetSystem(*_bonusTimePlacingSystem); });
  }
  SetSystem(*_bonusTimeWaitingForStabilitySystem);
}

void BonusTimeSystem::OnPlacementFinished() {
  // A skip during the placement has moved on already.
  if (_currentSystem != _bonusTimePlacingSystem) return;
  // Returns to firing, not to the end, so that the explosives just placed go off as well.
  _bonusTimeWaitingForStabilitySystem->SetData(_match3PresentationParameters->bonusTimeDelayFromPlacementToFinish,
                                               [this] { SetSystem(*_bonusTimeActivatingSystem); });
  SetSystem(*_bonusTimeWaitingForStabilitySystem);
}

void BonusTimeSystem::Skip() {
  // The flag outlives this call, so OnActivated can see a skip made earlier; Reset clears it.
  _isSkipped = true;
  _presentationHandler->HandleSkipping();
  if (_isRunning) WaitToFinish();
}

void BonusTimeSystem::Finish() {
  _presentationHandler->HandleFinishing();
  _gameplayManager->DeactivateSystem<BonusTimeSystem>();
  _bonusTimeData->IsBonusTimeEnded = true;
  _isRunning = false;
  // Nothing more runs until the next activation.
  SetSystem(*_bonusTimeIdleSystem);
}

}  // namespace tilvane::board
