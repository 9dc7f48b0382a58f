/*
 * Builds the popup's template in code and gives the popup its behaviour. RegisterTemplate hands
 * Build to Resources under a path; Build lays out the widgets and stores the button in the
 * controller; Start connects that button to ClosePopup, and OnCloseComplete starts the map's mini
 * tutorial.
 */
#include "side_games/fashion/FashionActivationPopupController.h"

#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/gui/Button.h"
#include "platform/gui/Text.h"
#include "platform/gui/WidgetBuilder.h"
#include "side_games/fashion/IFashionMiniTutorial.h"
#include "ui/kit/LocalizedLabel.h"
#include "ui/kit/TitledPopupFrame.h"
#include "ui/kit/UIEventManager.h"

namespace tilvane::side_games {
namespace {

void Build(engine::GameObject& root) {
  using namespace gui::widgets;
  // The frame must be built first: the next line looks up its "Panel" child and dereferences it
  // without a null test.
  ui::BuildTitledPopupFrame(root, "popup.fashionGame", "Fashion game");
  engine::GameObject& panel = root.transform().Find("Panel")->gameObject();
  auto& popup = root.AddComponent<FashionActivationPopupController>();
  gui::Text& text = Label(panel, "Text", 38, {760, 220}, {0, 40});
  text.SetText("The fashion house is open! Win levels to earn cash and dress up its rooms.");
  ui::LocalizedLabel::Attach(text, "popup.fashionActivationText");
  // The button is assigned before its label is made, because the label is placed on the button's
  // own object.
  popup.button = &PressButton(panel, "ContinueButton", "button_green", {340, 120}, {0, -200});
  gui::Text& label = Label(popup.button->gameObject(), "Label", 46, {340, 120}, {}, engine::Color::White());
  label.SetText("Continue");
  ui::LocalizedLabel::Attach(label, "popup.wardrobeContinue");
}

}  // namespace

void FashionActivationPopupController::RegisterTemplate(const std::string& path) {
  // An empty path is ignored. A path that already has a template keeps it, so repeated calls
  // change nothing.
  if (!path.empty() && !engine::Resources::HasTemplate(path))
    engine::Resources::RegisterTemplate(path, Build, "FashionGameActivationPopup");
}

// Both are optional, so each use below tests for null.
void FashionActivationPopupController::Inject(di::Injector& in) { in.Optional(_uiEventManager).Optional(_miniTutorial); }

void FashionActivationPopupController::Start() {
  if (button == nullptr) return;
  if (_uiEventManager != nullptr) {
    // With an event manager the listener goes through it; without one it is added to the button
    // directly, so the tap closes the popup either way.
    _uiEventManager->SetButtonListener(button, [this] { ClosePopup(); }, true, 0.5f);
  } else {
    button->onClick.Add([this] { ClosePopup(); });
  }
}

// Once the popup has gone, the map points the player at its fashion game button.
void FashionActivationPopupController::OnCloseComplete() {
  if (_miniTutorial != nullptr) _miniTutorial->StartFashionGameMetaMiniTutorial();
}

}  // namespace tilvane::side_games
