/*
 * Builds the tab's widgets and turns clicks on its two buttons into events, so the logic that
 * listens never handles the buttons themselves. Building the page sets the widget pointers and
 * injection supplies the event manager; enabling the tab then ties the two together, and disabling
 * it takes the click listeners off again.
 */
#include "teams/screens/JoinTeamTabController.h"

#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/Button.h"
#include "platform/gui/Text.h"
#include "platform/gui/WidgetBuilder.h"
#include "teams/screens/TeamWidgets.h"
#include "ui/kit/UIEventManager.h"

namespace tilvane::teams {

void JoinTeamTabController::BuildPage(engine::GameObject& page) {
  using namespace gui::widgets;
  Label(page, "Title", 40, {820, 60}, {0, 480}).SetText("Teams for you");
  container = &teamwidgets::ScrollList(page, "Container", {840, 800}, {0, 20}, 14);
  randomTeamButton = &teamwidgets::CaptionButton(page, "RandomTeamButton", "button_orange", "Random team", {380, 110},
                                                 {-210, -470}, 36);
  teamSearchNameButton = &teamwidgets::CaptionButton(page, "TeamSearchButton", "button_blue", "Search", {380, 110},
                                                     {210, -470}, 36);
}

void JoinTeamTabController::Inject(di::Injector& in) {
  TeamTabBaseController::Inject(in);
  in(_uiEventManager);
}

// Falls back to the tab's own object when no list has been built, so the caller gets a reference
// either way.
engine::Transform& JoinTeamTabController::GetTeamEntityParent() {
  return container != nullptr ? container->transform() : gameObject().transform();
}

void JoinTeamTabController::OnEnabled() {
  if (_uiEventManager == nullptr) return;
  _uiEventManager->SetButtonListener(randomTeamButton, [this] { _randomTeamSearchButtonPressed.Invoke(); }, true, 0.5f);
  _uiEventManager->SetButtonListener(teamSearchNameButton, [this] { _teamSearchNameButtonPressed.Invoke(); }, true, 0.5f);
}

void JoinTeamTabController::OnDisabled() {
  // Clear drops every listener on the button, not just the one set in OnEnabled, so a listener
  // added elsewhere goes too.
  if (randomTeamButton != nullptr) randomTeamButton->onClick.Clear();
  if (teamSearchNameButton != nullptr) teamSearchNameButton->onClick.Clear();
}

}  // namespace tilvane::teams
