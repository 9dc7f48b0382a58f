/*
 * Shows the event's remaining time and closes on the green button, after running the opener's
 * action. The template function builds the widgets and fills the controller's pointers, and Start
 * then wires up whichever of them are set. The timer subscription lives from Start to OnDestroy.
 */
#include "ui/kit/RocketCannonPopupController.h"

#include "app/services/IGameStateManager.h"
#include "live_events/rocket_cannon/RocketCannonManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/gui/Button.h"
#include "platform/gui/Text.h"
#include "platform/gui/WidgetBuilder.h"
#include "ui/kit/TimerController.h"
#include "ui/kit/TitledPopupFrame.h"
#include "ui/kit/UIEventManager.h"

namespace tilvane::ui {

void RocketCannonPopupController::Inject(di::Injector& in) {
  in.Arg(_onClose);
  in.Optional(_rocketCannonManager).Optional(_gameStateManager).Optional(_uiEventManager);
}

void RocketCannonPopupController::Start() {
  // The callback holds a plain this and uses timerController, so the subscription must not outlive
  // the popup; OnDestroy disposes of it for that reason.
  if (_rocketCannonManager && timerController)
    _timer = _rocketCannonManager->RemainingTime.Subscribe(
        [this](const auto& remaining) { timerController->Setup(remaining); });
  // Without a game state manager the popup counts as opened on the map.
  const bool onMap = !_gameStateManager || _gameStateManager->CurrentState().Value() == app::GameState::Map;
  if (greenButtonMetaText) greenButtonMetaText->gameObject().SetActive(onMap);
  if (greenButtonCoreText) greenButtonCoreText->gameObject().SetActive(!onMap);
  // The captions are chosen before this return, so they are right even where there is no button to
  // wire.
  if (!greenButton) return;
  if (_uiEventManager)
    _uiEventManager->SetButtonListener(greenButton, [this] { OnGreenButtonClick(); }, true, 0.5f);
  else
    greenButton->onClick.Add([this] { OnGreenButtonClick(); });
}

void RocketCannonPopupController::OnDestroy() { _timer.Dispose(); }

void RocketCannonPopupController::OnGreenButtonClick() {
  if (_pressed) return;
  _pressed = true;
  // The action is moved out and the member cleared before the call, so nothing reached from the
  // action can find it and run it again. It runs before ClosePopup, while the popup is still open.
  if (auto action = std::move(_onClose)) {
    _onClose = nullptr;
    action();
  }
  ClosePopup();
}

void RegisterRocketCannonPopup(const std::string& path) {
  if (path.empty() || engine::Resources::HasTemplate(path)) return;
  engine::Resources::RegisterTemplate(path, [](engine::GameObject& root) {
    using namespace gui::widgets;
    BuildTitledPopupFrame(root, "popup.rocketCannon", "Rocket Cannon");
    auto& popup = root.AddComponent<RocketCannonPopupController>();
    // The frame must be built first, because it is expected to supply the Panel that is
    // dereferenced here.
    engine::GameObject& panel = root.transform().Find("Panel")->gameObject();
    Label(panel, "Rules", 34, {680, 260}, {0, 110})
        .SetText("Win levels in a row to load the cannon. Every explosive you make in a level charges it; a full "
                 "cannon fires paper planes onto the board.");
    engine::GameObject& timer = Child(panel, "Timer");
    Place(timer, {300, 60}, {0, -70});
    auto& controller = timer.AddComponent<TimerController>();
    controller.remainedTimeText = &Label(timer, "Time", 32, {300, 60}, {});
    // Days and time share one label, so the timer writes either form in the same place.
    controller.remainedDaysText = controller.remainedTimeText;
    controller.remainedDaysLabel.tableEntryReference.key = "timer.days";
    controller.remainedDaysLabel.defaultValue = "{0} days";
    popup.timerController = &controller;
    popup.greenButton = &PressButton(panel, "GreenButton", "button_green", {380, 120}, {0, -220});
    popup.greenButtonMetaText = &Label(popup.greenButton->gameObject(), "MetaText", 42, {340, 110}, {}, engine::Color::White());
    popup.greenButtonMetaText->SetText("Play");
    // Lies exactly over the map caption, with the same size and position; Start leaves just one of
    // the two active.
    popup.greenButtonCoreText = &Label(popup.greenButton->gameObject(), "CoreText", 42, {340, 110}, {}, engine::Color::White());
    popup.greenButtonCoreText->SetText("OK");
  });
}

}  // namespace tilvane::ui
