/*
 * Builds the league's popups, entry buttons, mission cards and leaderboard rows as object trees in
 * code and registers a builder for each under a resource path. A builder gets a root object, adds
 * the controller to it, creates the children and stores their addresses in the controller's public
 * fields, so the controller can find its widgets without searching by name. Popup builders add
 * their controllers first and then call Frame, which supplies the canvas, backdrop, panel and
 * close button. Where two generations of a screen share a layout, one function template serves
 * both and the type argument picks the controller. Texts and pictures set here are starting
 * values, and containers for cards, marks and rows are left empty.
 */
#include "live_events/screens/MissionLeagueScreenTemplates.h"

#include <type_traits>

#include "app/config/UIPrefabs.h"
#include "live_events/screens/LeaderboardRecordController.h"
#include "live_events/screens/MissionLeagueButtonController.h"
#include "live_events/screens/MissionLeagueLeaderboardTabController.h"
#include "live_events/screens/NewSquidGameHintPopupController.h"
#include "live_events/screens/NewSquidGameMissionsTab.h"
#include "live_events/screens/SquidGameMissionsTab.h"
#include "platform/gui/HorizontalLayoutGroup.h"
#include "platform/gui/Slider.h"
#include "platform/gui/VerticalLayoutGroup.h"
#include "ui/kit/StickyScrollView.h"
#include "live_events/screens/MissionLeaguePopupController.h"
#include "live_events/screens/MissionLeagueSmallPopups.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/gui/Button.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/CanvasScaler.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "platform/gui/WidgetBuilder.h"
#include "ui/kit/BlurBackgroundController.h"
#include "ui/kit/PopupUIController.h"
#include "ui/kit/TimerController.h"

