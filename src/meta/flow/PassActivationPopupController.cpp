/*
 * Builds, drives and tears down the activation popups of the two passes. The builder assembles the
 * widgets and hands their pointers to the controller; Start then lays them out, follows the pass's
 * remaining time and activation state, and wires the button. The base class reaches its pass only
 * through Pass(), while the two subclasses decide which popup the button queues and how the popup
 * reacts when the state changes. Release undoes the subscriptions, and the activation one is tied
 * to the pass it was made on.
 */
#include "meta/flow/PassActivationPopupController.h"

#include "live_events/season_pass/RewardPassManager.h"
#include "live_events/season_pass/SeasonPassManager.h"
#include "meta/flow/LiveEventPopupHandlers.h"
#include "meta/flow/PopupManager.h"
#include "meta/flow/RewardPassMetaManager.h"
#include "meta/flow/SeasonPassMetaManager.h"
#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/gui/Button.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "platform/gui/WidgetBuilder.h"
#include "storage/SeasonPassBaseData.h"
#include "ui/kit/LocalizedLabel.h"
#include "ui/kit/TimerController.h"
#include "ui/kit/TitledPopupFrame.h"
#include "ui/kit/UIEventManager.h"

namespace tilvane::meta {

// Both dependencies are optional and can stay null, so each use checks them first.
void BasePassActivationPopupController::Inject(di::Injector& in) { in.Optional(_popupManager).Optional(_uiEventManager); }

// Release runs here as well as in OnDestroy, so the callbacks that capture this are dropped
// whichever comes first. The second call finds _subscribed null and stops.
BasePassActivationPopupController::~BasePassActivationPopupController() { Release(); }

// Pre-active takes precedence: an event that reports both active and pre-active gives false, and
// so does a missing pass.
bool BasePassActivationPopupController::IsActiveMode() {
  live_events::BaseSeasonPassManager* pass = Pass();
  return pass && pass->IsEventActive() && !pass->IsEventPreActive();
}

// Exactly one of the two descriptions is switched on, and the button goes with the active one.
// Each widget may be null, so a template can leave it out.
void BasePassActivationPopupController::Layout() {
  const bool active = IsActiveMode();
  if (activeModeButton) activeModeButton->gameObject().SetActive(active);
  if (activeModeDescription) activeModeDescription->SetActive(active);
  if (preActiveModeDescription) preActiveModeDescription->SetActive(!active);
}

void BasePassActivationPopupController::Start() {
  // Runs before the null check, so a popup without a pass still shows its pre-active text and
  // hides the button instead of keeping both descriptions on.
  Layout();
  live_events::BaseSeasonPassManager* pass = Pass();
  if (!pass) return;
  if (timerController)
    _timerSubscription = pass->RemainingTime.Subscribe([this](const auto& remaining) { timerController->Setup(remaining); });
  // The listener queues the pass popup first and closes this one after it.
  if (_uiEventManager) _uiEventManager->SetButtonListener(activeModeButton, [this] {
    OpenPassPopup();
    ClosePopup();
  });
  // Remembers the very object subscribed to. Release cannot ask Pass() instead, because during the
  // base destructor the subclass part is already gone and the call would be to a pure virtual
  // method.
  _subscribed = pass;
  _subscription = pass->OnActivationStateChange.Add([this] { OnActivationStateChange(); });
}

void BasePassActivationPopupController::OnDestroy() { Release(); }

void BasePassActivationPopupController::Release() {
  // Assigning an empty subscription lets go of the timer callback, which captures this.
  _timerSubscription = {};
  if (!_subscribed) return;
  _subscribed->OnActivationStateChange.Remove(_subscription);
  _subscribed = nullptr;
}

void SeasonPassActivationPopupController::Inject(di::Injector& in) {
  BasePassActivationPopupController::Inject(in);
  in.Optional(_seasonPassManager).Optional(_seasonPassMetaManager);
}
live_events::BaseSeasonPassManager* SeasonPassActivationPopupController::Pass() { return _seasonPassManager; }
void SeasonPassActivationPopupController::OpenPassPopup() {
  if (_popupManager) _popupManager->ShowPopupLast<SeasonPassPopupHandler>();
}
// The manager needs no null check: this runs only from the subscription, which Start makes only
// when Pass() returned that same pointer. A change while the event is inactive, or after its
// scenario was shown, leaves the popup as it is.
void SeasonPassActivationPopupController::OnActivationStateChange() {
  if (!_seasonPassManager->IsEventActive() || _seasonPassManager->GetData()->IsSeasonPassActivationScenarioShown())
    return;
  ClosePopup();
  if (_seasonPassMetaManager) _seasonPassMetaManager->StartActivationScenario();
}

void RewardPassActivationPopupController::Inject(di::Injector& in) {
  BasePassActivationPopupController::Inject(in);
  in.Optional(_rewardPassManager).Optional(_rewardPassMetaManager);
}
live_events::BaseSeasonPassManager* RewardPassActivationPopupController::Pass() { return _rewardPassManager; }
void RewardPassActivationPopupController::OpenPassPopup() {
  if (_popupManager) _popupManager->ShowPopupLast<RewardPassPopupHandler>();
}
// Same conditions as for the season pass, but the popup stays open, so Layout must run again to
// swap the descriptions and reveal the button.
void RewardPassActivationPopupController::OnActivationStateChange() {
  if (!_rewardPassManager->IsEventActive() || _rewardPassManager->GetData()->IsSeasonPassActivationScenarioShown())
    return;
  Layout();
  if (_rewardPassMetaManager) _rewardPassMetaManager->StartActivationScenario();
}

// TPopup needs the public widget fields of the base controller, which are filled in here. From
// title to button the vertical offsets run 320, 160, 30, -100, -280, so a new element has to fit
// between these.
template <class TPopup>
void BuildPassActivationPopup(engine::GameObject& root, const char* titleKey) {
  using namespace gui::widgets;
  using engine::Color;
  ui::BuildTitledPopupFrame(root, titleKey, {});
  auto& popup = root.AddComponent<TPopup>();
  // The frame must already hold a child called "Panel", with a "Title" inside it. Both lookups are
  // dereferenced unchecked, so this has to follow BuildTitledPopupFrame.
  engine::GameObject& panel = root.transform().Find("Panel")->gameObject();
  panel.GetComponent<gui::RectTransform>()->sizeDelta = {880, 820};
  panel.transform().Find("Title")->gameObject().GetComponent<gui::RectTransform>()->anchoredPosition = {0, 320};
  engine::GameObject& ticket = Child(panel, "Ticket");
  Place(ticket, {240, 176}, {0, 160});
  Picture(ticket, "pass_ticket");
  engine::GameObject& timer = Child(panel, "Timer");
  Place(timer, {360, 64}, {0, 30});
  Picture(timer, "panel");
  auto& countdown = timer.AddComponent<ui::TimerController>();
  // The time and days labels take the same rectangle inside the timer panel.
  countdown.remainedTimeText = &Label(timer, "Time", 30, {340, 56}, {}, Color::White());
  countdown.remainedDaysText = &Label(timer, "Days", 30, {340, 56}, {}, Color::White());
  countdown.remainedDaysLabel.tableEntryReference.key = "timer.days";
  countdown.remainedDaysLabel.defaultValue = "{0} days";
  popup.timerController = &countdown;
  // Makes one description block. Both blocks get the same place and size, which works because
  // Layout shows one at a time.
  auto description = [&panel](const char* name, const char* key, const char* english) -> engine::GameObject& {
    engine::GameObject& go = Child(panel, name);
    Place(go, {760, 140}, {0, -100});
    gui::Text& text = Label(go, "Text", 32, {760, 140}, {});
    text.SetText(english);
    ui::LocalizedLabel::Attach(text, key);
    return go;
  };
  popup.activeModeDescription =
      &description("ActiveDescription", "pass.activeDescription", "Win levels, fill the track and collect a reward at every step!");
  popup.preActiveModeDescription = &description("PreActiveDescription", "pass.preActiveDescription",
                                                "The season starts soon. Keep playing to be ready!");
  popup.activeModeButton = &PressButton(panel, "StartButton", "button_green", {380, 120}, {0, -280});
  gui::Text& label = Label(popup.activeModeButton->gameObject(), "Text", 42, {360, 100}, {}, Color::White());
  label.SetText("Let's go");
  ui::LocalizedLabel::Attach(label, "pass.start");
}

// The template's body lives in this source file, so other files can link only to the
// instantiations listed here. A popup for another pass needs its own line.
template void BuildPassActivationPopup<SeasonPassActivationPopupController>(engine::GameObject&, const char*);
template void BuildPassActivationPopup<RewardPassActivationPopupController>(engine::GameObject&, const char*);

}  // namespace tilvane::meta
