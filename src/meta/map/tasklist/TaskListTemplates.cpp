/*
 * Builds the object trees of the task list popup, the task card, the flying star and the
 * not-enough-stars popup, and stores pointers to the finished pieces in the public fields of their
 * controllers. Each builder is handed a root, hangs children on it with a size and a position, and
 * keeps no state of its own. Both popups start from PopupFrame, which gives the panel their
 * contents go on. BuildTaskList then adds tabs, pages, progress bar, ad slots and the layers above
 * them, and its order matters in places, because later steps look up or extend what earlier ones
 * made. RegisterParts makes two of the builders available by path.
 */
#include "meta/map/tasklist/TaskListTemplates.h"

#include <string>

#include "meta/map/tasklist/NewsTabTemplates.h"
#include "meta/map/tasklist/NotEnoughStarsController.h"
#include "meta/map/tasklist/RedesignTab.h"
#include "meta/map/tasklist/RedesignTabTemplates.h"
#include "meta/map/tasklist/TaskListAdController.h"
#include "meta/map/tasklist/TaskListController.h"
#include "meta/map/tasklist/TaskListControllerParent.h"
#include "meta/map/tasklist/TaskListEntityController.h"
#include "meta/map/tasklist/TaskListProgressBarParent.h"
#include "meta/map/tasklist/TaskListProgressbarController.h"
#include "meta/map/tasklist/TaskListTabsController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/gui/Button.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/CanvasScaler.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Slider.h"
#include "platform/gui/Text.h"
#include "platform/gui/VerticalLayoutGroup.h"
#include "platform/gui/WidgetBuilder.h"
#include "social/SocialViewPaths.h"
#include "social/screens/InboxStateController.h"
#include "ui/kit/ContentSizeFitterUpdater.h"
#include "ui/kit/PopupUIController.h"

