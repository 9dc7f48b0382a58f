/*
 * Registers the builder of the team information popup, a framed panel whose title and lines each
 * get an English text and a localisation key.
 */
#include "teams/screens/TeamInfoPopUpController.h"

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
  root.AddComponent<TeamInfoPopUpController>();
  gui::Text& title = Label(panel, "Title", 56, {780, 100}, {0, 400});
  title.SetText("Teams");
  ui::LocalizedLabel::Attach(title, "popup.teamInfoTitle");
  struct Line {
    const char* name;
    const char* key;
    const char* text;
    float y;
  };
  // The lines are 140 high and 160 apart, which leaves gaps of 20: the first covers y 290 to 150,
  // the second 130 to -10. Longer texts or another line need new y values.
  const Line lines[] = {
      {"Chat", "popup.teamInfoChat", "Chat with your teammates and ask them for lives.", 220},
      {"Lives", "popup.teamInfoLives", "Send lives to the players of your team when they run out.", 60},
      {"Events", "popup.teamInfoEvents", "Play team tournaments and open the team chest together.", -100},
      {"Leader", "popup.teamInfoLeader", "The leader edits the team and decides who joins a private team.", -260},
  };
  for (const Line& line : lines) {
    gui::Text& text = Label(panel, line.name, 36, {780, 140}, {0, line.y});
    text.SetText(line.text);
    ui::LocalizedLabel::Attach(text, line.key);
  }
}

}  // namespace

void TeamInfoPopUpController::RegisterTemplate(std::string_view path) {
  // An empty path registers nothing, and a path already taken keeps its first template, so a
  // repeated install does not register the popup again.
  if (path.empty() || engine::Resources::HasTemplate(path)) return;
  engine::Resources::RegisterTemplate(path, BuildInfoPopup, "TeamInfoPopup");
}

}  // namespace tilvane::teams
