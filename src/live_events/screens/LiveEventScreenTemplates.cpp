/*
 * Builds the object trees for the event popups, the leaderboard row, the super ball's divider and
 * the HUD button, and registers each builder under a path. Each popup builder adds its controllers
 * to the root, lays out the shared frame and stores pointers to the parts in the controller's
 * public fields. Those controllers test many of these fields for null, so a template can leave a
 * part out. Sizes and positions are tied to each other by hand, so a change to one often calls for
 * a change to its neighbours.
 */
#include "live_events/screens/LiveEventScreenTemplates.h"

#include "app/config/UIPrefabs.h"
#include "live_events/screens/EventTemplateParts.h"
#include "live_events/screens/LeaderboardRecordController.h"
#include "live_events/screens/LiveEventHudButtonController.h"
#include "live_events/screens/LiveEventInfoPopupController.h"
#include "live_events/screens/LiveEventPopupController.h"
#include "live_events/screens/SuperBallButtonController.h"
#include "live_events/screens/SuperBallPopupController.h"
#include "live_events/screens/SuperBallProgressbarInstantiator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/gui/Button.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/CanvasScaler.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Slider.h"
#include "platform/gui/Text.h"
#include "platform/gui/HorizontalLayoutGroup.h"
#include "platform/gui/VerticalLayoutGroup.h"
#include "platform/gui/WidgetBuilder.h"
#include "ui/kit/BlurBackgroundController.h"
#include "ui/kit/PopupUIController.h"

