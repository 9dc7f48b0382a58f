// Opens the maps popup through the popup queue (from the map button or the helicopter); never shown by
// itself.
#pragma once
#include "meta/flow/PopupHandlerViaFactory.h"
#include "meta/map/maps/MapPopupController.h"

namespace tilvane::meta {

class MapPopupHandler final : public PopupHandlerViaFactory<MapPopupController, MapPopupController::Factory> {
 public:
  static constexpr std::int32_t Priority = 100;
  bool ShouldShowAutomatically() override { return false; }
  std::int32_t GetPriority() override { return Priority; }
  void OnShow() override {}
};

}  // namespace tilvane::meta
