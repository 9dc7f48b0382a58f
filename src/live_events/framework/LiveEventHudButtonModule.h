// Shows a second-generation event's HUD button for its state through the application's button list. The
// button is asked for when the module starts and at each state change: `precondition` false, or a state
// without a button, removes it; otherwise it is added or updated for the state's button. The buttons of the
// states come from the module's configuration record when it names any (else from SetConfig); each is made
// from the module's template.
#pragma once
#include <functional>
#include <optional>
#include <string>

#include "live_events/framework/ILiveEventHudButtons.h"
#include "live_events/framework/LiveEventModule.h"

namespace tilvane::live_events {

struct LiveEventHudButtonModuleConfig {
  std::optional<LiveEventHudButtonData> preActiveButton;
  std::optional<LiveEventHudButtonData> readyToActivateButton;
  std::optional<LiveEventHudButtonData> activeButton;
  std::optional<LiveEventHudButtonData> postActiveButton;
};

class LiveEventHudButtonModule final : public LiveEventModule {
 public:
  static constexpr const char* ModuleTypeName = "LiveEventHudButtonModule";

  explicit LiveEventHudButtonModule(ILiveEventHudButtons* buttons, LiveEventHudButtonModuleConfig config = {})
      : _buttons(buttons), _config(std::move(config)) {}

  std::string_view TypeName() const override { return ModuleTypeName; }
  void SetConfig(LiveEventHudButtonModuleConfig config) { _config = std::move(config); }

  void Initialize(ModularLiveEvent& liveEvent, const app::LiveEventModuleConfig& config) override;
  void Dispose() override;
  void OnStateChange(EventState state, bool isNew) override;

  const std::optional<LiveEventHudButtonData>& ButtonFor(EventState state) const;
  // Asks for the button of `state` (or removes it) now; an event whose state is forced by a tool shows the
  // forced state's button.
  void Refresh(EventState state);

  std::function<bool()> precondition;

 private:
  ILiveEventHudButtons* _buttons;
  LiveEventHudButtonModuleConfig _config;
  std::string _prefab;
};

}  // namespace tilvane::live_events