namespace tilvane::live_events {

namespace {

using namespace gui::widgets;
using engine::Color;
using engine::GameObject;

// Drawn above the map's screens and its heads-up display, like every map popup.
constexpr int SortingOrder = 500;

// The shared frame: backdrop, panel, header and close button. Returns the panel.
GameObject& Frame(GameObject& root, ui::PopupUIController& ui) {
  // The caller has already put the PopupUIController on the root; this fills in its canvas group
  // and close button.
  root.AddComponent<gui::RectTransform>();
  root.AddComponent<gui::Canvas>().sortingOrder = SortingOrder;
  root.AddComponent<gui::CanvasScaler>();
  ui.CanvasGroup = &root.AddComponent<gui::CanvasGroup>();

  GameObject& backdrop = Child(root, "BlurBackground");
  backdrop.AddComponent<gui::RectTransform>().StretchToParent();
  Picture(backdrop, "white", Color{0, 0, 0, 0}, true);
  backdrop.AddComponent<gui::Button>();
  backdrop.AddComponent<ui::BlurBackgroundController>();

  GameObject& panel = Child(root, "Panel");
  Place(panel, {800, 900});
  Picture(panel, "popup_bg", Color::White(), true);
  GameObject& close = Child(panel, "CloseButton");
  auto& closeRect = Place(close, {100, 100});
  // Both anchors sit on the panel's top right corner, so the button follows that corner if the
  // panel is resized. In the 800 by 900 panel the corner is 400 right of and 450 above the middle,
  // and the offset of -30, -30 puts the button at 370, 420.
  closeRect.anchorMin = closeRect.anchorMax = {1, 1};
  closeRect.anchoredPosition = {-30, -30};
  Picture(close, "icon_close", Color::White(), true);
  ui._closeButton = &close.AddComponent<gui::Button>();
  return panel;
}

// The event's picture, time, button and info button on the shared frame. Returns the panel.
GameObject& PopupBody(GameObject& root, LiveEventPopupController& popup) {
  // The PopupUIController is fetched and dereferenced without a test, so each builder has to add
  // it to the root before calling this.
  GameObject& panel = Frame(root, *root.GetComponent<ui::PopupUIController>());
  GameObject& picture = Child(panel, "Picture");
  Place(picture, {420, 320}, {0, 170});
  popup.imageSpriteRenderer = &Picture(picture, "panel_light");
  GameObject& timer = Child(panel, "Timer");
  Place(timer, {300, 70}, {0, 390});
  Picture(timer, "panel");
  popup.timerController = &Label(timer, "Time", 32, {280, 60}, {}, Color::White());
  popup.button = &PressButton(panel, "Button", "button_green", {420, 130}, {0, -320});
  // The label is a child of the button, so it moves and hides with it; at 380 by 110 it leaves a
  // margin of 20 at each side and 10 above and below.
  popup.buttonRTLTMP = &Label(popup.button->gameObject(), "Label", 46, {380, 110}, {}, Color::White());
  popup.infoButton = &PressButton(panel, "InfoButton", "panel", {90, 90}, {-330, 390});
  return panel;
}

// The super ball's popup: the wins counted on a bar split into the wins needed, and what is still missing.
void BuildSuperBallPopup(GameObject& root) {
  // Added first because PopupBody looks it up on the root.
  root.AddComponent<ui::PopupUIController>();
  auto& popup = root.AddComponent<SuperBallPopupController>();
  GameObject& panel = PopupBody(root, popup);
  // Has to follow PopupBody, which creates the picture and gives it the plain panel sprite that is
  // replaced here.
  popup.imageSpriteRenderer->sprite = SuperBallButtonController::Sprite;
  popup.imageSpriteRenderer->preserveAspect = true;
  GameObject& bar = Child(panel, "Progression");
  Place(bar, {560, 44}, {0, -20});
  Picture(bar, "pill", Color{0.15f, 0.1f, 0.3f, 1.0f});
  GameObject& fill = Child(bar, "Fill");
  auto& fillRect = Place(fill, {});
  // The fill starts out covering the whole bar, whatever the bar's size; the slider then drives
  // this same rectangle through fillRect.
  fillRect.StretchToParent();
  Picture(fill, "pill", Color::FromHex("#C7680A"));
  popup.progression = &bar.AddComponent<gui::Slider>();
  popup.progression->fillRect = &fillRect;
  // The bar only displays progress, so the player must not be able to drag it.
  popup.progression->interactable = false;
  GameObject& lines = Child(bar, "Lines");
  Place(lines, {560, 44});
  auto& dividers = lines.AddComponent<SuperBallProgressbarInstantiator>();
  dividers.dividerLine = SuperBallDividerLinePath;
  // The two ends are half the bar's width of 560 either side of its middle, so a new bar width has
  // to be carried over to both positions and to the Lines object.
  dividers.startPosition = {-280, 0, 0};
  dividers.endPosition = {280, 0, 0};
  // This template sets description and leaves textRTLTMP and recordsContainer null, so the base
  // class skips its own text and the leaderboard rows.
  popup.description = &Label(panel, "Description", 36, {680, 140}, {0, -140});
}

// One divider of the super ball's bar.
void BuildSuperBallDividerLine(GameObject& root) {
  // The height of 44 equals that of the progress bar, so a divider crosses it from edge to edge.
  root.AddComponent<gui::RectTransform>().sizeDelta = {6, 44};
  Picture(root, "white", Color{0.1f, 0.05f, 0.2f, 1.0f});
}

// Uses the same body as the super ball's popup and adds the two parts that one leaves out: the
// event's text and the container for leaderboard rows.
void BuildLiveEventPopup(GameObject& root) {
  root.AddComponent<ui::PopupUIController>();
  auto& popup = root.AddComponent<LiveEventPopupController>();
  GameObject& panel = PopupBody(root, popup);
  popup.textRTLTMP = &Label(panel, "Text", 36, {680, 180}, {0, -80});
  // The event's leaderboard rows, when it keeps one, stacked under the text.
  GameObject& records = Child(panel, "Records");
  Place(records, {680, 200}, {0, -200});
  auto& column = records.AddComponent<gui::VerticalLayoutGroup>();
  // With rows 60 high, three rows and the two gaps between them take 3 x 60 + 2 x 4 = 188 of the
  // container's 200.
  column.spacing = 4.0f;
  popup.recordsContainer = &records;
}

// One leaderboard row: place, avatar, name, score, present; the prize bubble above the present.
void BuildLeaderboardRecord(GameObject& root) {
  // The width of 680 matches the Records container of the event popup, which becomes the row's
  // parent.
  root.AddComponent<gui::RectTransform>().sizeDelta = {680, 60};
  auto& row = root.AddComponent<LeaderboardRecordController>();
  // The names are given in the order of Look's fields: owner, first place, normal. Here the
  // player's own row gets the lighter panel, and the score background below reverses the two
  // sprites so that it stands out from the row.
  row.backgroundLook = {"panel_light", "panel", "panel"};
  row.rankFrameLook = {"panel", "panel", "panel"};
  row.scoreBackgroundLook = {"panel", "panel_light", "panel_light"};
  row.cups = {{1, "medal_gold"}, {2, "medal_silver"}, {3, "medal_bronze"}};
  row.background = &Picture(root, "panel");

  GameObject& ranking = Child(root, "Ranking");
  Place(ranking, {70, 56}, {-300, 0});
  row.rankingContainer = &ranking;
  row.rankFrame = &Picture(ranking, "panel");
  GameObject& cup = Child(ranking, "Cup");
  Place(cup, {56, 56});
  row.cupImage = &Picture(cup, "medal_gold");
  row.rankText = &Label(ranking, "Rank", 28, {70, 56}, {}, Color::White());

  GameObject& avatar = Child(root, "Avatar");
  Place(avatar, {52, 52}, {-230, 0});
  // A starting picture only; Setup replaces it when an avatar service was injected, and otherwise
  // it stays.
  row.avatarImage = &Picture(avatar, "Avatar/0");
  row.nameText = &Label(root, "Name", 28, {260, 56}, {-60, 0});

  GameObject& medals = Child(root, "Medals");
  Place(medals, {120, 50}, {150, 0});
  row.medalsContainer = &medals;
  row.scoreBackground = &Picture(medals, "panel_light");
  row.scoreText = &Label(medals, "Score", 28, {120, 50}, {});

  // The two presents share one spot because ShowPresent shows at most one of them. Each image is
  // the one on the button's own object, so hiding the image also takes its button out of use.
  row.presentButton = &PressButton(root, "Present", "panel_light", {56, 56}, {290, 0});
  row.presentImage = row.presentButton->gameObject().GetComponent<gui::Image>();
  row.presentWithSubtitleButton = &PressButton(root, "PresentWithSubtitle", "panel_light", {56, 56}, {290, 0});
  row.presentWithSubtitleImage = row.presentWithSubtitleButton->gameObject().GetComponent<gui::Image>();
  // As a child of the second present, the subtitle disappears with it when a place has none.
  row.presentSubtitleText = &Label(row.presentWithSubtitleButton->gameObject(), "Subtitle", 18, {90, 24}, {0, -36});

  GameObject& badges = Child(root, "PrizeBadges");
  Place(badges, {120, 30}, {230, 24});
  // Both badges are children of this container, so hiding it hides them whatever their own state.
  // At 60 wide and 30 either side of the middle, they fill its width of 120 without overlapping.
  row.prizeBadgeContainer = &badges;
  GameObject& lottery = Child(badges, "Lottery");
  Place(lottery, {60, 30}, {-30, 0});
  Picture(lottery, "panel");
  row.lotteryBadge = &lottery;
  row.lotteryBadgeText = &Label(lottery, "Text", 16, {60, 30}, {});
  GameObject& definite = Child(badges, "Definite");
  Place(definite, {60, 30}, {30, 0});
  Picture(definite, "panel");
  row.definiteBadge = &definite;
  row.definiteBadgeText = &Label(definite, "Text", 16, {60, 30}, {});

  GameObject& bubble = Child(root, "PresentBubble");
  // The bubble is 120 high and centred 90 above the row's middle, so its lower edge is at 90 - 60
  // = 30, the top edge of the 60-high row.
  Place(bubble, {300, 120}, {200, 90});
  Picture(bubble, "popup_bg");
  row.presentBubble = &bubble;
  row.presentBubbleText = &Label(bubble, "Text", 24, {280, 100}, {});
  GameObject& items = Child(bubble, "Items");
  // Takes the same area as the text, since OpenRewardBubble fills either the description or the
  // items, not both.
  Place(items, {280, 100});
  items.AddComponent<gui::HorizontalLayoutGroup>().spacing = 6.0f;
  row.presentBubbleItems = &items;
}

// Calls Frame directly instead of PopupBody, because the info popup has its own controller type
// and no timer or info button.
void BuildLiveEventInfoPopup(GameObject& root) {
  auto& ui = root.AddComponent<ui::PopupUIController>();
  auto& popup = root.AddComponent<LiveEventInfoPopupController>();
  GameObject& panel = Frame(root, ui);
  GameObject& picture = Child(panel, "Picture");
  Place(picture, {420, 320}, {0, 170});
  popup.imageSpriteRenderer = &Picture(picture, "panel_light");
  popup.textRTLTMP = &Label(panel, "Text", 34, {680, 260}, {0, -110});
  popup.button = &PressButton(panel, "Button", "button_green", {420, 130}, {0, -320});
  popup.buttonRTLTMP = &Label(popup.button->gameObject(), "Label", 46, {380, 110}, {}, Color::White());
}

// The controller is created in the argument, so the shared HUD button builder receives it already
// attached to the root.
void BuildHudButton(GameObject& root) { EventHudButton(root, root.AddComponent<LiveEventHudButtonController>()); }

}  // namespace

// Each path is tested first, so a template registered earlier by other code wins and a second call
// changes nothing. The HUD button and super ball paths are constants, while the other three come
// from the prefab settings and have to be filled in before this runs.
void RegisterLiveEventScreenTemplates(const app::UIPrefabs& prefabs) {
  if (!engine::Resources::HasTemplate(NLHudButtonPath)) engine::Resources::RegisterTemplate(NLHudButtonPath, BuildHudButton);
  if (!engine::Resources::HasTemplate(SuperBallPopupPath)) engine::Resources::RegisterTemplate(SuperBallPopupPath, BuildSuperBallPopup);
  if (!engine::Resources::HasTemplate(SuperBallDividerLinePath))
    engine::Resources::RegisterTemplate(SuperBallDividerLinePath, BuildSuperBallDividerLine);
  if (!engine::Resources::HasTemplate(prefabs.liveEventPopup))
    engine::Resources::RegisterTemplate(prefabs.liveEventPopup, BuildLiveEventPopup);
  if (!engine::Resources::HasTemplate(prefabs.liveEventLeaderboardRecord))
    engine::Resources::RegisterTemplate(prefabs.liveEventLeaderboardRecord, BuildLeaderboardRecord);
  if (!engine::Resources::HasTemplate(prefabs.liveEventInfoPopup))
    engine::Resources::RegisterTemplate(prefabs.liveEventInfoPopup, BuildLiveEventInfoPopup);
}

}  // namespace tilvane::live_events
