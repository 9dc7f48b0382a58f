// What the map's area views ask of the map scene: the area manager's announcements, whether a map is the one
// shown, and the completed-area popup queued next. The map scene implements both (the area manager and its
// bridge); the views sit below it.
#pragma once
#include "app/config/MapAreasConfig.h"
#include "platform/core/Event.h"

namespace tilvane::meta {

// Raised by the area manager, once per area and change, in configuration order.
class IMapAreaEvents {
 public:
  virtual ~IMapAreaEvents() = default;
  core::Event<const app::MapAreaConfig&> MapAreaUnlocked;
  core::Event<const app::MapAreaConfig&> MapAreaCompleted;
  // An area left out for a fault of its configuration: it gets no lock either.
  virtual bool IsLeftOut(const app::MapAreaConfig& /*area*/) const { return false; }
};

class IMapAreasHost {
 public:
  virtual ~IMapAreasHost() = default;
  virtual bool DoesCurrentMapMatch(int mapIndex) const = 0;
  // Queues the popup for the area completed most recently to show next.
  virtual void ShowMapAreaCompletedPopupNext() = 0;
};

}  // namespace tilvane::meta
