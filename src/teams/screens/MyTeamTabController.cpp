/*
 * Builds the my-team page's widgets and passes presses of the about button on as an event. The
 * manager fills the page from outside, through the container and the count text.
 */
#include "teams/screens/MyTeamTabController.h"

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/gui/Button.h"
#include "platform/gui/Text.h"
#include "platform/gui/WidgetBuilder.h"
#include "teams/screens/TeamWidgets.h"

namespace tilvane::teams {

void MyTeamTabController::BuildPage(engine::GameObject& page) {
  using namespace gui::widgets;
  Label(page, "Title", 40, {400, 60}, {-200, 480}).SetText("Members");
  teamMemebersCount = &Label(page, "MembersCount", 40, {200, 60}, {60, 480});
  aboutButton = &teamwidgets::CaptionButton(page, "AboutButton", "button_blue", "About", {220, 90}, {290, 480}, 34);
  container = &teamwidgets::ScrollList(page, "Container", {840, 880}, {0, -40}, 10);
}

void MyTeamTabController::UpdateController(std::string_view membersCount) {
  if (teamMemebersCount != nullptr) teamMemebersCount->SetPlainText(membersCount);
}

// Falls back to the page's own transform when there is no list, so callers get a valid parent for
// the rows.
engine::Transform& MyTeamTabController::GetContainer() {
  return container != nullptr ? container->transform() : gameObject().transform();
}

// Added on each enable and cleared on each disable, so reopening the page does not make one press
// invoke the event twice.
void MyTeamTabController::OnEnabled() {
  if (aboutButton != nullptr) aboutButton->onClick.Add([this] { _aboutButtonClicked.Invoke(); });
}

void MyTeamTabController::OnDisabled() {
  if (aboutButton != nullptr) aboutButton->onClick.Clear();
}

}  // namespace tilvane::teams
