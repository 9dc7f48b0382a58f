/*
 * Builds the leave question's template and wires its buttons for as long as it is enabled. Each
 * click listener's id is kept on enabling and used to remove exactly that listener on disabling.
 * Every button ends in Close, which destroys the whole object, so a question is used once and made
 * anew the next time.
 */
#include "teams/screens/LeaveConfirmationPopupController.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/gui/Button.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "platform/gui/WidgetBuilder.h"
#include "teams/screens/TeamWidgets.h"

namespace tilvane::teams {
namespace {

using namespace gui::widgets;

void BuildLeaveConfirmation(engine::GameObject& root) {
  using engine::Color;
  ScreenRoot(root, teamwidgets::PopupSortingOrder);
  engine::GameObject& backdrop = Child(root, "Backdrop");
  backdrop.AddComponent<gui::RectTransform>().StretchToParent();
  Picture(backdrop, "white", Color{0, 0, 0, 0.55f}, true);
  engine::GameObject& panel = Child(root, "Panel");
  Place(panel, {860, 560});
  Picture(panel, "popup_bg", Color::White(), true);
  Label(panel, "Title", 52, {760, 100}, {0, 170}).SetText("Leave the team?");
  Label(panel, "Text", 34, {760, 120}, {0, 40}).SetText("You will lose your place in the team's chat and rewards.");
  auto& popup = root.AddComponent<LeaveConfirmationPopupController>();
  popup.yesButton = &teamwidgets::CaptionButton(panel, "YesButton", "button_red", "Leave", {320, 120}, {-180, -170}, 44);
  popup.closeButtons.push_back(&teamwidgets::CaptionButton(panel, "NoButton", "button_green", "Stay", {320, 120}, {180, -170}, 44));
  engine::GameObject& corner = Child(panel, "CloseButton");
  auto& rect = Place(corner, {110, 110});
  // Both anchors at (1, 1) tie the button to the panel's top right corner; the offset of -30 on
  // each axis pulls it inward.
  rect.anchorMin = rect.anchorMax = {1, 1};
  rect.anchoredPosition = {-30, -30};
  Picture(corner, "icon_close", Color::White(), true);
  popup.closeButtons.push_back(&corner.AddComponent<gui::Button>());
}

}  // namespace

void LeaveConfirmationPopupController::RegisterTemplate(std::string_view path) {
  // An empty path registers nothing, and a path that already has a template keeps it, so repeated
  // calls are harmless.
  if (path.empty() || engine::Resources::HasTemplate(path)) return;
  engine::Resources::RegisterTemplate(path, BuildLeaveConfirmation, "LeaveConfirmationPopup");
}

void LeaveConfirmationPopupController::OnEnable() {
  if (yesButton != nullptr)
    _yes = yesButton->onClick.Add([this] {
      // The callback is optional: without one, yes only closes. It runs before Close, while the
      // question has not yet been destroyed.
      if (_callback) _callback();
      Close();
    });
  // A null button still gets an entry, 0, so that `_closes[i]` belongs to `closeButtons[i]`: a
  // null followed by a real button gives {0, id}.
  for (gui::Button* button : closeButtons)
    _closes.push_back(button != nullptr ? button->onClick.Add([this] { Close(); }) : 0);
}

void LeaveConfirmationPopupController::OnDisable() {
  if (yesButton != nullptr) yesButton->onClick.Remove(_yes);
  for (std::size_t i = 0; i < closeButtons.size() && i < _closes.size(); ++i)
    if (closeButtons[i] != nullptr) closeButtons[i]->onClick.Remove(_closes[i]);
  // Without this the next enable would append behind the old ids, and the indexes would no longer
  // match the buttons.
  _closes.clear();
}

void LeaveConfirmationPopupController::Close() { engine::Destroy(gameObject()); }

}  // namespace tilvane::teams
