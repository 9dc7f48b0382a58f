#include "live_events/framework/LiveEventHudButtonModule.h"

#include "live_events/framework/ModularLiveEvent.h"

namespace tilvane::live_events {

const std::optional<LiveEventHudButtonData>& LiveEventHudButtonModule::ButtonFor(EventState state) const {
  static const std::optional<LiveEventHudButtonData> none;
  switch (state) {
    case EventState::PreActive: return _config.preActiveButton;
    case EventState::ReadyToActivate: return _config.readyToActivateButton;
    case EventState::Active: return _config.activeButton;
    case EventState::PostActive: return _config.postActiveButton;
    default: return none;
  }
}

void LiveEventHudButtonModule::Initialize(ModularLiveEvent& liveEvent, const app::LiveEventModuleConfig& config) {
  LiveEventModule::Initialize(liveEvent, config);
  Refresh(liveEvent.GetEventState());
}

void LiveEventHudButtonModule::Dispose() {
  if (_buttons && LiveEventOwner()) _buttons->RemoveButton(*LiveEventOwner());
}

void LiveEventHudButtonModule::OnStateChange(EventState state, bool isNew) {
  (void)isNew;
  Refresh(state);
}

void LiveEventHudButtonModule::Refresh(EventState state) {
  if (!_buttons || !LiveEventOwner()) return;
  const auto& button = ButtonFor(state);
  if (!button || (precondition && !precondition())) {
    _buttons->RemoveButton(*LiveEventOwner());
    return;
  }
  _buttons->AddOrUpdateButton(*LiveEventOwner(), *button);
}

}  // namespace tilvane::live_events
