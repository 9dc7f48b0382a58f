/*
 * Builds the invitation popup in code and ties it to the chest manager. RegisterTemplate hands
 * BuildActivationPopup to the resources; the builder adds the controller and fills the public
 * widget pointers that Awake reads. From then on the manager's RemainingTime drives the countdown,
 * and a press of the button goes through CheckAndOpenTeamChestPanel to closing this popup and
 * showing the main one.
 */
#include "teams/screens/TeamChestActivationPopupController.h"

#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/gui/Button.h"
#include "platform/gui/Text.h"
#include "platform/gui/WidgetBuilder.h"
#include "teams/TeamChestManager.h"
#include "teams/screens/ITeamChestPopups.h"
#include "teams/screens/TeamWidgets.h"
#include "ui/kit/LocalizedLabel.h"
#include "ui/kit/PopupUIController.h"
#include "ui/kit/TimerController.h"
#include "ui/kit/UIEventManager.h"

namespace tilvane::teams {
namespace {

using namespace gui::widgets;

void BuildActivationPopup(engine::GameObject& root) {
  engine::GameObject& panel = teamwidgets::PopupFrame(root, {900, 980});
  auto& popup = root.AddComponent<TeamChestActivationPopupController>();
  ui::LocalizedLabel::Attach(Label(panel, "Title", 48, {800, 80}, {0, 400}), "popup.teamChest");
  engine::GameObject& chest = Child(panel, "Chest");
  Place(chest, {280, 280}, {0, 170});
  Picture(chest, "sprites/TeamChest4");
  ui::LocalizedLabel::Attach(Label(panel, "Body", 32, {780, 200}, {0, -80}), "teamChest.activation");
  engine::GameObject& timer = Child(panel, "Timer");
  Place(timer, {400, 60}, {0, -220});
  auto& countdown = timer.AddComponent<ui::TimerController>();
  countdown.remainedTimeText = &Label(timer, "RemainedTime", 32, {400, 60}, {0, 0});
  teamwidgets::DaysOrClock(countdown);
  popup.timer = &countdown;
  popup.mainButton = &teamwidgets::CaptionButton(panel, "MainButton", "button_green", "Let's go", {360, 110}, {0, -360}, 40);
  ui::LocalizedLabel::Attach(*popup.mainButton->gameObject().GetComponentInChildren<gui::Text>(true), "teamChest.letsGo");
}

}  // namespace

void TeamChestActivationPopupController::RegisterTemplate(std::string_view path) {
  engine::Resources::RegisterTemplate(path, BuildActivationPopup, "TeamChestActivationPopup");
}

// The manager is required, since Awake and the button use it unchecked; the popups and the event
// manager may be null and are tested before use.
void TeamChestActivationPopupController::Inject(di::Injector& in) {
  in(_manager);
  in.Optional(_popups).Optional(_uiEventManager);
}

void TeamChestActivationPopupController::Awake() {
  if (timer) _timer = _manager->RemainingTime.Subscribe([countdown = timer](const auto& left) { countdown->Setup(left); });
  if (_uiEventManager) _uiEventManager->SetButtonListener(mainButton, [this] { OnMainButtonClicked(); }, true, 0.5f);
}

void TeamChestActivationPopupController::OnDestroy() {
  // Expiring the flag tells a panel request still under way that this popup is gone; dropping the
  // subscription ends the updates that reach the countdown through a raw pointer.
  _alive.reset();
  _timer = {};
}

void TeamChestActivationPopupController::OnMainButtonClicked() {
  // The popup may be destroyed before the callback runs, so `_popups` is copied into it and the
  // weak flag is tested before `this` is used. A destroyed popup skips the closing, yet the main
  // popup still opens.
  _manager->CheckAndOpenTeamChestPanel([this, alive = std::weak_ptr<bool>(_alive), popups = _popups] {
    if (!alive.expired())
      if (ui::PopupUIController* popup = GetPopupUIController()) popup->OnClose();
    if (popups) popups->ShowMainPopup();
  });
}

}  // namespace tilvane::teams
