// The interface elements an event places on the map's screens: for each place, the element (a template
// path) and its priority. LiveEventUIPlacementsManager gathers them from every event.
#pragma once
#include <string>
#include <vector>

#include "live_events/framework/LiveEventModule.h"

namespace tilvane::live_events {

struct LiveEventUIPlacementItem {
  std::string placement;  // the place's name
  int priority = 0;
  std::string element;    // template path; an item without one places nothing
};

class LiveEventUIPlacementModule final : public LiveEventModule {
 public:
  static constexpr const char* ModuleTypeName = "LiveEventUIPlacementModule";

  explicit LiveEventUIPlacementModule(std::vector<LiveEventUIPlacementItem> items = {}) : _items(std::move(items)) {}

  std::string_view TypeName() const override { return ModuleTypeName; }
  void SetConfig(std::vector<LiveEventUIPlacementItem> items) { _items = std::move(items); }
  const std::vector<LiveEventUIPlacementItem>& Items() const { return _items; }

 private:
  std::vector<LiveEventUIPlacementItem> _items;
};

}  // namespace tilvane::live_events
