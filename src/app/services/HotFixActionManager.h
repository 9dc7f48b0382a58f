// Runs the one-time fixes of saved data at start-up; each fix is bound for this manager alone. The fixes
// run once their data objects are in place.
#pragma once
#include <vector>

#include "platform/di/Lifecycle.h"

namespace tilvane::di {
class Injector;
}

namespace tilvane::app {

class HotFixAction;

class HotFixActionManager : public di::IInitializable {
 public:
  void Inject(di::Injector& in);
  void Initialize() override;

  const std::vector<HotFixAction*>& Actions() const { return _hotFixActions; }

 private:
  std::vector<HotFixAction*> _hotFixActions;
};

}  // namespace tilvane::app
