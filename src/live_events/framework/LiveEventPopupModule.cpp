/*
 * Picks the popup configured for the event's state and registers it with the popup list, or
 * removes the event's popup when there is none to show. Initialize fills the popups for each
 * state, and pressing the ready-to-activate button runs ReleaseActivation, which lifts the hold
 * that CanActivate reports.
 */
#include "live_events/framework/LiveEventPopupModule.h"

#include "app/config/LiveEventModulesConfig.h"
#include "live_events/framework/ModularLiveEvent.h"

namespace tilvane::live_events {

namespace {

std::optional<LiveEventPopupData> PopupOf(const std::optional<app::LiveEventPopupStateConfig>& state) {
  if (!state) return std::nullopt;
  return LiveEventPopupData{state->text, state->localizedText, state->buttonText, state->localizedButtonText,
                            state->sprite, {}};
}

}  // namespace

void LiveEventPopupModule::Initialize(ModularLiveEvent& liveEvent, const app::LiveEventModuleConfig& config) {
  LiveEventModule::Initialize(liveEvent, config);
  // One configured popup replaces all four: with only activePopup given, the other three become
  // empty even if SetConfig had filled them.
  if (config.preActivePopup || config.readyToActivatePopup || config.activePopup || config.postActivePopup)
    _config = {PopupOf(config.preActivePopup), PopupOf(config.readyToActivatePopup), PopupOf(config.activePopup),
               PopupOf(config.postActivePopup)};
}

const std::optional<LiveEventPopupData>& LiveEventPopupModule::PopupFor(EventState state) const {
  // Static because the function returns a reference, which must outlive the call.
  static const std::optional<LiveEventPopupData> none;
  switch (state) {
    case EventState::PreActive: return _config.preActivePopup;
    case EventState::ReadyToActivate: return _config.readyToActivatePopup;
    case EventState::Active: return _config.activePopup;
    case EventState::PostActive: return _config.postActivePopup;
    default: return none;
  }
}

bool LiveEventPopupModule::CanActivate() {
  if (precondition && !precondition()) return false;
  return !_config.readyToActivatePopup || _activationReleased;
}

void LiveEventPopupModule::OnStateChange(EventState state, bool isNew) {
  (void)isNew;
  if (!_popups || !LiveEventOwner()) return;
  const auto& popup = PopupFor(state);
  if (!popup || (precondition && !precondition())) {
    _popups->RemovePopup(*LiveEventOwner());
    return;
  }
  // Works on a copy, since wrapping the button action inside _config would add another layer on
  // each entry into the state.
  LiveEventPopupData data = *popup;
  if (state == EventState::ReadyToActivate) {
    auto previous = data.buttonAction;
    data.buttonAction = [this, previous] {
      if (previous) previous();
      ReleaseActivation();
    };
  }
  _popups->RegisterPopup(*LiveEventOwner(), std::move(data), customPriority ? customPriority() : -1);
}

void LiveEventPopupModule::ReleaseActivation() {
  // Set before UpdateTimer, so a CanActivate call made during the update already sees the release.
  _activationReleased = true;
  if (LiveEventOwner()) LiveEventOwner()->UpdateTimer();
}

}  // namespace tilvane::live_events
