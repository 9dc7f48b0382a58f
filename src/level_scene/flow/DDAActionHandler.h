// Applies the difficulty segment's actions to the level being created: an extra-move action adds its moves
// to the level's remaining moves; actions meant for other places, or of other kinds, are left alone. As a board
// operation it has nothing to run on request: its work is done once, by the level's creation, with the context.
#pragma once
#include <functional>

#include "app/config/CoreLevelContext.h"
#include "board/systems/ISystem.h"

namespace tilvane::board {
class SessionDataContainer;
}
namespace tilvane::di {
class Injector;
}

namespace tilvane::level {

class DDAManager;

class DDAActionHandler : public board::ISystem {
 public:
  void Inject(di::Injector& in);

  void Operate(app::CoreLevelContext context);
  // Does nothing and does not call back.
  void Operate(std::function<void()> callback) override;

 private:
  DDAManager* _ddaManager = nullptr;
  board::SessionDataContainer* _sessionDataContainer = nullptr;
};

}  // namespace tilvane::level
