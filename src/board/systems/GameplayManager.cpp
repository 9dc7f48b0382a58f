#include "board/systems/GameplayManager.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <string>

#include "app/services/LogHelper.h"
#include "board/model/core/GameplayEventsData.h"
#include "board/model/core/LevelData.h"
#include "board/systems/BonusTimeSystem.h"
#include "board/systems/DestructionSystem.h"
#include "board/systems/ExplosionActivationSystem.h"
#include "board/systems/ExplosiveCreationSystem.h"
#include "board/systems/GravitySystem.h"
#include "board/systems/HintSystem.h"
#include "board/systems/HitApplyingSystem.h"
#include "board/systems/HitGenerationSystem.h"
#include "board/systems/InputSystem.h"
#include "board/systems/ItemGenerationSystem.h"
#include "board/systems/LevelEndingSystem.h"
#include "board/systems/LevelSceneManagers.h"
#include "board/systems/MatchDetectionSystem.h"
#include "board/systems/ShufflingSystem.h"
#include "board/systems/StabilizationDetectionSystem.h"
#include "board/systems/WinSystem.h"
#include "platform/core/Time.h"

namespace tilvane::board {

GameplayManager::GameplayManager() {
  // Sized once so that queuing and activating during play does not allocate.
  _activeSystems.reserve(96);
  _gameplaySystemsToActivate.reserve(96);
  _gameplaySystemsToDeactivate.reserve(96);
}

GameplayManager::~GameplayManager() = default;

void GameplayManager::Inject(di::Injector& in) {
  in(_coreGameStateManager)(_sessionDataContainer)(_frameDataContainer)(_gameplaySystemTable);
  _gameplayEventsData = &_sessionDataContainer->GetData<GameplayEventsData>();
  _levelData = &_sessionDataContainer->GetData<LevelData>();
  _boardCreationCompleteSubscription =
      _gameplayEventsData->OnBoardCreationComplete.Subscribe([this] { OnBoardCreationComplete(); });
}

void GameplayManager::OnBoardCreationComplete() {
  // System by system, so a system's own creation step runs before later systems are asked.
  for (GameplaySystem* system : _gameplaySystemTable) {
    if (!system || !system->IsSystemActiveInLevel()) continue;
    _systemsToActive.push_back(system);
    system->OnBoardCreationComplete();
  }
}

std::vector<GameplaySystem*>& GameplayManager::TagSet(GameplaySystemTag tag) {
  const auto index = static_cast<std::int32_t>(tag);
  if (index < 0 || index >= static_cast<std::int32_t>(_systemTags.size()))
    throw std::out_of_range("A system's tag is outside the system tags: " + std::to_string(index));
  return _systemTags[static_cast<std::size_t>(index)];
}

void GameplayManager::Setup() {
  if (_isInitialized) return;
  for (auto& set : _systemTags) set.clear();
  for (GameplaySystem* system : _systemsToActive) {
    system->Initialize();
    _gameplaySystems.push_back(system);
    TagSet(system->GetSystemTag()).push_back(system);
  }
  _gameplayEventsData->OnRegionChange.Invoke(_levelData->CurrentRegion);
  StoreOrderings();
  QueueForActivation(TagSet(GameplaySystemTag::General));
  QueueForActivation(TagSet(GameplaySystemTag::StartOnly));
  ResetSystems();
  _isInitialized = true;
}

void GameplayManager::StoreOrderings() {
  for (std::size_t i = 0; i < _gameplaySystems.size(); ++i)
    _systemOrderings[_gameplaySystems[i]] = static_cast<std::int32_t>(i);
}

void GameplayManager::QueueForActivation(const std::vector<GameplaySystem*>& systems) {
  for (GameplaySystem* system : systems) ActivateSystem(system);
}

void GameplayManager::ResetSystems() {
  ApplyDeactivationQueue();
  ApplyActivationQueue();
  for (std::size_t i = 0; i < _gameplaySystems.size(); ++i) {
    _gameplaySystems[i]->Wake();
    _gameplaySystems[i]->Reset();
  }
  ApplyDeactivationQueue();
  ApplyActivationQueue();
}

void GameplayManager::ActivateSystem(GameplaySystem* system) {
  // A system that does not take part in the level has nothing to activate.
  if (system) _gameplaySystemsToActivate.push_back(system);
}

void GameplayManager::ApplyActivationQueue() {
  if (_gameplaySystemsToActivate.empty()) return;
  bool added = false;
  // A callback that throws does not stop the pass: every request is served once, the queue is emptied,
  // and then the first error goes on to the caller. A request left behind would fail again every step.
  std::exception_ptr failure;
  // By index: OnActivated may queue more systems, which are taken in the same pass.
  for (std::size_t i = 0; i < _gameplaySystemsToActivate.size(); ++i) {
    GameplaySystem* system = _gameplaySystemsToActivate[i];
    if (IsActive(system)) continue;
    if (!_systemOrderings.contains(system)) {
      // Not registered in this level: it has no place in the order.
      app::LogHelper::WriteError("[GameplayManager]: " + ShortTypeName(typeid(*system)) +
                                 " is not registered in this level and is not activated");
      continue;
    }
    _activeSystems.push_back(system);
    _walkEnd = 0;
    added = true;
    system->Wake();
    try {
      system->OnActivated();
    } catch (...) {
      if (!failure) failure = std::current_exception();
    }
  }
  _gameplaySystemsToActivate.clear();
  if (added) {
    std::sort(_activeSystems.begin(), _activeSystems.end(), [this](const GameplaySystem* a, const GameplaySystem* b) {
      return _systemOrderings.at(a) < _systemOrderings.at(b);
    });
  }
  if (failure) std::rethrow_exception(failure);
}

void GameplayManager::ApplyDeactivationQueue() {
  for (GameplaySystem* system : _gameplaySystemsToDeactivate) {
    auto it = std::find(_activeSystems.begin(), _activeSystems.end(), system);
    if (it == _activeSystems.end()) continue;
    _activeSystems.erase(it);
    _walkEnd = 0;
  }
  _gameplaySystemsToDeactivate.clear();
}

bool GameplayManager::IsActive(const GameplaySystem* system) const {
  return std::find(_activeSystems.begin(), _activeSystems.end(), system) != _activeSystems.end();
}

void GameplayManager::Start() {
  ApplyDeactivationQueue();
  ApplyActivationQueue();
  for (std::size_t i = 0; i < _gameplaySystems.size(); ++i) _gameplaySystems[i]->Start();
  ApplyDeactivationQueue();
  ApplyActivationQueue();
}

void GameplayManager::Update() {
  if (_isPaused) return;
  if (!_gameplaySystemsToActivate.empty()) ApplyActivationQueue();
  const float dt = core::Time::DeltaTime();
  // By index and over the size at the start: systems change activity only through the queues. One guard
  // around the walk, not one per system: a system that throws is logged and the walk goes on from the next.
  // The walk stops early only when a system's step shortened the list (a level continued from inside a step).
  // A change of the list sets the inner walk's end to 0, so the walk leaves it right after the step that made
  // the change and reads the list again, and no step is followed by a check of its own. A sleeping system is
  // passed over without a call. The walk's other state is plain locals, so the loop keeps it in registers.
  std::size_t count = _activeSystems.size();
  GameplaySystem* const* systems = _activeSystems.data();
  GameplaySystem* running = nullptr;
  std::size_t i = 0;
  while (i < count) {
    _walkEnd = count;
    try {
      for (; i < _walkEnd; ++i) {
        running = systems[i];
        if (running->IsAsleep()) continue;
        running->Update(dt);
      }
    } catch (...) {
      LogSystemFailure(*running, std::current_exception());
      ++i;
    }
    systems = _activeSystems.data();
    count = std::min(count, _activeSystems.size());
  }
  if (!_gameplaySystemsToDeactivate.empty()) ApplyDeactivationQueue();
  _frameDataContainer->Clear();
}

void GameplayManager::LogSystemFailure(GameplaySystem& system, const std::exception_ptr& failure) {
  // One broken system loses the rest of its step; the others and the end of the step still run.
  try {
    std::rethrow_exception(failure);
  } catch (const std::exception& e) {
    app::LogHelper::WriteError("Exception in system " + ShortTypeName(typeid(system)) + ":\n" + e.what());
  } catch (...) {
    app::LogHelper::WriteError("Exception in system " + ShortTypeName(typeid(system)) + ":\nunknown exception");
  }
}

void GameplayManager::PauseGame() {
  DeactivateSystem<InputSystem>();
  DeactivateSystem<HintSystem>();
  DeactivateSystem<ShufflingSystem>();
}

void GameplayManager::FinishGame() { ActivateSystem<LevelEndingSystem>(); }

void GameplayManager::ContinueGame() {
  DeactivateAllSystems();
  QueueForActivation(TagSet(GameplaySystemTag::General));
  ResetSystems();
  _coreGameStateManager->ChangeState(board::GameState::Gameplay, false);
}

void GameplayManager::ActivateBonusTimeSystems() {
  ActivateSystem<BonusTimeSystem>();
  ActivateSystem<StabilizationDetectionSystem>();
  ActivateSystem<MatchDetectionSystem>();
  ActivateSystem<ExplosionActivationSystem>();
  ActivateSystem<ExplosiveCreationSystem>();
  ActivateSystem<HitGenerationSystem>();
  ActivateSystem<HitApplyingSystem>();
  ActivateSystem<DestructionSystem>();
  ActivateSystem<ItemGenerationSystem>();
  ActivateSystem<GravitySystem>();
  ActivateSystem<LevelEndingSystem>();
  ActivateSystem<WinSystem>();
}

void GameplayManager::SkipWinSequence() {
  if (BonusTimeSystem* bonusTime = GetSystem<BonusTimeSystem>()) bonusTime->Skip();
}

void GameplayManager::DeactivateAllSystems() {
  _gameplaySystemsToDeactivate.insert(_gameplaySystemsToDeactivate.end(), _activeSystems.begin(), _activeSystems.end());
}

void GameplayManager::AddGeneralSystem(GameplaySystem* addingSystem, const std::type_info& afterTo,
                                       const std::type_info& beforeTo) {
  (void)beforeTo;
  if (!_isInitialized) throw std::logic_error("Outer adding system only works after GameplayController initialization");
  for (auto it = _gameplaySystems.begin(); it != _gameplaySystems.end(); ++it) {
    if (typeid(**it) != afterTo) continue;
    _gameplaySystems.insert(it + 1, addingSystem);
    TagSet(GameplaySystemTag::General).push_back(addingSystem);
    StoreOrderings();
    ActivateSystem(addingSystem);
    return;
  }
}

}  // namespace tilvane::board
