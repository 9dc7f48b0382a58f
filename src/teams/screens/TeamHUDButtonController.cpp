/*
 * Builds the team button's own canvas during Inject and afterwards switches it between a team
 * badge and an empty ring. Inject has to come before OnEnable, because the press listener is added
 * only there and needs both the button and the event manager. Presses leave through the event that
 * ButtonPressed returns. The badge's content and its visibility are set by separate calls.
 */
#include "teams/screens/TeamHUDButtonController.h"

#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/gui/Button.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/CanvasScaler.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "platform/gui/WidgetBuilder.h"
#include "teams/screens/TeamWidgets.h"
#include "ui/kit/UIEventManager.h"

namespace tilvane::teams {
namespace {

using namespace gui::widgets;
using engine::Color;
using engine::GameObject;

// Above the map's own heads-up display, below its popups.
constexpr int HudSortingOrder = 120;

void BuildHudButton(GameObject& root, TeamHUDButtonController& hud) {
  if (root.GetComponent<gui::RectTransform>() == nullptr) root.AddComponent<gui::RectTransform>();
  root.AddComponent<gui::Canvas>().sortingOrder = HudSortingOrder;
  root.AddComponent<gui::CanvasScaler>();
  GameObject& buttonObject = Child(root, "Button");
  auto& rect = Place(buttonObject, {170, 190});
  // The left edge of the screen, below the balances.
  rect.anchorMin = rect.anchorMax = {0, 0.5f};
  // With a centred pivot the 170-wide button begins 110 - 85 = 25 units in from the screen's left
  // edge; y counts up from mid-height, where the anchors lie.
  rect.anchoredPosition = {110, 200};
  Picture(buttonObject, "button_blue", Color::White(), true);
  hud.button = &buttonObject.AddComponent<gui::Button>();
  Label(buttonObject, "Label", 30, {170, 44}, {0, -70}, Color::White()).SetText("Team");
  GameObject& team = Child(buttonObject, "TeamBadge");
  Place(team, {120, 120}, {0, 20});
  hud.teamBadge = &team;
  hud.teamBadgePopUpController = &teamwidgets::Badge(team, "Badge", 120, {});
  GameObject& empty = Child(buttonObject, "EmptyTeamBadge");
  Place(empty, {120, 120}, {0, 20});
  Picture(empty, "ring", Color{1, 1, 1, 0.7f});
  hud.emptyTeamBadge = &empty;
  // Starts in the look without a team: the badge stays hidden until SetActivationState(true), even
  // once SetTeamBadge has filled it.
  team.SetActive(false);
}

}  // namespace

void TeamHUDButtonController::Inject(di::Injector& in) {
  in(_uiEventManager);
  // A button that is already set is kept, so a second Inject adds no second canvas.
  if (button == nullptr) BuildHudButton(gameObject(), *this);
}

void TeamHUDButtonController::OnEnable() {
  if (_uiEventManager != nullptr) _uiEventManager->SetButtonListener(button, [this] { _buttonPressed.Invoke(); }, true, 0.5f);
}

void TeamHUDButtonController::OnDisable() {
  if (button != nullptr) button->onClick.Clear();
}

void TeamHUDButtonController::SetTeamBadge(const TeamBadgeModel& model) {
  if (teamBadgePopUpController != nullptr) teamBadgePopUpController->UpdateController(model);
}

void TeamHUDButtonController::SetActivationState(bool hasTeam) {
  if (teamBadge != nullptr) teamBadge->SetActive(hasTeam);
  if (emptyTeamBadge != nullptr) emptyTeamBadge->SetActive(!hasTeam);
}

// Switches the whole object, canvas included, and leaves the choice between badge and ring as it
// was.
void TeamHUDButtonController::ActivateOrDeActivateButton(bool active) { gameObject().SetActive(active); }

}  // namespace tilvane::teams
