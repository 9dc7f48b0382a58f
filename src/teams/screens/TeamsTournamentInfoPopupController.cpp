/*
 * Registers a template that lays out a title and a fixed explanation in a popup frame and attaches
 * the controller to its root.
 */
#include "teams/screens/TeamsTournamentInfoPopupController.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/gui/Text.h"
#include "platform/gui/WidgetBuilder.h"
#include "teams/screens/TeamWidgets.h"

namespace tilvane::teams {
namespace {

using namespace gui::widgets;

void BuildInfoPopup(engine::GameObject& root) {
  engine::GameObject& panel = teamwidgets::PopupFrame(root, {900, 900});
  // The frame is built with its default corner close button, and the controller has no fields to
  // fill, so the reference AddComponent returns is not kept.
  root.AddComponent<TeamsTournamentInfoPopupController>();
  Label(panel, "Title", 48, {800, 80}, {0, 360}).SetText("Teams tournament");
  Label(panel, "Body", 32, {800, 600}, {0, -40})
      .SetText("Every level you win earns a crown for you and your team. When the tournament ends, the best "
               "teams and the best players of each team win rewards.");
}

}  // namespace

void TeamsTournamentInfoPopupController::RegisterTemplate(std::string_view path) {
  engine::Resources::RegisterTemplate(path, BuildInfoPopup, "TeamsTournamentInfoPopup");
}

}  // namespace tilvane::teams
