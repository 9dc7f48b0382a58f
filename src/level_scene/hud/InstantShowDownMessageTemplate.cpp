// The instant showdown's duel message: a panel above the top of the screen with the two avatars, the duel
// bar between them, the scores and the versus mark.
#include <string>

#include "level_scene/hud/InstantShowDownMessageController.h"
#include "level_scene/hud/LevelHudTemplates.h"
#include "live_events/screens/DualProgressionViewController.h"
#include "platform/engine/GameObject.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Slider.h"
#include "platform/gui/Text.h"
#include "platform/gui/WidgetBuilder.h"

namespace tilvane::level {

using namespace gui::widgets;
using engine::Color;
using engine::GameObject;

// Builds the whole object tree and stores pointers to its parts in the two controllers, which find
// nothing by name later. The root is stretched over its parent so that the panel's top anchor lies
// on the parent's top edge.
void BuildInstantShowDownMessage(GameObject& root) {
  auto& rootRect = root.AddComponent<gui::RectTransform>();
  rootRect.StretchToParent();
  auto& message = root.AddComponent<InstantShowDownMessageController>();
  GameObject& panel = Child(root, "Panel");
  auto& panelRect = Place(panel, {900, 220}, {0, 300});
  // Hung from the top edge: it starts above the screen and slides down to the edge.
  panelRect.anchorMin = panelRect.anchorMax = {0.5f, 1.0f};
  // With the pivot on the top edge, y 300 puts the 220 high panel's lower edge 80 above the
  // screen. The controller slides y from 300 to 0, where the top edges meet, and back to the 300
  // it read, so this position also sets the way out.
  panelRect.pivot = {0.5f, 1.0f};
  Picture(panel, "league_panel");
  message.panel = &panelRect;
  GameObject& player = Child(panel, "PlayerAvatar");
  Place(player, {110, 110}, {-360, -10});
  // Stays visible if the controller has no event data or no avatar service.
  message.playerAvatar = &Picture(player, "Avatar/0");
  GameObject& opponent = Child(panel, "OpponentAvatar");
  Place(opponent, {110, 110}, {360, -10});
  message.opponentAvatar = &Picture(opponent, "Avatar/0");
  GameObject& bar = Child(panel, "DuelBar");
  Place(bar, {560, 40}, {0, -30});
  Picture(bar, "white", Color{0.85f, 0.25f, 0.25f, 1.0f});
  GameObject& fill = Child(bar, "Fill");
  auto& fillRect = Place(fill, {});
  // The fill covers the bar as its child, so the red shows only where the blue does not reach.
  fillRect.StretchToParent();
  Picture(fill, "white", Color{0.25f, 0.55f, 0.9f, 1.0f});
  auto& slider = bar.AddComponent<gui::Slider>();
  slider.fillRect = &fillRect;
  // The slider only displays the scores; the player cannot drag it.
  slider.interactable = false;
  auto& duel = panel.AddComponent<live_events::DualProgressionViewController>();
  duel.slider = &slider;
  duel.playerScoreText = &Label(panel, "PlayerScore", 40, {120, 50}, {-220, 40}, Color::White());
  GameObject& versus = Child(panel, "Versus");
  Place(versus, {80, 60}, {0, 40});
  Label(versus, "Text", 40, {80, 60}, {}, Color{1.0f, 0.86f, 0.3f, 1.0f}).SetText("VS");
  // The controller gets the holder's transform, so moving or scaling it carries the text along.
  duel.versus = &versus.transform();
  GameObject& end = Child(panel, "ProgressbarEnd");
  // A marker without a picture: x 280 is half the bar's width of 560, which is the bar's right
  // end.
  Place(end, {1, 1}, {280, 40});
  duel.progressbarEnd = &end.transform();
  duel.opponentScoreText = &Label(panel, "OpponentScore", 40, {120, 50}, {180, 40}, Color::White());
  duel.opponentScore = &duel.opponentScoreText->transform();
  message.dualProgressionViewController = &duel;
}

}  // namespace tilvane::level
