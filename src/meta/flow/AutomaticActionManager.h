// Chooses the one automatic action that the idle map starts by itself: among the bound action handlers that
// want to run now (and have not run in this run of the application, unless they may run again), the one of
// highest priority, the earlier bound on a tie; one that cannot run now is passed over for the next, and is
// chosen again once it can. An action that releases starts the next choice at once, while the map is still in
// its Default state and nothing else was started meanwhile. The actions that ran are recorded in the
// application's CoreMetaData, which outlives the map scene that makes this manager on each visit. The map's
// popups and the per-visit limit of low-priority items are not chosen here yet.
#pragma once
#include <vector>

#include "platform/async/Task.h"

namespace tilvane::app {
class CoreMetaData;
}
namespace tilvane::di {
class Injector;
}
namespace tilvane::live_events {
class ActionHandler;
}

namespace tilvane::meta {

class MetaGameStateManager;

class AutomaticActionManager {
 public:
  virtual ~AutomaticActionManager() = default;
  void Inject(di::Injector& in);
  // Starts the eligible action of highest priority, if any; the Default state awaits it and ignores its result.
  virtual async::Task<> RunAutomaticAction();
  // The choice itself: true when an action was started.
  bool RunOnce();

 private:
  bool IsEligible(live_events::ActionHandler& handler) const;

  std::vector<live_events::ActionHandler*> _actionHandlers;
  MetaGameStateManager* _metaGameStateManager = nullptr;
  app::CoreMetaData* _coreMetaData = nullptr;
  int _runCount = 0;
};

}  // namespace tilvane::meta
