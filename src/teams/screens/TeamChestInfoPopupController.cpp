/*
 * Builds the rules popup in code and registers that builder as its template: a framed panel with a
 * localized title and three rows, each pairing a picture with a rule text.
 */
#include "teams/screens/TeamChestInfoPopupController.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/gui/Text.h"
#include "platform/gui/WidgetBuilder.h"
#include "teams/screens/TeamWidgets.h"
#include "ui/kit/LocalizedLabel.h"

namespace tilvane::teams {
namespace {

using namespace gui::widgets;

void BuildInfoPopup(engine::GameObject& root) {
  engine::GameObject& panel = teamwidgets::PopupFrame(root, {900, 1000});
  root.AddComponent<TeamChestInfoPopupController>();
  ui::LocalizedLabel::Attach(Label(panel, "Title", 48, {800, 80}, {0, 410}), "teamChest.infoTitle");
  const char* const keys[] = {"teamChest.info1", "teamChest.info2", "teamChest.info3"};
  for (int i = 0; i < 3; ++i) {
    engine::GameObject& row = Child(panel, ("Rule" + std::to_string(i + 1)).c_str());
    // Rows are 220 high and step down by 250, which leaves a gap of 30: y is 220, then -30, then
    // -280.
    Place(row, {800, 220}, {0, 220.0f - 250.0f * i});
    engine::GameObject& icon = Child(row, "Icon");
    Place(icon, {120, 120}, {-330, 0});
    // The row index picks both the picture and the text key, so a reordered rule has to move in
    // both places.
    Picture(icon, i == 0 ? "sprites/teamChestKey" : (i == 1 ? "sprites/TeamChest2" : "sprites/TeamChestOpen4"));
    ui::LocalizedLabel::Attach(Label(row, "Text", 30, {620, 200}, {70, 0}), keys[i]);
  }
}

}  // namespace

void TeamChestInfoPopupController::RegisterTemplate(std::string_view path) {
  engine::Resources::RegisterTemplate(path, BuildInfoPopup, "TeamChestInfoPopup");
}

}  // namespace tilvane::teams
