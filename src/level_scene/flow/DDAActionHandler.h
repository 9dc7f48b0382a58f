// Applies the difficulty segment's actions to the level being created: an extra-move action adds its moves
// to the level's remaining moves; actions meant for other places, or of other kinds, are left alone.
#pragma once
#include "app/services/CoreLevelContext.h"

namespace tilvane::board {
class SessionDataContainer;
}
namespace tilvane::di {
class Injector;
}

namespace tilvane::level {

class DDAManager;

class DDAActionHandler {
 public:
  void Inject(di::Injector& in);

  void Operate(app::CoreLevelContext context);

 private:
  DDAManager* _ddaManager = nullptr;
  board::SessionDataContainer* _sessionDataContainer = nullptr;
};

}  // namespace tilvane::level
