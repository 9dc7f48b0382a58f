// Runs the one-time fixes of saved data at start-up, in binding order; each fix is bound for this manager
// alone. A fix that throws is logged and not recorded, and the fixes after it and the start-up go on: a
// broken repair must never stop the game from starting.
#pragma once
#include <utility>
#include <vector>

#include "platform/di/Lifecycle.h"

namespace tilvane::di {
class Injector;
}

namespace tilvane::app {

class HotFixAction;

class HotFixActionManager : public di::IInitializable {
 public:
  HotFixActionManager() = default;
  explicit HotFixActionManager(std::vector<HotFixAction*> actions) : _hotFixActions(std::move(actions)) {}

  void Inject(di::Injector& in);
  void Initialize() override;

  const std::vector<HotFixAction*>& Actions() const { return _hotFixActions; }

 private:
  std::vector<HotFixAction*> _hotFixActions;
};

}  // namespace tilvane::app
