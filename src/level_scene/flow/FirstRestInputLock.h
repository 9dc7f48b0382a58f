// Holds the player's input from the level's start until its first board has come to rest: the pieces that fill
// the board at the start fall in while the flow already plays, and a drag then would move pieces still falling.
// Locks with the gravity cause as the container initialises the level, and opens once the board has stayed at
// rest for the stable frames the board's own systems wait for. Never locks again in the level.
#pragma once
#include "platform/di/Lifecycle.h"

namespace tilvane::board {
class BoardStabilityHandler;
class SessionDataContainer;
}  // namespace tilvane::board
namespace tilvane::di {
class Injector;
}

namespace tilvane::level {

class CoreGameStateManager;

class FirstRestInputLock final : public di::IInitializable, public di::ITickable {
 public:
  void Inject(di::Injector& in);
  void Initialize() override;
  void Tick() override;

  bool IsOpen() const { return _open; }

 private:
  board::SessionDataContainer* _sessionDataContainer = nullptr;
  board::BoardStabilityHandler* _boardStabilityHandler = nullptr;
  CoreGameStateManager* _coreGameStateManager = nullptr;
  bool _open = false;
};

}  // namespace tilvane::level
