// The live events a level consults, in this order: help-teammate, cat, season pass, reward pass, parrot,
// lucky bet, rocket cannon, medal race, instant showdown. It answers whether any of them takes part in a
// level of a context, and shows the warning view of the first that does, made by the level scene's view of
// that event's kind. The managers and the views are not owned; a manager not bound is left out. Bound in the
// level scene; main thread only.
#pragma once
#include <vector>

#include "app/config/CoreLevelContext.h"
#include "live_events/framework/LiveEventType.h"

namespace tilvane::di {
class Injector;
}
namespace tilvane::engine {
class Component;
}

namespace tilvane::live_events {

class BaseLiveEventManager;

// The level scene's warning views, one per kind of live event it knows (implemented above this library).
class ILiveEventWarningViews {
 public:
  virtual ~ILiveEventWarningViews() = default;
  virtual bool HasWarning(LiveEventType type) const = 0;
  // Makes the kind's warning view on screen; null when the level has none for it.
  virtual engine::Component* CreateWarning(LiveEventType type) = 0;
};

class CoreGameLiveEventsManager {
 public:
  void Inject(di::Injector& in);
  // The events in the order they are consulted (nulls are skipped), and the views.
  void SetEvents(std::vector<BaseLiveEventManager*> events, ILiveEventWarningViews* views);

  // Some event answers IsActiveInCoreGame(context, false).
  bool IsAnyEventActiveInCoreGame(app::CoreLevelContext context) const;
  // The first event that does, or none.
  BaseLiveEventManager* FirstEventActiveInCoreGame(app::CoreLevelContext context) const;
  // The first such event has a warning view in this level.
  bool HasWarning(app::CoreLevelContext context) const;
  // Makes the warning view of the first such event; null when no event takes part or its kind has no view.
  engine::Component* ShowWarning(app::CoreLevelContext context);

 private:
  std::vector<BaseLiveEventManager*> _events;
  ILiveEventWarningViews* _views = nullptr;
};

}  // namespace tilvane::live_events
