/*
 * Forwards a request for a place's elements to the live-event placement manager, which looks them
 * up by name, so the enum value is first turned into text.
 */
#include "ui/LiveEventUIPlacementProvider.h"

#include "live_events/LiveEventUIPlacementsManager.h"
#include "platform/di/Injector.h"

namespace tilvane::ui {
namespace {

const char* PlaceName(app::UIPlacement place) {
  switch (place) {
    case app::UIPlacement::Shop: return "Shop";
    case app::UIPlacement::LosePopup: return "LosePopup";
    case app::UIPlacement::LivesPopup: return "LivesPopup";
    case app::UIPlacement::None: break;
  }
  return "None";
}

}  // namespace

void LiveEventUIPlacementProvider::Inject(di::Injector& in) { in.Optional(_manager); }

std::vector<std::pair<int, std::string>> LiveEventUIPlacementProvider::GetElements(app::UIPlacement place) {
  // The manager is injected as optional; without it the provider contributes an empty list.
  if (_manager == nullptr) return {};
  return _manager->GetElements(PlaceName(place));
}

}  // namespace tilvane::ui
