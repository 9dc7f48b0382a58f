/*
 * Collects placed elements by walking the center's events on each call; nothing is cached, so a
 * result reflects the modules at that moment. Without a center the list is empty.
 */
#include "live_events/LiveEventUIPlacementsManager.h"

#include "live_events/LiveEventCenter.h"
#include "live_events/framework/LiveEventUIPlacementModule.h"
#include "live_events/framework/ModularLiveEvent.h"
#include "platform/di/Injector.h"

namespace tilvane::live_events {

void LiveEventUIPlacementsManager::Inject(di::Injector& in) { in.Optional(_center); }

std::vector<std::pair<int, std::string>> LiveEventUIPlacementsManager::GetElements(std::string_view place) const {
  std::vector<std::pair<int, std::string>> elements;
  if (!_center) return elements;
  for (LiveEvent* liveEvent : _center->GetLiveEvents()) {
    // The cast gives null for an event that is not modular, and such an event is skipped like one
    // without a placement module.
    const auto* modular = dynamic_cast<const ModularLiveEvent*>(liveEvent);
    const auto* module = modular ? modular->GetModule<LiveEventUIPlacementModule>() : nullptr;
    if (!module) continue;
    for (const LiveEventUIPlacementItem& item : module->Items())
      if (item.placement == place && !item.element.empty()) elements.emplace_back(item.priority, item.element);
  }
  // The pairs are not sorted by priority; a caller that needs that order sorts them itself.
  return elements;
}

}  // namespace tilvane::live_events
