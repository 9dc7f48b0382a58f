// Chooses what the idle map starts by itself: among the bound action handlers and popup handlers that want to
// run now, the one of highest priority. Ties go to the earlier bound, and an action wins over a popup of equal
// priority. An item runs once while the application runs unless it says it may run again (or its type is
// lifted by its feature, which the handler itself takes back); the runs are recorded in the application's
// CoreMetaData, which outlives the map scene that makes this manager on each visit.
//
// A choice waits 50 ms first and gives up when a newer choice has started meanwhile, when the game has left
// the map, when the map has left its Default state or when a map tutorial runs; in the iOS isolate mode
// nothing is eligible. Items of priority at most automaticActionLimitMaxPriority are low-priority: at most
// automaticActionLimit of them run per map visit (the count starts at 0 with each new manager).
//
// A chosen popup is queued as automatic and the queue continues; it counts as run even when it then refuses to
// show. A chosen action whose CanRun() refuses ends the choice unrecorded. An action that releases starts the
// next choice, while the map is still in Default and no newer choice has started. A handler that throws ends
// that choice (logged); nothing retries until the map next enters Default.
//
// Main thread only. The manager lives as long as the map scene; its handlers are the scene's.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "meta/flow/SceneRoutines.h"
#include "platform/async/Task.h"

namespace tilvane::app {
class CoreMetaData;
class IGameStateManager;
class IsolateModeManager;
}  // namespace tilvane::app
namespace tilvane::di {
class Injector;
}
namespace tilvane::live_events {
class ActionHandler;
}

namespace tilvane::meta {

class MetaGameStateManager;
class MetaSceneData;
class PopupHandler;
class PopupManager;
struct MetaGameConfigs;

class AutomaticActionManager {
 public:
  // What the last choice started, for the scripted driver and the tests.
  struct Choice {
    std::string type;  // the handler's class name, without namespaces
    bool isAction = false;
    std::int32_t priority = 0;
  };

  virtual ~AutomaticActionManager() = default;
  void Inject(di::Injector& in);

  // Makes one choice after the 50 ms wait; true when something was started. The Default state awaits it and
  // ignores the result.
  virtual async::Task<bool> RunAutomaticAction();
  // The same choice without the wait (it still supersedes any choice that is waiting).
  bool RunOnce();

  // Runs the bound handler of type T now: false when none is bound, when it is not eligible (unless
  // `forceRun`) or when it cannot run.
  template <class T>
  bool RunAction(bool forceRun = false) {
    return RunAction(typeid(T), forceRun);
  }
  bool RunAction(const std::type_info& type, bool forceRun);

  bool IsEligible(live_events::ActionHandler& handler) const;
  bool IsEligible(PopupHandler& handler) const;
  bool IsActionShownInSession(live_events::ActionHandler& handler) const;
  void ReportRun(live_events::ActionHandler& handler);
  void ReportRun(PopupHandler& handler);

  const std::optional<Choice>& LastChoice() const { return _lastChoice; }
  int LimitedRunCount() const { return _limitedRunCount; }

 private:
  bool CanChoose() const;
  bool Choose();
  bool StartAction(live_events::ActionHandler& handler, int run);
  bool IsLowPriority(std::int32_t priority) const;
  bool IsWithinLimit(std::int32_t priority) const;
  live_events::ActionHandler* FindAction(const std::type_info& type);

  std::vector<live_events::ActionHandler*> _actionHandlers;
  std::vector<PopupHandler*> _popupHandlers;
  MetaGameStateManager* _metaGameStateManager = nullptr;
  PopupManager* _popupManager = nullptr;
  app::CoreMetaData* _coreMetaData = nullptr;
  MetaGameConfigs* _metaGameConfigs = nullptr;
  MetaSceneData* _metaSceneData = nullptr;
  app::IGameStateManager* _gameStateManager = nullptr;
  app::IsolateModeManager* _isolateModeManager = nullptr;

  int _runCount = 0;
  int _limitedRunCount = 0;
  std::unordered_map<std::type_index, live_events::ActionHandler*> _typeToAction;
  std::optional<Choice> _lastChoice;
  SceneRoutines _chain{"AutomaticActionManager"};
};

}  // namespace tilvane::meta
