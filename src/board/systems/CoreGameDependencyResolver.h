// Gives the level's main objects to code outside the level scope, such as the cheat panel. The first live
// resolver of a process is the instance; one destroyed with its scene counts as none.
#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace tilvane::di {
class Injector;
}

namespace tilvane::board {

class ICoreGameStateManager;

struct AnimationsConfig;
class LevelStoppingSystem;
class SessionDataContainer;

class CoreGameDependencyResolver : public engine::Component {
 public:
  // Records itself as the instance when none is alive.
  void Inject(di::Injector& in);

  static CoreGameDependencyResolver* GetInstance() { return _instance.Get(); }
  // Forgets the instance (tests that build several level scopes in one process).
  static void ResetInstance() { _instance.Reset(); }

  ICoreGameStateManager* CoreGameStateManager() const { return _coreGameStateManager; }
  board::LevelStoppingSystem* LevelStoppingSystem() const { return _levelStoppingSystem; }
  board::SessionDataContainer* SessionDataContainer() const { return _sessionDataContainer; }
  const board::AnimationsConfig* AnimationsConfig() const { return _animationsConfig; }

 private:
  static inline engine::Ref<CoreGameDependencyResolver> _instance;

  ICoreGameStateManager* _coreGameStateManager = nullptr;
  board::LevelStoppingSystem* _levelStoppingSystem = nullptr;
  board::SessionDataContainer* _sessionDataContainer = nullptr;
  board::AnimationsConfig* _animationsConfig = nullptr;
};

}  // namespace tilvane::board
