/*
 * Turns the event's state into one call on the application's button list: add or update, or
 * remove. Initialize settles which buttons the states have and then refreshes for the current
 * state; later state changes go through the same Refresh.
 */
#include "live_events/framework/LiveEventHudButtonModule.h"

#include "app/config/LiveEventModulesConfig.h"
#include "live_events/framework/ModularLiveEvent.h"

namespace tilvane::live_events {

namespace {

// The template is left empty here; Refresh fills it in.
std::optional<LiveEventHudButtonData> ButtonOf(const std::optional<app::LiveEventHudButtonStateConfig>& state) {
  if (!state) return std::nullopt;
  return LiveEventHudButtonData{state->sprite, state->siblingIndex, {}};
}

}  // namespace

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
  // One named button is enough to replace the whole set from SetConfig, so a state the record
  // leaves out then has no button, even if SetConfig gave it one.
  if (config.preActiveButton || config.readyToActivateButton || config.activeButton || config.postActiveButton)
    _config = {ButtonOf(config.preActiveButton), ButtonOf(config.readyToActivateButton), ButtonOf(config.activeButton),
               ButtonOf(config.postActiveButton)};
  _prefab = config.prefab;
  Refresh(liveEvent.GetEventState());
}

void LiveEventHudButtonModule::Dispose() {
  if (_buttons && LiveEventOwner()) _buttons->RemoveButton(*LiveEventOwner());
}

void LiveEventHudButtonModule::OnStateChange(EventState state, bool isNew) {
  (void)isNew;
  Refresh(state);
}

// Without a button list or an owning event nothing happens, so the module can exist where no HUD
// does.
void LiveEventHudButtonModule::Refresh(EventState state) {
  if (!_buttons || !LiveEventOwner()) return;
  const auto& button = ButtonFor(state);
  if (!button || (precondition && !precondition())) {
    _buttons->RemoveButton(*LiveEventOwner());
    return;
  }
  // The copy keeps the stored configuration unchanged when the module's template is filled in; a
  // button with its own template keeps it.
  LiveEventHudButtonData shown = *button;
  if (shown.prefab.empty()) shown.prefab = _prefab;
  _buttons->AddOrUpdateButton(*LiveEventOwner(), shown);
}

}  // namespace tilvane::live_events
