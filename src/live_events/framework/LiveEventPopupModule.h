// Shows a second-generation event's popup for its state (pre-active, ready to activate, active, post-active)
// through the application's popup list; the popups come from the module's configuration (its
// `preActivePopup`, `readyToActivatePopup`, `activePopup` and `postActivePopup`) unless set in code. `precondition` hides the popup while false and then holds the
// event's activation too; `customPriority` sets the priority it is registered with (-1 when unset). A
// configured ready-to-activate popup holds activation until its button is pressed.
#pragma once
#include <functional>
#include <optional>

#include "live_events/framework/ILiveEventPopups.h"
#include "live_events/framework/LiveEventModule.h"

namespace tilvane::live_events {

struct LiveEventPopupModuleConfig {
  std::optional<LiveEventPopupData> preActivePopup;
  std::optional<LiveEventPopupData> readyToActivatePopup;
  std::optional<LiveEventPopupData> activePopup;
  std::optional<LiveEventPopupData> postActivePopup;
};

class LiveEventPopupModule final : public LiveEventModule {
 public:
  static constexpr const char* ModuleTypeName = "LiveEventPopupModule";

  explicit LiveEventPopupModule(ILiveEventPopups* popups, LiveEventPopupModuleConfig config = {})
      : _popups(popups), _config(std::move(config)) {}

  std::string_view TypeName() const override { return ModuleTypeName; }
  void SetConfig(LiveEventPopupModuleConfig config) { _config = std::move(config); }

  // Reads the states' popups from `config` when it names any.
  void Initialize(ModularLiveEvent& liveEvent, const app::LiveEventModuleConfig& config) override;
  bool CanActivate() override;
  void OnStateChange(EventState state, bool isNew) override;

  // The ready-to-activate popup's button: lets the event activate and moves its timer on.
  void ReleaseActivation();

  std::function<bool()> precondition;
  std::function<int()> customPriority;

 private:
  const std::optional<LiveEventPopupData>& PopupFor(EventState state) const;

  ILiveEventPopups* _popups;
  LiveEventPopupModuleConfig _config;
  bool _activationReleased = false;
};

}  // namespace tilvane::live_events
