// Settles a level the player left by closing the application after a move: at the next start the level
// counts as lost in the context it was played in, with what a loss there costs, and the mark is cleared.
#pragma once
#include <vector>

#include "platform/engine/Component.h"

namespace tilvane::di {
class Injector;
}
namespace tilvane::storage {
class PlayerPrefsManager;
}
namespace tilvane::board {
class ContextLoseHandler;
}

namespace tilvane::app {

class SessionHandler : public engine::Component {
 public:
  void Inject(di::Injector& in);

 protected:
  void Start() override;

 private:
  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  std::vector<board::ContextLoseHandler*> _loseHandlers;
};

}  // namespace tilvane::app
