// The event's info popup: its texts and picture. The event's buttons open it through
// LiveEventPopupsManager.ShowInfoPopup; the info popup's view reads it from the event.
#pragma once
#include "live_events/framework/ILiveEventPopups.h"
#include "live_events/framework/LiveEventModule.h"

namespace tilvane::live_events {

class LiveEventInfoPopupModule final : public LiveEventModule {
 public:
  static constexpr const char* ModuleTypeName = "LiveEventInfoPopupModule";

  explicit LiveEventInfoPopupModule(LiveEventPopupData popup = {}) : _popup(std::move(popup)) {}

  std::string_view TypeName() const override { return ModuleTypeName; }
  void SetConfig(LiveEventPopupData popup) { _popup = std::move(popup); }
  const LiveEventPopupData& Popup() const { return _popup; }

 private:
  LiveEventPopupData _popup;
};

}  // namespace tilvane::live_events
