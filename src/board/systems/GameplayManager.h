// The scheduler of a level's board: it owns the board systems, decides which take part in the level, keeps
// the active set and two request queues, and runs one board step per frame. Systems switch each other on and
// off only through the queues; a change takes effect when a queue is applied.
//
// The level's systems arrive as one list in the board's fixed order (the composition binds it), so the
// scheduler needs to know by name only the systems its own operations name.
#pragma once
#include <array>
#include <cstdint>
#include <exception>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "board/model/core/GameplaySystem.h"
#include "board/model/data/Event.h"
#include "platform/engine/Component.h"

namespace tilvane::board {

class ICoreGameStateManager;

class GameplayEventsData;
class LevelData;

class GameplayManager : public engine::Component {
 public:
  GameplayManager();
  ~GameplayManager() override;

  // Also takes the level records and follows the board-creation event: the scene object is injected when
  // it is created, before the level's state machine starts.
  void Inject(di::Injector& in);

  // Registers, orders, activates and resets the level's systems; only the first call does anything.
  void Setup();
  // While paused the board step does nothing at all: the queues wait and the frame records keep their contents.
  void Pause() { _isPaused = true; }
  void Resume() { _isPaused = false; }
  bool IsPaused() const { return _isPaused; }
  // Queues the input, hint and shuffling systems for deactivation.
  void PauseGame();
  // Queues the level-ending system for activation.
  void FinishGame();
  // Restarts the general phase and returns the level to its gameplay state.
  void ContinueGame();
  void ActivateBonusTimeSystems();
  void SkipWinSequence();
  void DeactivateAllSystems();
  void ActivateSystem(GameplaySystem* system);

  template <class T>
  void ActivateSystem() {
    ActivateSystem(GetSystem<T>());
  }
  template <class T>
  void DeactivateSystem() {
    _gameplaySystemsToDeactivate.push_back(GetSystem<T>());
  }
  // The first registered system that is a T (a subclass counts); none when no such system is registered.
  template <class T>
  T* GetSystem() const {
    for (GameplaySystem* system : _gameplaySystems)
      if (T* typed = dynamic_cast<T*>(system)) return typed;
    return nullptr;
  }
  // Queues the system for deactivation and removes every registered T; orderings keep their entries.
  template <class T>
  void RemoveSystem() {
    DeactivateSystem<T>();
    RemoveRegistered([](GameplaySystem* system) { return dynamic_cast<T*>(system) != nullptr; });
  }
  // Inserts the system right after the first registered system whose exact class is afterTo, as a general
  // system updated from the next step on. beforeTo is not consulted. Throws std::logic_error before Setup.
  void AddGeneralSystem(GameplaySystem* addingSystem, const std::type_info& afterTo, const std::type_info& beforeTo);

  board::SessionDataContainer& SessionDataContainer() const { return *_sessionDataContainer; }
  board::FrameDataContainer& FrameDataContainer() const { return *_frameDataContainer; }

  // Read views for the level scene and tests.
  const std::vector<GameplaySystem*>& RegisteredSystems() const { return _gameplaySystems; }
  const std::vector<GameplaySystem*>& ActiveSystems() const { return _activeSystems; }
  bool IsActive(const GameplaySystem* system) const;

  // The first run: applies the queues, starts every registered system, applies the queues again.
  void Start() override;
  // One board step, unless paused: every active system in order, but for those asleep. A system that throws
  // loses the rest of its step and is logged; the others and the end of the step still run. A system is woken
  // whenever it is activated or reset.
  void Update() override;

 private:
  void OnBoardCreationComplete();
  void ResetSystems();
  void StoreOrderings();
  void ApplyActivationQueue();
  void ApplyDeactivationQueue();
  void QueueForActivation(const std::vector<GameplaySystem*>& systems);
  // Logs what the system threw from its step.
  static void LogSystemFailure(GameplaySystem& system, const std::exception_ptr& failure);
  template <class TPredicate>
  void RemoveRegistered(TPredicate matches);
  std::vector<GameplaySystem*>& TagSet(GameplaySystemTag tag);

  ICoreGameStateManager* _coreGameStateManager = nullptr;
  board::SessionDataContainer* _sessionDataContainer = nullptr;
  board::FrameDataContainer* _frameDataContainer = nullptr;
  // The board's systems in the fixed order.
  std::vector<GameplaySystem*> _gameplaySystemTable;
  // Registered systems by tag, each in the order its members were added; made by Setup.
  std::array<std::vector<GameplaySystem*>, 4> _systemTags;
  std::unordered_map<const GameplaySystem*, std::int32_t> _systemOrderings;
  std::vector<GameplaySystem*> _gameplaySystems;
  std::vector<GameplaySystem*> _activeSystems;
  // Where the step's walk over _activeSystems ends for now: every change of the list sets it to 0, so the step
  // notices one made from inside a system's step.
  std::size_t _walkEnd = 0;
  std::vector<GameplaySystem*> _gameplaySystemsToDeactivate;
  std::vector<GameplaySystem*> _gameplaySystemsToActivate;
  std::vector<GameplaySystem*> _systemsToActive;
  GameplayEventsData* _gameplayEventsData = nullptr;
  LevelData* _levelData = nullptr;
  Subscription _boardCreationCompleteSubscription;
  bool _isInitialized = false;
  bool _isPaused = false;
};

template <class TPredicate>
void GameplayManager::RemoveRegistered(TPredicate matches) {
  std::erase_if(_gameplaySystems, matches);
  for (auto& set : _systemTags) std::erase_if(set, matches);
}

}  // namespace tilvane::board
