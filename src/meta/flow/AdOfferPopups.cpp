/*
 * Runs the two advert offers from the click to the close. Start connects the watch button through
 * WireWatch, OnWatchClicked asks the ad network manager for the advert of the popup's zone, and
 * the callback closes the popup. Both click and callback hold an engine::Ref instead of a plain
 * pointer, because the popup may be gone when they run.
 */
#include "meta/flow/AdOfferPopups.h"

#include <optional>
#include <string>
#include <utility>

#include "app/config/AdNetworkConfig.h"
#include "app/text/StringDatabase.h"
#include "economy/shop/AdNetworkManager.h"
#include "meta/flow/MetaGameStateManager.h"
#include "meta/flow/MetaSceneState.h"
#include "platform/di/Injector.h"
#include "platform/engine/Object.h"
#include "platform/gui/Button.h"
#include "platform/gui/Text.h"
#include "storage/AdZone.h"
#include "ui/kit/UIEventManager.h"

namespace tilvane::meta {

namespace {

// Connects the button to the popup's OnWatchClicked. The listener goes through the UI event
// manager when there is one and otherwise straight onto the button, so the popup also works
// without that service.
template <class TPopup>
void WireWatch(TPopup& popup, gui::Button* button, ui::UIEventManager* events) {
  if (button == nullptr) return;
  const engine::Ref<TPopup> self(&popup);
  auto click = [self] {
    if (TPopup* alive = self.Get()) alive->OnWatchClicked();
  };
  if (events != nullptr) events->SetButtonListener(button, click, true, 0.5f);
  else button->onClick.Add(click);
}

}  // namespace

void FreeLifeAdPopupController::Inject(di::Injector& in) {
  in.Optional(_uiEventManager).Optional(_adNetworkManager).Optional(_stringDatabase);
}

void FreeLifeAdPopupController::Start() {
  // Wired before the check for the text, so the button works in a popup that has no description.
  WireWatch(*this, watchButton, _uiEventManager);
  if (descriptionText == nullptr) return;
  const app::AdZoneSegmentConfig* zone =
      _adNetworkManager != nullptr ? _adNetworkManager->GetAdZoneSegmentConfig(storage::AdZone::FreeLife) : nullptr;
  // The localised text wins over the default, and with neither the bare number is shown.
  std::string format = descriptionString.defaultValue.empty() ? std::string("{0}") : descriptionString.defaultValue;
  if (_stringDatabase != nullptr && !descriptionString.tableEntryReference.IsEmpty())
    if (std::optional<std::string> text = _stringDatabase->GetLocalizedString("Popups", descriptionString.tableEntryReference))
      format = *text;
  // Without an ad manager or a configuration for the zone the text says 0.
  const std::string lives = std::to_string(zone != nullptr ? zone->reward.Count : 0);
  // Replaces each "{0}" and resumes after the inserted number: with 3 lives, "get {0} free lives"
  // becomes "get 3 free lives" and the search goes on one character further.
  for (std::size_t at = format.find("{0}"); at != std::string::npos; at = format.find("{0}", at + lives.size()))
    format.replace(at, 3, lives);
  descriptionText->SetText(format);
}

void FreeLifeAdPopupController::OnWatchClicked() {
  if (_adNetworkManager == nullptr) return;
  const engine::Ref<FreeLifeAdPopupController> self(this);
  // The advert's reward is the ad network manager's to grant; the popup has done its part once it ends.
  _adNetworkManager->ShowRewardedAd(storage::AdZone::FreeLife, [self] {
    if (FreeLifeAdPopupController* popup = self.Get()) popup->ClosePopup();
  });
}

void RainbowAdPopupController::Inject(di::Injector& in) {
  in.Optional(_uiEventManager).Optional(_adNetworkManager).Optional(_metaGameStateManager);
}

void RainbowAdPopupController::Start() { WireWatch(*this, watchButton, _uiEventManager); }

void RainbowAdPopupController::OnWatchClicked() {
  if (_adNetworkManager == nullptr) return;
  // The popup can be closed while the advert is still running; the callback then finds null and
  // does nothing.
  const engine::Ref<RainbowAdPopupController> self(this);
  _adNetworkManager->ShowRewardedAd(storage::AdZone::FreeRainbow, [self] {
    if (RainbowAdPopupController* popup = self.Get()) popup->ClosePopup();
  });
}

void RainbowAdPopupController::OnClose() {
  // Done on close and not in the advert callback, so a player who declines the advert moves on as
  // well.
  if (_metaGameStateManager != nullptr) _metaGameStateManager->ChangeState(MetaSceneState::LevelStatus);
}

}  // namespace tilvane::meta