namespace tilvane::live_events {

namespace {

using namespace gui::widgets;
using engine::Color;
using engine::GameObject;

// Frame gives this value to every popup it builds, so sorting order alone does not put one of them
// above another.
constexpr int SortingOrder = 500;

// Only stores the key and the fallback text; nothing is looked up or formatted here. Placeholders
// such as {0} therefore stay in the text, and whoever formats it must pass values in the same
// order.
app::LocalizationEntry Entry(const char* key, const char* fallback) {
  app::LocalizationEntry entry;
  entry.tableEntryReference.key = key;
  entry.defaultValue = fallback;
  return entry;
}

// Backdrop, panel and close button; returns the panel.
GameObject& Frame(GameObject& root, ui::PopupUIController& ui, engine::Vector2 size) {
  root.AddComponent<gui::RectTransform>();
  root.AddComponent<gui::Canvas>().sortingOrder = SortingOrder;
  root.AddComponent<gui::CanvasScaler>();
  // BuildHint and BuildMainPopup copy this pointer into their own controller, so they must do that
  // after Frame has returned.
  ui.CanvasGroup = &root.AddComponent<gui::CanvasGroup>();
  GameObject& backdrop = Child(root, "BlurBackground");
  backdrop.AddComponent<gui::RectTransform>().StretchToParent();
  // All four colour channels are zero, so this picture adds no tint of its own.
  Picture(backdrop, "white", Color{0, 0, 0, 0}, true);
  // This button is not stored in the controller: the close button kept below is the one in the
  // panel's corner.
  backdrop.AddComponent<gui::Button>();
  backdrop.AddComponent<ui::BlurBackgroundController>();
  GameObject& panel = Child(root, "Panel");
  Place(panel, size);
  Picture(panel, "league_panel", Color::White(), true);
  GameObject& close = Child(panel, "CloseButton");
  auto& closeRect = Place(close, {100, 100});
  // Both anchors at {1, 1} tie the button to the panel's top right corner, and the offset then
  // moves it 30 units inward on each axis. It thus follows the corner for any panel size: with a
  // 760 by 620 panel the corner is at (380, 310) from the centre and the button's position is
  // (350, 280). This must come after Place, which lays the object out first.
  closeRect.anchorMin = closeRect.anchorMax = {1, 1};
  closeRect.anchoredPosition = {-30, -30};
  Picture(close, "icon_close", Color::White(), true);
  ui._closeButton = &close.AddComponent<gui::Button>();
  return panel;
}

// Returns the controller by reference because the callers keep its address in their own
// timerController field. The position is relative to the parent.
ui::TimerController& Timer(GameObject& parent, engine::Vector2 at) {
  GameObject& timer = Child(parent, "Timer");
  Place(timer, {300, 64}, at);
  Picture(timer, "league_timer");
  auto& controller = timer.AddComponent<ui::TimerController>();
  controller.remainedTimeText = &Label(timer, "Time", 30, {280, 56}, {}, Color::White());
  // Time and days share one label, so writing either text replaces the other and both can never be
  // shown together.
  controller.remainedDaysText = controller.remainedTimeText;
  controller.remainedDaysLabel = Entry("timer.days", "{0} days");
  return controller;
}

// Each prize starts with the same league_prize sprite. The caller keeps the returned image in its
// controller, which is the handle for giving each place its own picture later.
gui::Image& PrizePicture(GameObject& parent, const char* name, engine::Vector2 size, engine::Vector2 at) {
  GameObject& prize = Child(parent, name);
  Place(prize, size, at);
  return Picture(prize, "league_prize");
}

// Works for any controller type that has the title, description, button and two string fields set
// below; a renamed field in either generation's controller breaks the build here.
template <class TPopup>
void BuildPreActivation(GameObject& root) {
  // This component has to exist before Frame runs, since Frame writes the canvas group and the
  // close button into it.
  auto& ui = root.AddComponent<ui::PopupUIController>();
  auto& popup = root.AddComponent<TPopup>();
  GameObject& panel = Frame(root, ui, {760, 620});
  GameObject& icon = Child(panel, "Icon");
  Place(icon, {220, 220}, {0, 140});
  Picture(icon, "league_icon");
  popup.titleText = &Label(panel, "Title", 48, {640, 70}, {0, 250}, Color::White());
  // Positions count from the parent's centre with y upward. The panel is 620 high and so runs from
  // -310 to 310; this text covers -140 to 20, and the button below it covers -280 to -160, which
  // leaves a gap of 20 between them.
  popup.descriptionText = &Label(panel, "Description", 34, {640, 160}, {0, -60}, Color::White());
  popup.continueButton = &PressButton(panel, "ContinueButton", "button_green", {380, 120}, {0, -220});
  Label(popup.continueButton->gameObject(), "Label", 42, {340, 100}, {}, Color::White()).SetText("OK");
  // This text needs two values in the order name, level; the time text below needs name, time.
  popup.levelRemainingLocalizedString = Entry("missionLeague.levelRemaining", "{0} opens at level {1}.");
  popup.timeRemainingLocalizedString = Entry("missionLeague.timeRemaining", "{0} starts in {1}.");
}

// Shared by both generations' start popups. The title and description labels are left without
// text, and the description's wording is stored separately as an entry with a placeholder for the
// name.
template <class TPopup>
void BuildActivation(GameObject& root) {
  auto& ui = root.AddComponent<ui::PopupUIController>();
  auto& popup = root.AddComponent<TPopup>();
  GameObject& panel = Frame(root, ui, {800, 900});
  popup.titleText = &Label(panel, "Title", 50, {680, 70}, {0, 380}, Color::White());
  popup.timerController = &Timer(panel, {0, 300});
  popup.descriptionText = &Label(panel, "Description", 32, {680, 140}, {0, 190}, Color::White());
  popup.descriptionLocalizedString = Entry("missionLeague.startDescription", "Complete missions, earn gems and climb the leagues of {0}!");
  // The first prize is the largest and stands in the middle, covering x -120 to 120. The others
  // are 180 wide at -250 and 250, so their inner edges are at -160 and 160 and a gap of 40 remains
  // on each side. Enlarging one means moving its neighbours.
  popup.firstPrizeImage = &PrizePicture(panel, "FirstPrize", {240, 240}, {0, -20});
  popup.secondPrizeImage = &PrizePicture(panel, "SecondPrize", {180, 180}, {-250, -60});
  popup.thirdPrizeImage = &PrizePicture(panel, "ThirdPrize", {180, 180}, {250, -60});
  popup.startButton = &PressButton(panel, "StartButton", "button_green", {420, 130}, {0, -320});
  Label(popup.startButton->gameObject(), "Label", 46, {380, 110}, {}, Color::White()).SetText("Start");
}

// Shared by both generations' info popups. Subtitle and list title each come as a pair, an empty
// label and the entry whose {0} has to be filled before it is shown.
template <class TPopup>
void BuildInfo(GameObject& root) {
  auto& ui = root.AddComponent<ui::PopupUIController>();
  auto& popup = root.AddComponent<TPopup>();
  GameObject& panel = Frame(root, ui, {800, 900});
  popup.titleText = &Label(panel, "Title", 48, {680, 70}, {0, 380}, Color::White());
  popup.subtitleText = &Label(panel, "Subtitle", 32, {680, 100}, {0, 290}, Color::White());
  popup.subtitleString = Entry("missionLeague.infoSubtitle", "{0} definite prizes this season");
  popup.listTitleText = &Label(panel, "ListTitle", 32, {680, 70}, {0, 200}, Color::White());
  popup.listTitleString = Entry("missionLeague.infoListTitle", "Prizes of week {0}");
  popup.firstRewardImage = &PrizePicture(panel, "FirstReward", {200, 200}, {0, 40});
  popup.secondRewardImage = &PrizePicture(panel, "SecondReward", {160, 160}, {-230, 10});
  popup.thirdRewardImage = &PrizePicture(panel, "ThirdReward", {160, 160}, {230, 10});
  // The label is not kept in the controller, so this wording stays as built unless the object is
  // found some other way.
  Label(panel, "Rules", 28, {680, 200}, {0, -170}, Color::White()).SetText("Finish missions to earn points; the best players win.");
  popup.videoButton = &PressButton(panel, "VideoButton", "button_green", {380, 110}, {0, -350});
  Label(popup.videoButton->gameObject(), "Label", 40, {340, 90}, {}, Color::White()).SetText("Video");
}

// Not a template, as just one controller type uses this layout. It is also the one popup here,
// besides the main one, that keeps the canvas group in its own controller.
void BuildHint(GameObject& root) {
  auto& ui = root.AddComponent<ui::PopupUIController>();
  auto& popup = root.AddComponent<NewSquidGameHintPopupController>();
  GameObject& panel = Frame(root, ui, {820, 1000});
  // Frame has already filled ui.CanvasGroup by now; copied any earlier, the pointer would not yet
  // refer to the group.
  popup.canvasGroup = ui.CanvasGroup;
  Label(panel, "Title", 48, {680, 70}, {0, 430}, Color::White()).SetText("Today's missions");
  popup.timerController = &Timer(panel, {0, 355});
  popup.descriptionText = &Label(panel, "Description", 30, {700, 110}, {0, 260}, Color::White());
  popup.descriptionString = Entry("missionLeague.hintDescription", "Finish every mission today for {0} extra gems!");
  GameObject& cards = Child(panel, "Cards");
  Place(cards, {760, 500}, {0, -40});
  cards.AddComponent<gui::VerticalLayoutGroup>().spacing = 12.0f;
  // The list is handed over empty; the layout group only sets the gap of 12 between whatever cards
  // are added to it.
  popup.cardsContainer = &cards;
  popup.scale = 0.9f;
  popup.infoButton = &PressButton(panel, "InfoButton", "league_info", {90, 90}, {-350, 430});
  popup.continueButton = &PressButton(panel, "ContinueButton", "button_green", {380, 120}, {0, -400});
  Label(popup.continueButton->gameObject(), "Label", 42, {340, 100}, {}, Color::White()).SetText("Continue");
}

// The two looks are returned through references to the caller's pointer fields, so the call itself
// fills in the popup controller. Both looks have the same size and place and neither is switched
// off here: the controller has to show one and hide the other.
gui::Button& TabButton(GameObject& panel, const char* name, engine::Vector2 at, const char* caption,
                       GameObject*& selected, GameObject*& notSelected) {
  gui::Button& button = PressButton(panel, name, "league_tab", {300, 90}, at);
  GameObject& on = Child(button.gameObject(), "Selected");
  Place(on, {300, 90});
  Picture(on, "league_tab_selected");
  selected = &on;
  GameObject& off = Child(button.gameObject(), "NotSelected");
  Place(off, {300, 90});
  Picture(off, "league_tab");
  notSelected = &off;
  Label(button.gameObject(), "Label", 34, {280, 80}, {}, Color::White()).SetText(caption);
  return button;
}

// Both tabs hand this path to their controller, and the same constant registers the builder, so
// the name the tabs ask for and the registered name cannot drift apart.
constexpr const char* StepMarkPath = "UI/SquidGameStepMark";

// A mark has no controller of its own. Its done look is a child that covers the whole mark and is
// active from the start, and it can be found only through the child's name, Fill.
void BuildStepMark(GameObject& root) {
  root.AddComponent<gui::RectTransform>().sizeDelta = {56, 56};
  Picture(root, "league_step");
  GameObject& fill = Child(root, "Fill");
  Place(fill, {56, 56});
  Picture(fill, "league_step_done");
}

// Fills two controllers at once: the tab's own and the popup's, which both need the marks and the
// cards.
void BuildGameTab(GameObject& game, SquidGamePopupController& popup) {
  auto& tab = game.AddComponent<SquidGamePopupMainTabController>();
  tab.popupController = &popup;
  tab.descriptionText = &Label(game, "Week", 30, {700, 50}, {0, 420}, Color::White());
  tab.descriptionString = Entry("missionLeague.week", "Week {0} of {1}");
  GameObject& score = Child(game, "Score");
  Place(score, {260, 80}, {0, 350});
  Picture(score, "league_timer");
  GameObject& icon = Child(score, "Icon");
  Place(icon, {64, 64}, {-90, 0});
  Picture(icon, "league_gem");
  tab.scoreIcon = &icon;
  tab.scoreText = &Label(score, "Text", 40, {160, 70}, {30, 0}, Color::White());
  GameObject& marks = Child(game, "StepMarks");
  Place(marks, {600, 60}, {0, 270});
  // Marks are 56 wide, so nine of them with eight gaps of 12 take 504 + 96 = 600, exactly the
  // width of this container. A tenth would not fit.
  marks.AddComponent<gui::HorizontalLayoutGroup>().spacing = 12.0f;
  tab.checkmarksContainer = &marks;
  tab.checkmarkTemplate = StepMarkPath;
  // The same object as the tab's checkmarksContainer, so hiding or clearing it through one
  // controller affects the other too. The cards container below is shared in the same way.
  popup.statusContainer = &marks;
  GameObject& cards = Child(game, "Cards");
  Place(cards, {760, 640}, {0, -80});
  cards.AddComponent<gui::VerticalLayoutGroup>().spacing = 14.0f;
  tab.cardsContainer = &cards;
  popup.cardsContainer = &cards;
}

// Both popups call this with the tab's base type, so only fields of that base may be used here.
// Rows are not created; the two lists start empty.
template <class TTab>
void BuildLeaderboardTab(TTab& tab, GameObject& board) {
  GameObject& top = Child(board, "TopPlayers");
  Place(top, {700, 560}, {0, 120});
  top.AddComponent<gui::VerticalLayoutGroup>().spacing = 4.0f;
  tab.topPlayerRecordsContainer = &top;
  // The dots and the owner's rows lie under one section object, so switching off the section
  // removes both. The top list ends at y -160 and this section begins at -190, which leaves 30
  // between them.
  GameObject& section = Child(board, "AroundOwnerSection");
  Place(section, {700, 260}, {0, -320});
  Label(section, "Dots", 40, {700, 40}, {0, 110}, Color::White()).SetText("...");
  GameObject& around = Child(section, "AroundOwner");
  Place(around, {700, 220}, {0, -20});
  around.AddComponent<gui::VerticalLayoutGroup>().spacing = 4.0f;
  tab.aroundOwnerRecordsContainer = &around;
  tab.aroundOwnerSection = &section;
  auto& sticky = board.AddComponent<ui::StickyScrollView>();
  GameObject& pinnedTop = Child(board, "PinnedTop");
  // Each pinned strip is 60 high, the height of one leaderboard row. Centred at 420 and -420, they
  // reach y 450 and -450, the edges of the 900 high board.
  Place(pinnedTop, {700, 60}, {0, 420});
  GameObject& pinnedBottom = Child(board, "PinnedBottom");
  Place(pinnedBottom, {700, 60}, {0, -420});
  sticky.topPinnedRecordContainer = &pinnedTop.transform();
  sticky.bottomPinnedRecordContainer = &pinnedBottom.transform();
  tab.stickyScrollView = &sticky;
}

// The slider component sits on the bar object itself, and the fill is built at the bar's full
// size. Labels over the bar are added by the caller.
gui::Slider& Bar(GameObject& parent, const char* name, engine::Vector2 size, engine::Vector2 at) {
  // Dark under the light texts that lie on it.
  GameObject& bar = Child(parent, name);
  Place(bar, size, at);
  Picture(bar, "league_timer");
  GameObject& fill = Child(bar, "Fill");
  Place(fill, size);
  Picture(fill, "league_tab");
  return bar.AddComponent<gui::Slider>();
}

// Apart from its name and x position, an icon differs from the others only by its league value.
// All three medal sprites and all three bubble texts are set on every icon, so the controller can
// choose by that value.
void BuildLeagueIcon(GameObject& parent, app::SquidLeagueType type, const char* name, float x) {
  GameObject& root = Child(parent, name);
  Place(root, {200, 96}, {x, 0});
  auto& icon = root.AddComponent<NewSquidGameLeagueIconController>();
  icon.league = type;
  icon.bronzeBg = "medal_bronze";
  icon.silverBg = "medal_silver";
  icon.goldenBg = "medal_gold";
  GameObject& badge = Child(root, "Background");
  Place(badge, {64, 64}, {-62, 0});
  // Silver and golden icons are built with the bronze medal as well; the stored image is what lets
  // the controller replace it.
  icon.background = &Picture(badge, "medal_bronze");
  icon.openButton = &PressButton(root, "Prize", "league_prize", {80, 80}, {10, 0});
  // Button and prize share one object, so the image is fetched from the button. This relies on
  // PressButton having put an Image there.
  icon.prizeImage = icon.openButton->gameObject().GetComponent<gui::Image>();
  icon.subtitleText = &Label(root, "Subtitle", 18, {110, 40}, {40, -40}, Color::White());
  GameObject& lock = Child(root, "Lock");
  Place(lock, {40, 40}, {40, 26});
  Picture(lock, "pass_lock");
  icon.lockObjects.push_back(&lock);
  GameObject& bubble = Child(root, "Bubble");
  Place(bubble, {320, 110}, {0, -100});
  Picture(bubble, "popup_bg");
  // The bubble is left active by this builder, so its visibility is up to the controller.
  icon.bubble = &bubble;
  icon.bubbleText = &Label(bubble, "Text", 22, {280, 96}, {-10, 0});
  icon.closeButton = &PressButton(bubble, "Close", "icon_close", {36, 36}, {140, 36});
  icon.bronzeLeagueBubbleText = Entry("missionLeague.bronzeBubble", "Reach the bronze league for a chance at this prize.");
  icon.silverLeagueBubbleText = Entry("missionLeague.silverBubble", "Reach the silver league for a chance at this prize.");
  icon.goldenLeagueBubbleText = Entry("missionLeague.goldenBubble", "Reach the golden league for a chance at this prize.");
}

// The popup controller gets whole sections (league slider, league icons, daily bar), while the tab
// controller gets the widgets inside them. Hiding a section through the popup therefore also hides
// parts the tab still points to.
void BuildMissionsTab(GameObject& game, NewSquidGamePopupController& popup) {
  auto& tab = game.AddComponent<NewSquidGamePopupMainTabController>();
  tab.popupController = &popup;
  // The league slider above the daily bar.
  GameObject& league = Child(game, "LeagueSlider");
  Place(league, {720, 110}, {0, 405});
  auto& slider = league.AddComponent<NewSquidGameLeagueSliderController>();
  slider.background = &Picture(league, "league_timer");
  slider.slider = &Bar(league, "Bar", {420, 30}, {-40, 0});
  slider.gemCounterText = &Label(league, "Gems", 26, {200, 40}, {-40, 34}, Color::White());
  slider.leftText = &Label(league, "Left", 22, {200, 30}, {-240, -36}, Color::White());
  slider.rightText = &Label(league, "Right", 22, {260, 40}, {170, -36}, Color::White());
  // The special labels are separate objects beside the ordinary left and right ones. All four
  // exist at once, so the slider's controller decides which of them carry text.
  slider.specialLeftText = &Label(league, "SpecialLeft", 22, {200, 36}, {-240, 78}, Color::White());
  slider.specialRightText = &Label(league, "SpecialRight", 24, {420, 40}, {0, 0}, Color::White());
  GameObject& goal = Child(league, "Goal");
  Place(goal, {90, 90}, {300, 0});
  slider.goalPrizeImage = &Picture(goal, "league_prize");
  // The three leagues' prizes between the league slider and the score.
  GameObject& leagues = Child(game, "LeagueIcons");
  Place(leagues, {720, 96}, {0, 300});
  // The icons are 200 wide and 220 apart, which leaves gaps of 20. Together they cover x -320 to
  // 320 inside the 720 wide container.
  const struct {
    app::SquidLeagueType type;
    const char* name;
    float x;
  } leagueIcons[] = {{app::SquidLeagueType::Bronze, "Bronze", -220},
                     {app::SquidLeagueType::Silver, "Silver", 0},
                     {app::SquidLeagueType::Golden, "Golden", 220}};
  for (const auto& entry : leagueIcons) BuildLeagueIcon(leagues, entry.type, entry.name, entry.x);
  popup.leagueSlider = &league;
  popup.leagueIconsContainer = &leagues;
  // The score and the daily bar.
  GameObject& score = Child(game, "Score");
  Place(score, {220, 70}, {-240, 205});
  Picture(score, "league_timer");
  GameObject& icon = Child(score, "Icon");
  Place(icon, {56, 56}, {-70, 0});
  Picture(icon, "league_gem");
  tab.scoreIcon = &icon;
  tab.scoreText = &Label(score, "Text", 36, {130, 60}, {30, 0}, Color::White());
  GameObject& daily = Child(game, "DailyBar");
  Place(daily, {420, 70}, {120, 205});
  // The popup holds the whole daily section, including the gem, the lock and the info bubble added
  // below; the tab holds only the slider and texts in it.
  popup.dailyProgressBar = &daily;
  tab.dailySlider = &Bar(daily, "Bar", {360, 34}, {-20, 0});
  tab.dailyMiddleText = &Label(daily, "Count", 26, {200, 34}, {-20, 0}, Color::White());
  GameObject& dailyGem = Child(daily, "Gem");
  Place(dailyGem, {56, 56}, {190, 0});
  Picture(dailyGem, "league_gem");
  tab.extraScoreIcon = &dailyGem;
  // The reward text is a child of the gem, so it disappears together with extraScoreIcon.
  tab.dailyRewardText = &Label(dailyGem, "Reward", 22, {56, 30}, {0, -30}, Color::White());
  auto& bubble = daily.AddComponent<NewSquidGameDailySliderInfoBubbleController>();
  // Copies the pointer, so the tab's dailySlider must be assigned before this line. Both
  // controllers then read the same bar.
  bubble.dailySlider = tab.dailySlider;
  bubble.openButton = &PressButton(daily, "InfoButton", "league_info", {44, 44}, {-230, 0});
  GameObject& bubbleObject = Child(daily, "Bubble");
  Place(bubbleObject, {360, 110}, {0, -90});
  Picture(bubbleObject, "popup_bg");
  bubble.bubble = &bubbleObject;
  bubble.subtitleText = &Label(bubbleObject, "Subtitle", 24, {320, 90}, {});
  bubble.closeButton = &PressButton(bubbleObject, "Close", "icon_close", {40, 40}, {160, 40});
  GameObject& lock = Child(daily, "GrayLock");
  Place(lock, {40, 40}, {190, 30});
  Picture(lock, "league_icon_soon");
  bubble.grayLock = &lock;
  // The two texts share the single subtitle label, one for a bar that can still be filled and one
  // for a full bar.
  bubble.unlockedLocalizedString = Entry("missionLeague.dailyOpen", "Fill the bar today to win extra gems.");
  bubble.lockedLocalizedString = Entry("missionLeague.dailyLocked", "Today's bar is full. Come back tomorrow!");
  GameObject& marks = Child(game, "Checkmarks");
  Place(marks, {600, 60}, {0, 140});
  marks.AddComponent<gui::HorizontalLayoutGroup>().spacing = 12.0f;
  tab.checkmarksContainer = &marks;
  tab.checkmarkTemplate = StepMarkPath;
  GameObject& cards = Child(game, "DailyCards");
  Place(cards, {760, 480}, {0, -130});
  // Three cards of 150 from BuildMissionCard with two gaps of 14 take 478 of the 480 units
  // available. A taller card or a wider gap needs a taller container.
  cards.AddComponent<gui::VerticalLayoutGroup>().spacing = 14.0f;
  tab.cardsContainer = &cards;
  // The label lies inside the daily cards' area, which covers y -370 to 110, so message and cards
  // compete for the same place. Its text is already set, and the controller only needs to show or
  // hide it.
  tab.noDailyMissionsAvailableText = &Label(game, "NoDailyMissions", 32, {700, 80}, {0, -80}, Color::White());
  tab.noDailyMissionsAvailableText->SetText("No daily missions today. Come back tomorrow!");
  GameObject& statics = Child(game, "StaticCards");
  Place(statics, {760, 110}, {0, -430});
  // Two static cards of 360 with one gap of 16 take 736 of the 760 units; a third would not fit.
  statics.AddComponent<gui::HorizontalLayoutGroup>().spacing = 16.0f;
  tab.staticCardsContainer = &statics;
}

// A static infinite mission: its title, the gem it pays and the button to play or to shop.
void BuildStaticMissionCard(GameObject& root) {
  // Only the size is set, not a position, because cards are placed by the layout group of the
  // container they are put into. The mission card and the step mark do the same.
  root.AddComponent<gui::RectTransform>().sizeDelta = {360, 110};
  auto& card = root.AddComponent<NewSquidGameStaticMissionCardController>();
  Picture(root, "league_card_pink");
  card.titleText = &Label(root, "Title", 24, {220, 90}, {-60, 0});
  GameObject& gem = Child(root, "Gem");
  Place(gem, {44, 44}, {-150, 30});
  Picture(gem, "league_gem");
  // Both gems start hidden, so a card shows no reward icon until its controller switches one on.
  // They have separate places at y 30 and -30 and can be shown together.
  gem.SetActive(false);
  card.extraScoreIcon = &gem;
  GameObject& dailyGem = Child(root, "DailyGem");
  Place(dailyGem, {44, 44}, {-150, -30});
  Picture(dailyGem, "league_gem");
  dailyGem.SetActive(false);
  card.secondExtraScoreIcon = &dailyGem;
  card.button = &PressButton(root, "Button", "button_green", {110, 80}, {115, 0});
  // The Play and Shop captions are two objects in the same spot on one button, and both are built
  // active. The controller has to leave just one of them on.
  GameObject& play = Child(card.button->gameObject(), "LevelPlay");
  Place(play, {100, 70});
  Label(play, "Label", 28, {100, 70}, {}, Color::White()).SetText("Play");
  card.levelPlayObject = &play;
  GameObject& shop = Child(card.button->gameObject(), "Purchase");
  Place(shop, {100, 70});
  Label(shop, "Label", 28, {100, 70}, {}, Color::White()).SetText("Shop");
  card.purchaseObject = &shop;
}

// Serves both generations' cards, so TCard must have all the fields set here.
template <class TCard>
void BuildMissionCard(GameObject& root) {
  root.AddComponent<gui::RectTransform>().sizeDelta = {740, 150};
  auto& card = root.AddComponent<TCard>();
  card.canvasGroup = &root.AddComponent<gui::CanvasGroup>();
  card.cardBackgroundImage = &Picture(root, "league_card_yellow");
  GameObject& icon = Child(root, "Icon");
  Place(icon, {110, 110}, {-300, 0});
  card.iconImage = &Picture(icon, "league_icon");
  card.titleText = &Label(root, "Title", 28, {380, 60}, {-40, 30});
  // Set on every card, whatever its mission is, so a controller can use it without checking how
  // the card was built.
  card.referralDeActive = Entry("missionLeague.referralLimit", "You have invited the most friends you can.");
  GameObject& slider = Child(root, "Slider");
  Place(slider, {360, 30}, {-50, -30});
  Picture(slider, "panel");
  card.slider = &slider.AddComponent<gui::Slider>();
  GameObject& reward = Child(root, "Reward");
  Place(reward, {120, 70}, {290, 20});
  card.rewardContainer = &reward;
  GameObject& gem = Child(reward, "Gem");
  Place(gem, {44, 44}, {-36, 0});
  Picture(gem, "league_gem");
  card.scoreIcon = &gem;
  card.rewardText = &Label(reward, "Points", 30, {70, 60}, {24, 0});
  // Has the same size and place as the Reward container above, so only one of the two should be
  // visible at a time.
  GameObject& score = Child(root, "Score");
  Place(score, {120, 70}, {290, 20});
  card.scoreContainer = &score;
  card.scoreText = &Label(score, "Value", 30, {110, 60}, {});
  GameObject& buttonObject = Child(root, "ButtonObject");
  Place(buttonObject, {180, 70}, {270, -40});
  card.buttonObject = &buttonObject;
  // The button is nested in a holder that the controller also keeps, so the whole holder can be
  // hidden without touching the button's own state.
  card.button = &PressButton(buttonObject, "Button", "button_green", {180, 70}, {});
  card.buttonLabelText = &Label(card.button->gameObject(), "Label", 28, {170, 60}, {}, Color::White());
  card.buttonLabelText->SetText("Go");
  GameObject& check = Child(root, "Checkmark");
  Place(check, {70, 70}, {330, 50});
  Picture(check, "league_check");
  // The checkmark starts hidden; without this every new card would look finished.
  check.SetActive(false);
  card.checkmark = &check;
}

// Builds the frame, the tab buttons and both tab pages for either generation. The compile-time
// branches below choose the parts that differ.
template <class TPopup>
void BuildMainPopup(GameObject& root) {
  auto& ui = root.AddComponent<ui::PopupUIController>();
  auto& popup = root.AddComponent<TPopup>();
  GameObject& panel = Frame(root, ui, {860, 1300});
  popup.canvasGroup = ui.CanvasGroup;
  popup.titleText = &Label(panel, "Title", 50, {700, 70}, {0, 590}, Color::White());
  popup.timerController = &Timer(panel, {0, 520});
  // The last two arguments are filled by the call: TabButton writes the addresses of the two looks
  // into these popup fields.
  popup.gameTabButton = &TabButton(panel, "GameTabButton", {-160, 440}, "Missions", popup.gameTabSelected,
                                   popup.gameTabNotSelected);
  popup.leaderboardTabButton = &TabButton(panel, "LeaderboardTabButton", {160, 440}, "Leaderboard",
                                          popup.leaderboardTabSelected, popup.leaderboardTabNotSelected);
  GameObject& badge = Child(popup.leaderboardTabButton->gameObject(), "Badge");
  Place(badge, {40, 40}, {140, 40});
  Picture(badge, "badge_red");
  badge.SetActive(false);
  popup.leaderboardTabBadge = &badge;
  GameObject& game = Child(panel, "GameTab");
  Place(game, {800, 900}, {0, -60});
  popup.gameTab = &game;
  // This must be a compile-time branch: the two builders take different popup types, so with an
  // ordinary if the branch not taken would fail to compile. Any type other than
  // SquidGamePopupController goes to the second branch.
  if constexpr (std::is_same_v<TPopup, SquidGamePopupController>) {
    BuildGameTab(game, popup);
  } else {
    BuildMissionsTab(game, popup);
  }
  GameObject& board = Child(panel, "LeaderboardTab");
  // The board has the same place and size as the game tab, and neither page is switched off here,
  // so the popup has to show one at a time.
  Place(board, {800, 900}, {0, -60});
  popup.leaderboardTab = &board;
  // A base pointer lets one BuildLeaderboardTab call serve both generations, although the
  // component added is the derived one.
  MissionLeagueLeaderboardTabController* tab = nullptr;
  if constexpr (std::is_same_v<TPopup, SquidGamePopupController>) {
    tab = &board.AddComponent<SquidGamePopupLeaderboardTabController>();
  } else {
    tab = &board.AddComponent<NewSquidGamePopupLeaderboardTabController>();
  }
  // Has to run before the next assignment, which copies the list's address out of the tab; in the
  // other order the popup would not get the new list.
  BuildLeaderboardTab(*tab, board);
  // The top players' list, which the tutorial fills with its sample rows; their podium holds the prizes.
  popup.topPlayersRecordsContainer = tab->topPlayerRecordsContainer;
  popup.prizesContainer = popup.topPlayersRecordsContainer;
  popup.infoButton = &PressButton(panel, "InfoButton", "league_info", {90, 90}, {-370, 590});
  popup.claimRewardButton = &PressButton(panel, "ClaimButton", "button_green", {380, 110}, {0, -560});
  Label(popup.claimRewardButton->gameObject(), "Label", 40, {340, 90}, {}, Color::White()).SetText("Claim");
}

// An entry button is no popup, so it has no canvas, frame or PopupUIController; it is a 150 by 150
// object meant to sit inside another screen.
template <class TButton>
void BuildButton(GameObject& root) {
  root.AddComponent<gui::RectTransform>().sizeDelta = {150, 150};
  auto& button = root.AddComponent<TButton>();
  Picture(root, "league_icon", Color::White(), true);
  button.button = &root.AddComponent<gui::Button>();
  // Captures the root by reference, which is fine because the lambda is used only within this
  // call. The three modes it builds cover the same area and all start active, so the controller
  // must pick the one to show.
  auto mode = [&root](const char* name, const char* sprite) -> GameObject* {
    GameObject& object = Child(root, name);
    Place(object, {150, 150});
    Picture(object, sprite);
    return &object;
  };
  button.activeMode = mode("ActiveMode", "league_icon_active");
  button.preActiveMode = mode("PreActiveMode", "league_icon_soon");
  button.postActiveMode = mode("PostActiveMode", "league_icon_results");
  GameObject& prize = Child(root, "DomesticPrize");
  Place(prize, {70, 70}, {40, 40});
  button.domesticIconImages.push_back(&Picture(prize, "league_prize"));
  GameObject& badge = Child(root, "NotifBadge");
  Place(badge, {40, 40}, {60, 60});
  Picture(badge, "badge_red");
  badge.SetActive(false);
  button.notifBadge = &badge;
  GameObject& timer = Child(root, "Timer");
  Place(timer, {150, 40}, {0, -70});
  // Built by hand rather than through Timer, which would give a larger box with a background
  // picture. Here too one label serves both the time and the days.
  auto& controller = timer.AddComponent<ui::TimerController>();
  controller.remainedTimeText = &Label(timer, "Time", 24, {150, 40}, {}, Color::White());
  controller.remainedDaysText = controller.remainedTimeText;
  controller.remainedDaysLabel = Entry("timer.days", "{0} days");
  button.timerController = &controller;
}

// One leaderboard row: place, avatar, name, score, present; the prize bubble above the present.
void BuildLeaderboardRecord(GameObject& root) {
  root.AddComponent<gui::RectTransform>().sizeDelta = {680, 60};
  auto& row = root.AddComponent<LeaderboardRecordController>();
  // These values are assigned by position, so swapping two sprites compiles without complaint and
  // gives the wrong rows the wrong look. Only the row background varies; the rank frame and score
  // background repeat one sprite in all three cases.
  row.backgroundLook = {"league_row_owner", "league_row_first", "league_row"};
  row.rankFrameLook = {"panel", "panel", "panel"};
  row.scoreBackgroundLook = {"panel_light", "panel_light", "panel_light"};
  // Only places 1 to 3 have a cup sprite. For place 4 and below there is no entry here, and the
  // rank text is what remains to show the place.
  row.cups = {{1, "medal_gold"}, {2, "medal_silver"}, {3, "medal_bronze"}};
  row.background = &Picture(root, "league_row");
  GameObject& ranking = Child(root, "Ranking");
  Place(ranking, {70, 56}, {-300, 0});
  row.rankingContainer = &ranking;
  row.rankFrame = &Picture(ranking, "panel");
  GameObject& cup = Child(ranking, "Cup");
  Place(cup, {56, 56});
  row.cupImage = &Picture(cup, "medal_gold");
  // Lies over the cup at the same centre, so cup and number are alternatives within the ranking
  // box.
  row.rankText = &Label(ranking, "Rank", 28, {70, 56}, {}, Color::White());
  GameObject& avatar = Child(root, "Avatar");
  Place(avatar, {52, 52}, {-230, 0});
  row.avatarImage = &Picture(avatar, "Avatar/0");
  row.nameText = &Label(root, "Name", 28, {260, 56}, {-60, 0}, Color::White());
  GameObject& medals = Child(root, "Score");
  Place(medals, {120, 50}, {150, 0});
  row.medalsContainer = &medals;
  row.scoreBackground = &Picture(medals, "panel_light");
  row.scoreText = &Label(medals, "Score", 28, {120, 50}, {});
  row.presentButton = &PressButton(root, "Present", "league_prize", {56, 56}, {290, 0});
  row.presentImage = row.presentButton->gameObject().GetComponent<gui::Image>();
  // Same place, size and sprite as the plain present button above; the two differ only in the
  // subtitle. A row should show one of them, or neither.
  row.presentWithSubtitleButton = &PressButton(root, "PresentWithSubtitle", "league_prize", {56, 56}, {290, 0});
  row.presentWithSubtitleImage = row.presentWithSubtitleButton->gameObject().GetComponent<gui::Image>();
  row.presentSubtitleText = &Label(row.presentWithSubtitleButton->gameObject(), "Subtitle", 18, {90, 24}, {0, -36});
  GameObject& bubble = Child(root, "PresentBubble");
  // The bubble is 120 high and centred at y 90, so its lower edge is at 30, exactly the top edge
  // of the 60 high row.
  Place(bubble, {300, 120}, {200, 90});
  Picture(bubble, "popup_bg");
  row.presentBubble = &bubble;
  row.presentBubbleText = &Label(bubble, "Text", 24, {280, 100}, {});
  GameObject& items = Child(bubble, "Items");
  // Covers the same area as the bubble's text, so the bubble can hold either words or a row of
  // items.
  Place(items, {280, 100});
  items.AddComponent<gui::HorizontalLayoutGroup>().spacing = 6.0f;
  row.presentBubbleItems = &items;
}

// Skips an empty path and keeps the first builder registered for a path. Running the registration
// twice therefore changes nothing, and if two prefab fields hold the same path, the one registered
// earlier wins for both.
void Register(const std::string& path, engine::Resources::Builder builder) {
  if (!path.empty() && !engine::Resources::HasTemplate(path)) engine::Resources::RegisterTemplate(path, std::move(builder));
}

}  // namespace

// Has to run before any of these paths is asked for. Most paths come from the prefab settings,
// while the step mark and the two entry buttons use constants. Each template argument makes a
// separate builder function for its controller type.
void RegisterMissionLeagueScreenTemplates(const app::UIPrefabs& p) {
  Register(p.squidGamePreActivationPopup, BuildPreActivation<SquidGamePreActivationPopupController>);
  Register(p.newSquidGamePreActivationPopup, BuildPreActivation<NewSquidGamePreActivationPopupController>);
  Register(p.squidGameActivationPopup, BuildActivation<SquidGameActivationPopupController>);
  Register(p.newSquidGameActivationPopup, BuildActivation<NewSquidGameActivationPopupController>);
  Register(p.squidGameInfoPopup, BuildInfo<SquidGameInfoPopupController>);
  Register(p.newSquidGameInfoPopup, BuildInfo<NewSquidGameInfoPopupController>);
  Register(p.squidGamePopup, BuildMainPopup<SquidGamePopupController>);
  Register(p.newSquidGamePopup, BuildMainPopup<NewSquidGamePopupController>);
  Register(SquidGameButtonPath, BuildButton<SquidGameButtonController>);
  Register(StepMarkPath, BuildStepMark);
  Register(p.squidGameMissionCard, BuildMissionCard<SquidGameMissionCardController>);
  Register(p.newSquidGameMissionCard, BuildMissionCard<NewSquidGameMissionCardController>);
  Register(p.newStaticSquidGameMissionCard, BuildStaticMissionCard);
  Register(p.newSquidGameHintPopup, BuildHint);
  Register(p.squidGameLeaderboardRecord, BuildLeaderboardRecord);
  // Both generations use the same row builder and controller, so a change to the row's layout
  // shows in both leaderboards.
  Register(p.newSquidGameLeaderboardRecord, BuildLeaderboardRecord);
  Register(NewSquidGameButtonPath, BuildButton<NewSquidGameButtonController>);
}

}  // namespace tilvane::live_events