namespace tilvane::meta {
namespace {

using namespace gui::widgets;
using engine::Color;
using engine::GameObject;

constexpr int PopupSortingOrder = 500;
constexpr Color Cream{1.0f, 0.97f, 0.9f, 1.0f};

// A popup's canvas, panel and corner close button; returns the panel.
GameObject& PopupFrame(GameObject& root, engine::Vector2 size) {
  // The canvas, the fade group and PopupUIController sit on the root, so they cover whatever a
  // caller adds. Callers put their contents on the returned panel and their own controller on the
  // root.
  root.AddComponent<gui::RectTransform>();
  root.AddComponent<gui::Canvas>().sortingOrder = PopupSortingOrder;
  root.AddComponent<gui::CanvasScaler>();
  auto& popupUI = root.AddComponent<ui::PopupUIController>();
  popupUI.CanvasGroup = &root.AddComponent<gui::CanvasGroup>();
  GameObject& panel = Child(root, "Panel");
  Place(panel, size);
  Picture(panel, "popup_bg", Color::White(), true);
  GameObject& close = Child(panel, "CloseButton");
  auto& closeRect = Place(close, {110, 110});
  // Both anchors sit in the panel's top right corner, so the offset below is counted from there.
  // The button therefore keeps its corner in the 880 x 1500 task list as well as in the 820 x 560
  // star popup.
  closeRect.anchorMin = closeRect.anchorMax = {1, 1};
  closeRect.anchoredPosition = {-30, -30};
  Picture(close, "icon_close", Color::White(), true);
  popupUI._closeButton = &close.AddComponent<gui::Button>();
  return panel;
}

// Makes a button in its unselected look: the sprite and the white label match tabButtonSprite and
// tabTextColor as BuildTaskList sets them. Change them together, or a tab would look different
// before and after its first deselection.
gui::Button& TabButton(GameObject& parent, const char* name, const char* label, float x) {
  gui::Button& button = PressButton(parent, name, "button_green", {190, 80}, {x, 0});
  Label(button.gameObject(), "Label", 34, {190, 80}, {}, Color::White()).SetText(label);
  return button;
}

// The badge sits on the upper right corner of a 190 x 80 tab button and sticks out a little: its
// right edge is at 80 + 18 = 98 against 95, its top at 30 + 18 = 48 against 40. It starts hidden,
// so a tab shows no badge until one is switched on.
GameObject& Badge(GameObject& parent) {
  GameObject& badge = Child(parent, "NotifBadge");
  Place(badge, {36, 36}, {80, 30});
  Picture(badge, "button_orange");
  badge.SetActive(false);
  return badge;
}

// Puts the bar along the bottom of the tasks page. With a height of 60 at -520 it ends at -550,
// the lower edge of the 1100 high page. Both bar components share one object, and each gets its
// own part of the wiring.
void BuildProgressBar(GameObject& tab, TaskListControllerParent& body) {
  GameObject& barObject = Child(tab, "ProgressBar");
  Place(barObject, {700, 60}, {0, -520});
  auto& bar = barObject.AddComponent<TaskListProgressbarController>();
  auto& parent = barObject.AddComponent<TaskListProgressBarParent>();
  GameObject& sliderObject = Child(barObject, "Slider");
  Place(sliderObject, {600, 40}, {-40, 0});
  Picture(sliderObject, "panel", Color{0.3f, 0.22f, 0.15f, 1.0f});
  GameObject& fill = Child(sliderObject, "Fill");
  // The slider stretches its fill between its anchors: the fill adds no size of its own.
  auto& fillRect = Place(fill, {});
  fillRect.StretchToParent();
  Picture(fill, "panel", Color{1.0f, 0.8f, 0.25f, 1.0f});
  auto& slider = sliderObject.AddComponent<gui::Slider>();
  slider.fillRect = &fillRect;
  // The bar only displays progress; the player must not be able to drag it.
  slider.interactable = false;
  bar.slider = &slider;
  bar.progressPercentage = &Label(barObject, "Percentage", 36, {120, 60}, {310, 0}, Ink);
  // These two points mark the ends of the slider in the bar's own space. The slider is 600 wide
  // and centred at -40, so it runs from -340 to 260. If its size or place changes, both points
  // have to move with it.
  GameObject& start = Child(barObject, "SliderStart");
  Place(start, {1, 1}, {-340, 0});
  GameObject& end = Child(barObject, "SliderEnd");
  Place(end, {1, 1}, {260, 0});
  parent.sliderStartPosition = &start.transform();
  parent.sliderEndPosition = &end.transform();
  // Left empty here: it only gives the reward boxes a parent as large as the bar itself.
  GameObject& boxes = Child(barObject, "RewardBoxes");
  Place(boxes, {700, 60});
  bar.rewardBoxContainer = &boxes.transform();
  (void)body;
}

// Lays a native banner and a rewarded ad side by side just above the progress bar. The row is 110
// high at -430, so it ends at -485, 5 above the bar's top at -490. The banner covers -380 to 140
// across and the rewarded ad 160 to 380, which leaves a gap of 20.
void BuildAdSlots(GameObject& tab) {
  GameObject& slots = Child(tab, "AdSlots");
  Place(slots, {780, 110}, {0, -430});
  auto& ads = slots.AddComponent<TaskListAdController>();
  auto& fitter = slots.AddComponent<ui::ContentSizeFitterUpdater>();
  fitter.rootRectTransform = slots.GetComponent<gui::RectTransform>();
  ads.contentSizeFitterUpdater = &fitter;

  GameObject& bannerObject = Child(slots, "NativeBanner");
  Place(bannerObject, {520, 110}, {-120, 0});
  auto& banner = bannerObject.AddComponent<TaskListNativeBannerAdController>();
  // The visible banner is a child of the object that holds its controller, so the contents can be
  // hidden while the controller's object stays active.
  GameObject& contents = Child(bannerObject, "AdContents");
  Place(contents, {520, 110});
  Picture(contents, "panel_light");
  banner.verticalLayoutGroup = &contents.AddComponent<gui::VerticalLayoutGroup>();
  banner.adContents = &contents;
  GameObject& icon = Child(contents, "Icon");
  Place(icon, {80, 80}, {-210, 0});
  banner.iconImage = &Picture(icon, "sprites/OfferSprite");
  banner.titleText = &Label(contents, "Title", 30, {300, 40}, {-20, 25});
  // The ad's title, description and button text are shown as plain text, so markup characters in
  // them are not read as formatting.
  banner.titleText->richText = false;
  banner.descriptionText = &Label(contents, "Description", 24, {300, 50}, {-20, -20});
  banner.descriptionText->richText = false;
  banner.button = &PressButton(contents, "CallToAction", "button_green", {110, 70}, {195, 0});
  banner.buttonText = &Label(banner.button->gameObject(), "Label", 26, {110, 70}, {}, Color::White());
  banner.buttonText->richText = false;
  ads.nativeBannerAdController = &banner;

  GameObject& rewardedObject = Child(slots, "RewardedAd");
  Place(rewardedObject, {220, 110}, {270, 0});
  auto& rewarded = rewardedObject.AddComponent<TaskListRewardedAdController>();
  rewarded.button = &PressButton(rewardedObject, "WatchButton", "button_orange", {220, 100}, {});
  Label(rewarded.button->gameObject(), "Label", 30, {220, 100}, {}, Color::White()).SetText("Free stars");
  ads.rewardedAdController = &rewarded;
}

}  // namespace

// Three controllers share the popup: TaskListController on the root, TaskListTabsController on the
// panel and TaskListControllerParent on the tasks page. The last one also gets pointers to layers
// outside its page, the flying stars, the reward opening and the block overlay, so these do not
// disappear when the page is hidden.
void TaskListTemplates::BuildTaskList(GameObject& root) {
  GameObject& panel = PopupFrame(root, {880, 1500});
  auto& host = root.AddComponent<TaskListController>();

  GameObject& header = Child(panel, "DayHeader");
  Place(header, {800, 220}, {0, 600});
  GameObject& picture = Child(header, "DayImage");
  Place(picture, {200, 200}, {-290, 0});
  host.dayImage = &Picture(picture, "Map/Map0/Fence_After");
  host.dayTitle = &Label(header, "DayTitle", 44, {560, 80}, {100, 50}, Ink);
  host.dayDescription = &Label(header, "DayDescription", 30, {560, 120}, {100, -50}, Ink);

  GameObject& tabsRow = Child(panel, "Tabs");
  Place(tabsRow, {800, 80}, {0, 440});
  auto& tabs = panel.AddComponent<TaskListTabsController>();
  // Four buttons of 190 set 200 apart leave gaps of 10 and fill the row from -395 to 395.
  tabs.taskListTabButton = &TabButton(tabsRow, "TasksTabButton", "Tasks", -300);
  tabs.newsTabButton = &TabButton(tabsRow, "NewsTabButton", "News", -100);
  tabs.inboxTabButton = &TabButton(tabsRow, "InboxTabButton", "Inbox", 100);
  tabs.redesignTabButton = &TabButton(tabsRow, "RedesignTabButton", "Redesign", 300);
  // The badges are children of the buttons, so the buttons must exist first, and a badge moves and
  // hides with its button.
  tabs.newsTabNotifBadge = &Badge(tabs.newsTabButton->gameObject());
  tabs.inboxTabButtonNotif = &Badge(tabs.inboxTabButton->gameObject());
  tabs.redesignTabButtonNotif = &Badge(tabs.redesignTabButton->gameObject());
  tabs.tabButtonSprite = "button_green";
  tabs.selectedTabButtonSprite = "button_orange";
  tabs.tabTextColor = Color::White();
  // The chosen tab takes no presses, so it shows faded over the panel: dark letters read on it.
  tabs.selectedTabTextColor = Ink;
  // All four pages take the same rectangle, 800 x 1100 at -150, so their top is at 400, right
  // where the tab row ends (440 - 40). They lie on top of each other and none is hidden here;
  // which one shows is left to the tabs controller.
  GameObject& news = Child(panel, "NewsTab");
  Place(news, {800, 1100}, {0, -150});
  BuildNewsTab(news);
  tabs.newsTab = &news;
  GameObject& inbox = Child(panel, "InboxTab");
  Place(inbox, {800, 1100}, {0, -150});
  // The friends feature registers its inbox page with the map's screens.
  if (engine::Resources::HasTemplate(social::SocialViewPaths::InboxState))
    inbox.AddComponent<InboxTabController>().inboxState =
        engine::Resources::Instantiate(social::SocialViewPaths::InboxState, &inbox.transform())
            .GetComponent<social::InboxStateController>();
  else
    Label(inbox, "Empty", 36, {700, 100}, {}, Ink).SetText("Nothing here yet.");
  // The page is handed over whether it holds the real inbox or just the label. InboxTabController
  // exists only in the first case, so code looking for it on this page must expect none.
  tabs.inboxTab = &inbox;
  GameObject& redesign = Child(panel, "RedesignTab");
  Place(redesign, {800, 1100}, {0, -150});
  BuildRedesignTab(redesign);
  tabs.redesignTab = &redesign;

  GameObject& main = Child(panel, "TaskListTab");
  Place(main, {800, 1100}, {0, -150});
  tabs.taskListTab = &main;
  auto& body = main.AddComponent<TaskListControllerParent>();
  host.body = &body;
  body.popupCanvasGroup = &main.AddComponent<gui::CanvasGroup>();

  GameObject& balance = Child(main, "StarBalance");
  Place(balance, {200, 80}, {280, 500});
  GameObject& balanceStar = Child(balance, "Star");
  Place(balanceStar, {60, 60}, {-50, 0});
  Picture(balanceStar, "icon_star");
  // The star beside the count doubles as the start point for flying stars, so moving the picture
  // moves that point too.
  body.starInitialPosition = &balanceStar.transform();
  body.numberOfStarsText = &Label(balance, "Count", 44, {120, 80}, {30, 0}, Ink);
  // Has no picture: it only marks a place in the middle of the balance.
  GameObject& rewardTarget = Child(balance, "RewardTarget");
  body.rewardTarget = &Place(rewardTarget, {60, 60});

  GameObject& tasks = Child(main, "Tasks");
  Place(tasks, {800, 900}, {0, -10});
  body.parentTasksContainer = &tasks;
  // The cards get their own object inside the tasks container, so the layout group arranges
  // nothing but cards.
  GameObject& cards = Child(tasks, "Cards");
  Place(cards, {800, 900});
  auto& column = cards.AddComponent<gui::VerticalLayoutGroup>();
  // At the card height of 150 five cards take 5 * 150 + 4 * 16 = 814 of the 900 available; a sixth
  // would bring it to 980 and run past the container.
  column.spacing = 16.0f;
  column.childAlignment = gui::TextAnchor::UpperCenter;
  body.taskEntitiesContainer = &cards.transform();
  GameObject& noTask = Child(main, "NoTaskAvailable");
  Place(noTask, {760, 200});
  body.noTaskAvailableText = &Label(noTask, "Text", 44, {760, 200}, {}, Ink);
  body.noTaskAvailableText->SetText("No new tasks for now. Play levels to earn stars!");
  BuildProgressBar(main, body);
  BuildAdSlots(main);
  // This assignment replaces the whole list, so it has to come before the reward opening's group
  // is appended further down.
  body.canvasGroups = {body.popupCanvasGroup};

  // Made after the pages and as large as the panel, so stars can travel anywhere over it,
  // whichever page they start from.
  GameObject& stars = Child(panel, "FlyingStars");
  Place(stars, {880, 1500});
  body.starParent = &stars.transform();
  // The star is given as a template path, not as an object. The path must be registered, as
  // RegisterParts does, before a star is made from it.
  body.starPrefab = StarPath;

  GameObject& opening = Child(panel, "RewardOpening");
  Place(opening, {880, 1500});
  body.rewardOpeningCanvasGroup = &opening.AddComponent<gui::CanvasGroup>();
  GameObject& openingPlace = Child(opening, "BoxOpeningPosition");
  Place(openingPlace, {1, 1}, {0, 60});
  // The opening position belongs to the reward layer, which did not exist when BuildProgressBar
  // ran, so the bar is wired up here. If the bar were built later, the lookup would find nothing
  // and the position would stay unset without an error.
  if (auto* bar = main.GetComponentInChildren<TaskListProgressbarController>(true))
    bar->boxOpeningPosition = &openingPlace.transform();
  // Under the box, clear of the header and tabs that stay shown above it.
  body.descriptionText = &Label(opening, "Description", 44, {760, 100}, {0, -230}, Ink);
  body.descriptionText->SetText("You opened a reward box!");
  gui::Button& claim = PressButton(opening, "RewardOpeningButton", "button_green", {320, 120}, {0, -460});
  Label(claim.gameObject(), "Label", 48, {320, 120}, {}, Color::White()).SetText("Claim");
  body.rewardOpeningButton = &claim;
  auto* openingGroup = body.rewardOpeningCanvasGroup;
  body.canvasGroups.push_back(openingGroup);

  // A clear sheet on the root, not on the panel, and far larger than the 880 x 1500 panel. It is
  // added after the panel and starts inactive, so it has no effect until it is switched on.
  GameObject& overlay = Child(root, "BlockOverlay");
  Place(overlay, {4000, 4000});
  Picture(overlay, "white", Color::Clear(), true);
  overlay.SetActive(false);
  body.blockOverlay = &overlay;
}

// Builds one card, 780 wide so that it fits the 800 wide column. Left to right it holds the icons,
// the name with the part indicator under it, and the button.
void TaskListTemplates::BuildEntity(GameObject& root) {
  Place(root, {780, 150});
  Picture(root, "white", Cream);
  auto& card = root.AddComponent<TaskListEntityController>();
  card.canvasGroup = &root.AddComponent<gui::CanvasGroup>();
  GameObject& iconObject = Child(root, "Icon");
  Place(iconObject, {120, 120}, {-310, 0});
  card.icon = &Picture(iconObject, "icon_star");
  // The small icon covers the lower right corner of the large one: it starts at -295, while the
  // large one reaches to -250.
  GameObject& second = Child(root, "SecondIcon");
  Place(second, {70, 70}, {-260, -35});
  card.secondIcon = &Picture(second, "icon_star");
  // The width comes from TaskListEntityController, so the label and the controller work with the
  // same number.
  card.nameText = &Label(root, "Name", 38, {TaskListEntityController::NameWidth, 100}, {-90, 0});
  GameObject& parts = Child(root, "MultiPartIndicator");
  Place(parts, {302, 46}, {-90, -45});
  GameObject& first = Child(parts, "FirstPart");
  Place(first, {40, 40}, {-100, 0});
  card.firstPart = &Picture(first, "panel");
  GameObject& secondPart = Child(parts, "SecondPart");
  Place(secondPart, {40, 40}, {-50, 0});
  card.secondPart = &Picture(secondPart, "panel");
  card.partsText = &Label(parts, "PartsText", 30, {100, 46}, {40, 0});
  card.multiPartIndicator = &parts;
  card.donePartSprite = "goal_tick";

  gui::Button& button = PressButton(root, "DoTaskButton", "button_green", {200, 110}, {275, 0});
  // The first-level tutorial finds the card's button by this tag.
  button.gameObject().SetTag("do_task_button_meta");
  card.button = &button;
  // The free, paid and rewarded faces lie over each other on the one button, each filling it. All
  // are left active here, so the card's controller has to choose which one shows.
  GameObject& free = Child(button.gameObject(), "FreeTaskButton");
  Place(free, {200, 110});
  Label(free, "Label", 44, {200, 110}, {}, Color::White()).SetText("Start");
  card.freeTaskButton = &free;
  GameObject& paid = Child(button.gameObject(), "PaidTaskButton");
  Place(paid, {200, 110});
  GameObject& star = Child(paid, "Star");
  Place(star, {56, 56}, {-45, 0});
  Picture(star, "icon_star");
  card.buttonStar = &star.transform();
  card.stars = &Label(paid, "Stars", 48, {100, 110}, {30, 0}, Color::White());
  card.paidTaskButton = &paid;
  GameObject& rewarded = Child(button.gameObject(), "RewardedTaskButton");
  Place(rewarded, {200, 110});
  GameObject& coin = Child(rewarded, "Coin");
  Place(coin, {56, 56}, {-45, 0});
  Picture(coin, "coin");
  card.coinReward = &Label(rewarded, "Coins", 44, {100, 110}, {30, 0}, Color::White());
  card.rewardedTaskButton = &rewarded;

  // Takes the same spot as the button, at 275, and starts hidden, so a finished card can show the
  // tick where the button was.
  GameObject& check = Child(root, "Checkmark");
  Place(check, {90, 90}, {275, 0});
  Picture(check, "goal_tick");
  check.SetActive(false);
  card.checkmark = &check;
}

// Just a picture without a controller: whatever makes a star also has to move and remove it.
void TaskListTemplates::BuildStar(GameObject& root) {
  Place(root, {70, 70});
  Picture(root, "sprites/star");
}

// The close button and fading come from PopupFrame; only the texts, the play button and their
// controller are added here.
void TaskListTemplates::BuildNotEnoughStars(GameObject& root) {
  GameObject& panel = PopupFrame(root, {820, 560});
  Label(panel, "Title", 56, {720, 100}, {0, 190}).SetText("Not enough stars");
  auto& popup = root.AddComponent<NotEnoughStarsController>();
  popup.messageText = &Label(panel, "Message", 40, {720, 200}, {0, 30});
  popup.playButton = &PressButton(panel, "PlayButton", "button_green", {320, 120}, {0, -170});
  Label(popup.playButton->gameObject(), "Label", 52, {320, 120}, {}, Color::White()).SetText("Play");
}

void TaskListTemplates::RegisterParts() {
  // A template already registered under the path is kept, so this can be called repeatedly and
  // does not replace one set up earlier.
  const auto once = [](const char* path, void (*build)(GameObject&)) {
    if (!engine::Resources::HasTemplate(path)) engine::Resources::RegisterTemplate(path, build);
  };
  once(StarPath, BuildStar);
  once(NotEnoughStarsPath, BuildNotEnoughStars);
}

}  // namespace tilvane::meta
