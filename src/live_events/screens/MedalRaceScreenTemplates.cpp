/*
 * Builds the medal race's object trees in code and stores pointers to the finished parts in the
 * controllers' fields. The Build functions for whole screens take a root, add the controller, then
 * create the children and fill in the fields as they go. RegisterMedalRaceScreenTemplates hands
 * these functions to engine::Resources by path, while BuildMedalRacePreLevel is called directly
 * and returns its controller. Labels created without a text are left for the controllers to fill,
 * and overlapping parts are left for them to switch.
 */
#include "live_events/screens/MedalRaceScreenTemplates.h"

#include <string>

#include "app/config/UIPrefabs.h"
#include "live_events/screens/EventTemplateParts.h"
#include "live_events/screens/MedalRaceButtonController.h"
#include "live_events/screens/MedalRaceDayCounterController.h"
#include "live_events/screens/MedalRaceHintController.h"
#include "live_events/screens/MedalRaceMainPopupController.h"
#include "live_events/screens/MedalRacePopups.h"
#include "live_events/screens/MedalRacePreLevelController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/gui/Button.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/CanvasScaler.h"
#include "platform/gui/ContentSizeFitter.h"
#include "platform/gui/HorizontalLayoutGroup.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectMask2D.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/ScrollRect.h"
#include "platform/gui/Slider.h"
#include "platform/gui/Text.h"
#include "platform/gui/VerticalLayoutGroup.h"
#include "platform/gui/WidgetBuilder.h"
#include "ui/kit/BlurBackgroundController.h"
#include "ui/kit/LocalizedLabel.h"
#include "ui/kit/PopupUIController.h"
#include "ui/kit/StickyScrollView.h"
#include "ui/kit/TimerController.h"

namespace tilvane::live_events {

namespace {

using namespace gui::widgets;
using engine::Color;
using engine::GameObject;

// Sets the current day and the day's coefficient apart from the white labels of the day counter.
const Color Gold{0.98f, 0.8f, 0.25f, 1.0f};

// Pairs a localization key with its fallback text. Placeholders such as {0} stay unformatted here.
app::LocalizationEntry Entry(const char* key, const char* fallback) { return EventTextEntry(key, fallback); }
gui::Text& Caption(GameObject& parent, const char* name, int size, engine::Vector2 box, engine::Vector2 at, const char* key,
                   const char* text, Color color = Color::White()) {
  return EventCaption(parent, name, size, box, at, key, text, color);
}
GameObject& Popup(GameObject& root, ui::PopupUIController& ui, engine::Vector2 size) { return EventPopupFrame(root, ui, size); }
gui::Button& Green(GameObject& parent, const char* name, engine::Vector2 size, engine::Vector2 at, const char* key,
                   const char* caption) {
  return EventGreenButton(parent, name, size, at, key, caption);
}

// Returns the image so that a caller can keep it in a controller field or hang a label on its
// object.
gui::Image& PictureAt(GameObject& parent, const char* name, const char* sprite, engine::Vector2 size, engine::Vector2 at) {
  GameObject& object = Child(parent, name);
  Place(object, size, at);
  return Picture(object, sprite);
}

// The timer size the popups share. The map button needs a smaller one and calls EventTimer itself.
ui::TimerController& Timer(GameObject& parent, engine::Vector2 at) { return EventTimer(parent, {300, 64}, at, 30); }

// The lottery's picture and the three places' pictures in a row, each with a caption under it.
void PrizeRow(GameObject& panel, float y, gui::Image*& lottery, gui::Text** lotteryText, std::array<gui::Image*, 3>& places,
              std::array<gui::Text*, 3>* placeTexts) {
  // The index ties sprite, object name and `places` entry together, so both arrays keep the order
  // first, second, third.
  const char* sprites[] = {"sprites/Prize1", "sprites/Prize2", "sprites/Prize3"};
  const char* names[] = {"FirstPrize", "SecondPrize", "ThirdPrize"};
  for (int i = 0; i < 3; ++i) {
    // The places stand at x -270, -90 and 90, and the lottery below takes 270. With pictures 150
    // wide, a step of 180 leaves gaps of 30.
    places[i] = &PictureAt(panel, names[i], sprites[i], {150, 150}, {-270.0f + 180.0f * i, y});
    // A null `placeTexts` builds the pictures without captions, as the main popup wants. A caption
    // is a child of its picture, so it moves and hides with it.
    if (placeTexts)
      (*placeTexts)[i] = &Label(places[i]->gameObject(), "Text", 24, {170, 60}, {0, -100}, Color::White());
  }
  // `lottery` is a reference to the caller's pointer, so this writes the controller's field
  // directly. `lotteryText` may be null, and then no caption is built.
  lottery = &PictureAt(panel, "LotteryPrize", "sprites/LotteryPrize", {150, 150}, {270, y});
  if (lotteryText) *lotteryText = &Label(lottery->gameObject(), "Text", 24, {170, 60}, {0, -100}, Color::White());
}

// Builds the day bar with its labels and the explaining bubble as one child of `panel`. The
// counter has its own controller, so the surrounding popup holds no pointer to it.
void BuildDayCounter(GameObject& panel, engine::Vector2 at) {
  GameObject& root = Child(panel, "DayCounter");
  Place(root, {620, 90}, at);
  auto& counter = root.AddComponent<MedalRaceDayCounterController>();
  counter.bubbleHeaderLocalizedString = "Day {0}";
  counter.bubbleDescriptionLocalizedString = "Tickets x{0} today";
  GameObject& bar = Child(root, "DayBar");
  Place(bar, {420, 24}, {-40, 10});
  Picture(bar, "league_timer");
  GameObject& fill = Child(bar, "Fill");
  Place(fill, {420, 24});
  // A filled image can be drawn in part, so the bar can show its progress without its rect being
  // resized.
  counter.dayBar = &Picture(fill, "league_tab");
  counter.dayBar->type = gui::Image::Type::Filled;
  GameObject& dots = Child(bar, "Dots");
  Place(dots, {420, 16});
  // The dots are not created here. The layout group centres and spaces whatever is put into the
  // container, so a dot needs no position of its own.
  auto& row = dots.AddComponent<gui::HorizontalLayoutGroup>();
  row.spacing = 30.0f;
  row.childAlignment = gui::TextAnchor::MiddleCenter;
  counter.dotsContainer = &dots.transform();
  // The labels follow the bar, which is 420 wide and centred at -40, so it runs from -250 to 170.
  // The thirds fall at -250 + 140 = -110 and -250 + 280 = 30. A change to the bar's width or
  // position has to move these four labels as well.
  counter.currentDayText = &Label(root, "CurrentDay", 22, {60, 30}, {-250, -22}, Gold);
  counter.oneThirdText = &Label(root, "OneThird", 22, {60, 30}, {-110, -22}, Color::White());
  counter.twoThirdsText = &Label(root, "TwoThirds", 22, {60, 30}, {30, -22}, Color::White());
  counter.lastDayText = &Label(root, "LastDay", 22, {60, 30}, {170, -22}, Color::White());
  counter.coefficientText = &Label(root, "Coefficient", 34, {90, 50}, {250, 10}, Gold);
  counter.openButton = &PressButton(root, "OpenButton", "league_info", {60, 60}, {-300, 10});
  GameObject& bubble = Child(root, "Bubble");
  Place(bubble, {420, 150}, {0, -110});
  Picture(bubble, "popup_bg");
  counter.bubble = &bubble;
  counter.bubbleHeader = &Label(bubble, "Header", 32, {400, 50}, {0, 35});
  counter.bubbleDescription = &Label(bubble, "Description", 26, {400, 60}, {0, -25});
  // Stands on the bubble's upper right corner but is a child of `root`, so switching off the
  // bubble's object does not hide it.
  counter.closeButton = &PressButton(root, "CloseButton", "icon_close", {60, 60}, {200, -60});
}

// Builds three layers under `root`: the framed panel, the reward opening and the block overlay.
// The last two are attached after the panel so that they lie over it, and an order change here
// would change what covers what.
void BuildMainPopup(GameObject& root) {
  auto& ui = root.AddComponent<ui::PopupUIController>();
  auto& popup = root.AddComponent<MedalRaceMainPopupController>();
  GameObject& panel = Popup(root, ui, {900, 1560});
  popup.titleText = &Label(panel, "Title", 52, {640, 80}, {0, 700}, Color::White());
  popup.infoButton = &PressButton(panel, "InfoButton", "league_info", {90, 90}, {-380, 700});
  BuildDayCounter(panel, {0, 610});

  // This row has pictures only, hence the two nulls for the captions.
  PrizeRow(panel, 470, popup.lotteryPrizeImage, nullptr, popup.placePrizeImages, nullptr);

  // The first-try-medal bar with its boxes above it.
  GameObject& progress = Child(panel, "Progress");
  Place(progress, {820, 160}, {0, 320});
  // The group lets the whole progress section fade as one. The leaderboard adds its own below. The
  // title, day counter, prizes and buttons are in neither group, so they keep their opacity.
  auto& progressGroup = progress.AddComponent<gui::CanvasGroup>();
  popup.fadingGroups.push_back(&progressGroup);
  popup.firstTryMedalCounterText = &Label(progress, "Counter", 30, {160, 44}, {-330, -30}, Color::White());
  GameObject& medal = Child(progress, "Medal");
  Place(medal, {60, 60}, {-330, 20});
  Picture(medal, "medal_gold");
  GameObject& bar = Child(progress, "Bar");
  Place(bar, {560, 32}, {60, -30});
  Picture(bar, "league_timer");
  GameObject& fill = Child(bar, "Fill");
  // The empty size does not matter, because stretching takes it from the bar. The slider then
  // drives this rect to show its value, which is why it gets the rect and not the image.
  auto& fillRect = Place(fill, {});
  fillRect.StretchToParent();
  Picture(fill, "league_tab");
  auto& slider = bar.AddComponent<gui::Slider>();
  slider.fillRect = &fillRect;
  popup.progressBar = &slider;
  GameObject& start = Child(bar, "Start");
  // Start and End are bare points, 60 above the bar's two ends: the bar is 560 wide, so they lie
  // at -280 and 280. They have to follow a change of that width.
  Place(start, {1, 1}, {-280, 60});
  GameObject& end = Child(bar, "End");
  Place(end, {1, 1}, {280, 60});
  popup.barStart = &start.transform();
  popup.barEnd = &end.transform();
  // Has the size and centre of Progress, not of the bar. The bar is shifted by 60, so its Start at
  // -280 lies at -220 in here and its End at 280 lies at 340. Positions taken from the two markers
  // need that conversion.
  GameObject& boxes = Child(progress, "RewardBoxes");
  Place(boxes, {820, 160});
  popup.rewardBoxContainer = &boxes.transform();
  popup.sliderPrizeCloseScale = 0.45f;
  popup.sliderPrizeOpenScale = 1.0f;

  // The leaderboard: the top list scrolls, the player's line is pinned at its edges while out of view, and
  // the lines around the player stand under it.
  GameObject& board = Child(panel, "Leaderboard");
  Place(board, {820, 760}, {0, -150});
  Picture(board, "panel", Color{0, 0, 0, 0.25f});
  popup.fadingGroups.push_back(&board.AddComponent<gui::CanvasGroup>());
  GameObject& view = Child(board, "TopPlayers");
  auto& viewport = Place(view, {720, 520}, {0, 110});
  // Clips the lines to the viewport. Without it, lines scrolled out would be drawn over the rest
  // of the board.
  view.AddComponent<gui::RectMask2D>();
  auto& scroll = view.AddComponent<gui::ScrollRect>();
  scroll.horizontal = false;
  scroll.viewport = &viewport;
  GameObject& content = Child(view, "Content");
  auto& contentRect = Place(content, {700, 520});
  // Anchors and pivot sit at the top centre, so the list grows downwards as lines are added and
  // its first line stays at the viewport's top edge.
  contentRect.anchorMin = {0.5f, 1.0f};
  contentRect.anchorMax = {0.5f, 1.0f};
  contentRect.pivot = {0.5f, 1.0f};
  auto& column = content.AddComponent<gui::VerticalLayoutGroup>();
  column.spacing = 6.0f;
  column.childAlignment = gui::TextAnchor::UpperCenter;
  // The content's height follows the lines the layout group holds, which gives the scroll view its
  // range. The 520 set above is just a starting height.
  content.AddComponent<gui::ContentSizeFitter>().verticalFit = gui::ContentSizeFitter::FitMode::PreferredSize;
  scroll.content = &contentRect;
  popup.topPlayersContainer = &content;
  auto& sticky = board.AddComponent<ui::StickyScrollView>();
  sticky.scrollRect = &scroll;
  // The pinned containers are children of the board, not of the viewport, so they are neither
  // clipped by the mask nor moved by scrolling.
  GameObject& pinnedTop = Child(board, "PinnedTop");
  Place(pinnedTop, {700, 60}, {0, 340});
  GameObject& pinnedBottom = Child(board, "PinnedBottom");
  Place(pinnedBottom, {700, 60}, {0, -120});
  sticky.topPinnedRecordContainer = &pinnedTop.transform();
  sticky.bottomPinnedRecordContainer = &pinnedBottom.transform();
  popup.stickyScrollView = &sticky;
  // 220 high around -260, the section spans -370 to -150 and so begins where the viewport ends.
  // The popup gets both the section and the line container: one to show or hide the part as a
  // whole, dots included, the other to hold the lines.
  GameObject& section = Child(board, "AroundPlayer");
  Place(section, {720, 220}, {0, -260});
  Label(section, "Dots", 40, {700, 40}, {0, 100}, Color::White()).SetText("...");
  GameObject& around = Child(section, "Lines");
  Place(around, {700, 200}, {0, -20});
  auto& aroundColumn = around.AddComponent<gui::VerticalLayoutGroup>();
  aroundColumn.spacing = 6.0f;
  aroundColumn.childAlignment = gui::TextAnchor::UpperCenter;
  popup.aroundPlayerContainer = &around;
  popup.aroundPlayerSection = &section;

  // The buttons from here on share one strip of the panel. Claim covers -190 to 190 and so
  // overlaps both Restart (-390 to -150) and Play (-100 to 280), and LevelsFinished stands at
  // Play's own position. Nothing here hides any of them, so the controller has to show only the
  // ones that go together.
  popup.restartButton = &PressButton(panel, "RestartButton", "button_orange", {240, 110}, {-270, -640});
  Caption(popup.restartButton->gameObject(), "Label", 36, {220, 90}, {}, "medalRace.restart", "Restart");
  popup.playButton = &PressButton(panel, "PlayButton", "button_green", {380, 130}, {90, -640});
  // The caption is moved left to make room for the level number, which is a label of its own and
  // can change without touching the localized text. The caption ends at x 50 and the number's box
  // starts at 65.
  Caption(popup.playButton->gameObject(), "Label", 42, {220, 110}, {-60, 0}, "medalRace.play", "Play");
  popup.playButtonLevelText = &Label(popup.playButton->gameObject(), "Level", 42, {110, 110}, {120, 0}, Color::White());
  popup.claimButton = &Green(panel, "ClaimButton", {380, 130}, {0, -640}, "medalRace.claim", "Claim");
  GameObject& finished = Child(panel, "LevelsFinished");
  Place(finished, {420, 110}, {90, -640});
  Picture(finished, "panel_light");
  Caption(finished, "Text", 32, {400, 100}, {}, "medalRace.levelsFinished", "All levels won!", engine::Color{0.2f, 0.15f, 0.1f, 1});
  popup.levelsFinished = &finished;

  // The opening of the crossed boxes, above everything else of the popup.
  GameObject& opening = Child(root, "RewardOpening");
  // Stretched over the root, not the panel, so the dimming reaches beyond the frame.
  auto& openingRect = Place(opening, {});
  openingRect.StretchToParent();
  Picture(opening, "white", Color{0, 0, 0, 0.7f}, true);
  popup.rewardOpeningGroup = &opening.AddComponent<gui::CanvasGroup>();
  // A bare point for the position of the box being opened. It belongs to the overlay, while the
  // reward boxes live in the progress section, so the two positions are in different parents.
  GameObject& centre = Child(opening, "BoxOpeningPosition");
  Place(centre, {1, 1}, {0, 120});
  popup.boxOpeningPosition = &centre.transform();
  popup.rewardOpeningDescription = &Caption(opening, "Description", 40, {760, 100}, {0, -220}, "medalRace.boxDescription",
                                            "Your first-try medals earned a box!");
  popup.collectButton = &Green(opening, "CollectButton", {380, 130}, {0, -380}, "medalRace.collect", "Collect");
  // Starts hidden. The popup's pointers into it are already set, so the controller only has to
  // activate it.
  opening.SetActive(false);

  GameObject& block = Child(root, "BlockOverlay");
  Place(block, {}).StretchToParent();
  // With alpha 0 the overlay covers the popup without changing how it looks. It starts inactive
  // too and is reached through `blockOverlay`.
  Picture(block, "white", Color{0, 0, 0, 0}, true);
  popup.blockOverlay = &block;
  block.SetActive(false);
}

// One popup for two reasons to wait. Title and description are empty labels, and the controller
// gets a text for a missing level and one for a start time still to come.
void BuildPreActivation(GameObject& root) {
  auto& ui = root.AddComponent<ui::PopupUIController>();
  auto& popup = root.AddComponent<MedalRacePreActivationPopupController>();
  GameObject& panel = Popup(root, ui, {760, 640});
  PictureAt(panel, "Icon", "medal_race_icon", {180, 180}, {0, 100});
  popup.titleText = &Label(panel, "Title", 48, {640, 70}, {0, 260}, Color::White());
  popup.descriptionText = &Label(panel, "Description", 34, {640, 160}, {0, -70}, Color::White());
  popup.continueButton = &Green(panel, "ContinueButton", {380, 120}, {0, -230}, "medalRace.ok", "OK");
  // The first argument is the name, the second the level: "Medal race" and 20 give "Medal race
  // opens at level 20."
  popup.levelRemainingLocalizedString = Entry("medalRace.levelRemaining", "{0} opens at level {1}.");
  popup.timeRemainingLocalizedString = Entry("medalRace.timeRemaining", "{0} starts in {1}.");
}

// Title and description are fixed captions with localization keys, so the controller gets no
// pointers to them. It gets the timer, the prizes and the start button.
void BuildActivation(GameObject& root) {
  auto& ui = root.AddComponent<ui::PopupUIController>();
  auto& popup = root.AddComponent<MedalRaceActivationPopupController>();
  GameObject& panel = Popup(root, ui, {860, 1000});
  Caption(panel, "Title", 52, {640, 80}, {0, 420}, "medalRace.title", "Medal race");
  popup.timerController = &Timer(panel, {0, 340});
  Caption(panel, "Description", 32, {740, 140}, {0, 220}, "medalRace.startDescription",
          "Win the race's levels on the first try for tickets. The best players win real prizes!");
  // Unlike the main popup, this one passes targets for all captions, so four labels are built
  // under the pictures and stored in the controller.
  PrizeRow(panel, 20, popup.lotteryPrizeImage, &popup.lotteryPrizeText, popup.placePrizeImages, &popup.placePrizeTexts);
  popup.startButton = &Green(panel, "StartButton", {420, 130}, {0, -360}, "medalRace.start", "Start");
}

void BuildStart(GameObject& root) {
  auto& ui = root.AddComponent<ui::PopupUIController>();
  auto& popup = root.AddComponent<MedalRaceStartPopupController>();
  GameObject& panel = Popup(root, ui, {760, 720});
  Caption(panel, "Title", 50, {640, 80}, {0, 280}, "medalRace.title", "Medal race");
  PictureAt(panel, "Icon", "medal_race_icon", {200, 200}, {0, 120});
  popup.mainText = &Label(panel, "MainText", 32, {660, 150}, {0, -60}, Color::White());
  // The price is argument {0} and the race {1}, the reverse of the restart popup's text. With 100
  // and "Medal race" it reads "Join Medal race for 100 coins." Swapped arguments would still
  // format, but into nonsense.
  popup.mainTextLocalizedString = Entry("medalRace.paidStart", "Join {1} for {0} coins.");
  // Carries a coin and a price label in place of a localized caption, since the amount is not
  // known here. The coin spans x -145 to -75 and the price box starts at -70, so a long price does
  // not run into the coin.
  popup.payButton = &PressButton(panel, "PayButton", "button_green", {400, 130}, {0, -250});
  PictureAt(popup.payButton->gameObject(), "Coin", "icon_coin", {70, 70}, {-110, 0});
  popup.priceText = &Label(popup.payButton->gameObject(), "Price", 46, {220, 110}, {40, 0}, Color::White());
}

// Nearly all texts here depend on the running event, so the controller gets a label and a format
// entry for each sentence and joins them itself.
void BuildInfo(GameObject& root) {
  auto& ui = root.AddComponent<ui::PopupUIController>();
  auto& popup = root.AddComponent<MedalRaceInfoPopupController>();
  GameObject& panel = Popup(root, ui, {860, 1200});
  popup.titleText = &Label(panel, "Title", 48, {700, 80}, {0, 520}, Color::White());
  popup.titleLocalizedString = Entry("medalRace.infoTitle", "About {0}");
  popup.firstLineText = &Label(panel, "FirstLine", 30, {740, 100}, {0, 410}, Color::White());
  popup.firstLineLocalizedString = Entry("medalRace.infoFirstLine", "The race has {0} levels. Win them for tickets:");
  // The order is the meaning: index 0 is gold and matches "first try" in the note below, and index
  // 3 is the fourth medal for "later tries". `ticketTexts` uses the same index, so the arrays and
  // the note change together.
  const char* medals[] = {"medal_gold", "medal_silver", "medal_bronze", "medal_fourth"};
  const char* names[] = {"Gold", "Silver", "Bronze", "Fourth"};
  for (int i = 0; i < 4; ++i) {
    GameObject& medal = Child(panel, names[i]);
    // Four columns, centred on the panel: x is -270, -90, 90 and 270.
    Place(medal, {160, 180}, {-270.0f + 180.0f * i, 250});
    PictureAt(medal, "Icon", medals[i], {110, 110}, {0, 30});
    popup.ticketTexts[i] = &Label(medal, "Tickets", 34, {160, 50}, {0, -60}, Color::White());
  }
  Caption(panel, "TicketsNote", 26, {740, 60}, {0, 130}, "medalRace.infoTicketsNote",
          "first try, second try, third try, later tries");
  popup.restartText = &Label(panel, "Restart", 28, {740, 90}, {0, 50}, Color::White());
  popup.restartLocalizedString = Entry("medalRace.infoRestart", "From level {0} on you may start the chain again.");
  // Shows the lottery and the first prize alone, so the two pictures are placed by hand at -200
  // and 200 without PrizeRow. Only the lottery has a caption.
  popup.lotteryPrizeImage = &PictureAt(panel, "LotteryPrize", "sprites/LotteryPrize", {170, 170}, {-200, -150});
  popup.lotteryPrizeText = &Label(popup.lotteryPrizeImage->gameObject(), "Text", 24, {220, 60}, {0, -110}, Color::White());
  popup.firstPrizeImage = &PictureAt(panel, "FirstPrize", "sprites/Prize1", {170, 170}, {200, -150});
  popup.lotteryDateText = &Label(panel, "LotteryDate", 28, {740, 120}, {0, -380}, Color::White());
  // The date is argument {0} although it comes last in the sentence. A translation may move the
  // placeholders, but their numbers have to keep their meaning.
  popup.lotteryDateLocalizedString = Entry("medalRace.infoLotteryDate", "The draw of {1} is on {0}.");
}

void BuildRestart(GameObject& root) {
  auto& ui = root.AddComponent<ui::PopupUIController>();
  auto& popup = root.AddComponent<MedalRaceRestartPopupController>();
  GameObject& panel = Popup(root, ui, {760, 680});
  Caption(panel, "Title", 50, {640, 80}, {0, 260}, "medalRace.restartTitle", "Start again?");
  popup.mainText = &Label(panel, "MainText", 32, {660, 200}, {0, 60}, Color::White());
  // Here the race is argument {0} and the price {1}, the other way round from the paid start's
  // text.
  popup.mainTextLocalizedString = Entry("medalRace.restartText", "Start {0} again from its first level for {1} coins?");
  popup.restartButton = &PressButton(panel, "RestartButton", "button_orange", {400, 130}, {0, -200});
  PictureAt(popup.restartButton->gameObject(), "Coin", "icon_coin", {70, 70}, {-110, 0});
  popup.priceText = &Label(popup.restartButton->gameObject(), "Price", 46, {220, 110}, {40, 0}, Color::White());
}

void BuildHint(GameObject& root) {
  // No popup frame is built for the hint, so the root needs a RectTransform and a size of its own.
  root.AddComponent<gui::RectTransform>().sizeDelta = {360, 130};
  auto& hint = root.AddComponent<MedalRaceHintController>();
  // Sits on the root, so the bubble and its text fade together through one value.
  hint.canvasGroup = &root.AddComponent<gui::CanvasGroup>();
  GameObject& bubble = Child(root, "Bubble");
  Place(bubble, {340, 120}, {240, 0});
  Picture(bubble, "popup_bg");
  hint.hintText = &Label(bubble, "Text", 26, {320, 110}, {});
  // A press anywhere ends the hint early; the full-screen button lies under the bubble and does not block.
  GameObject& full = Child(root, "FullScreenButton");
  // Reaches 2000 to each side of the hint, far past the root's 360 by 130, because the hint need
  // not stand in the middle of the screen. It is fully transparent, so its size does not show.
  Place(full, {4000, 4000});
  Picture(full, "white", Color{0, 0, 0, 0}, true);
  hint.fullScreenButton = &full.AddComponent<gui::Button>();
}

// The map button is no popup either: the root itself is picture and button, and the children on
// top of it only show the event's state.
void BuildButton(GameObject& root) {
  root.AddComponent<gui::RectTransform>().sizeDelta = {150, 150};
  auto& button = root.AddComponent<MedalRaceButtonController>();
  Picture(root, "medal_race_icon", Color::White(), true);
  button.button = &root.AddComponent<gui::Button>();
  // Builds one face of the button per event phase. The three have the same size and place and
  // differ in their label, so the controller must keep just one active, as none is switched off
  // here. `root` is captured by reference, which holds because the lambda is used only within this
  // function.
  auto mode = [&root](const char* name, const char* key, const char* caption) -> GameObject* {
    GameObject& object = Child(root, name);
    Place(object, {150, 150});
    Caption(object, "Label", 24, {150, 36}, {0, 56}, key, caption);
    return &object;
  };
  button.activeMode = mode("ActiveMode", "medalRace.button", "Medals");
  button.preActiveMode = mode("PreActiveMode", "medalRace.buttonSoon", "Soon");
  button.postActiveMode = mode("PostActiveMode", "medalRace.buttonResults", "Results");
  GameObject& badge = Child(root, "NotifBadge");
  Place(badge, {40, 40}, {60, 60});
  Picture(badge, "badge_red");
  // Hidden until the controller has something to notify about.
  badge.SetActive(false);
  button.notifBadge = &badge;
  auto& controller = EventTimer(root, {150, 40}, {0, -70}, 24);
  button.timerController = &controller;
}

// An empty path is skipped, so a prefab field without a value gets no template. The first
// registration of a path wins, which also means that registering the whole set a second time
// changes nothing.
void Register(const std::string& path, engine::Resources::Builder builder) {
  if (!path.empty() && !engine::Resources::HasTemplate(path)) engine::Resources::RegisterTemplate(path, std::move(builder));
}

}  // namespace

// Adds the booster choice to a popup that already exists and returns its controller, which is
// wired but has no numbers yet.
MedalRacePreLevelController& BuildMedalRacePreLevel(GameObject& content, app::LevelDifficulty difficulty) {
  GameObject& root = Child(content, "MedalRaceBoosters");
  Place(root, {560, 240}, {120, -300});
  auto& view = root.AddComponent<MedalRacePreLevelController>();
  // The difficulty and the pointers below have to be set before the view's Start runs: it wires
  // the buttons and calls Select, which computes the tickets from this difficulty.
  view.levelDifficulty = difficulty;
  for (int i = 0; i < 3; ++i) {
    MedalRacePreLevelController::BoosterView& booster = view.boosters[static_cast<std::size_t>(i)];
    // Object names count from 1, while `boosters` and Select count from 0, so "Booster1" is index
    // 0.
    const std::string name = "Booster" + std::to_string(i + 1);
    // The buttons stand at x -180, 0 and 180.
    booster.button = &PressButton(root, name.c_str(), "panel_light", {160, 130}, {-180.0f + 180.0f * i, 40});
    GameObject& face = booster.button->gameObject();
    // At 170 by 140 the highlight is larger than the button's 160 by 130, so it stands out by 5 on
    // each side.
    GameObject& selected = Child(face, "Selected");
    Place(selected, {170, 140});
    Picture(selected, "league_tab_selected", Color{1, 1, 1, 0.6f});
    booster.selected = &selected;
    GameObject& notSelected = Child(face, "NotSelected");
    Place(notSelected, {160, 130});
    Picture(notSelected, "white", Color{0, 0, 0, 0.15f});
    booster.notSelected = &notSelected;
    PictureAt(face, "Ticket", "medal_race_ticket", {70, 50}, {-40, 20});
    booster.domesticTexts.push_back(&Label(face, "Domestic", 40, {80, 50}, {35, 20}));
    booster.foreignTexts.push_back(&Label(face, "Foreign", 28, {120, 36}, {0, -35}));
    // The "x" between the ticket and the domestic number, which is set without one. The foreign
    // text brings its own, as in "4x", so the static one is not part of it.
    GameObject& times = Child(face, "Static");
    Place(times, {40, 40}, {-5, 20});
    Label(times, "Text", 28, {40, 40}, {}).SetText("x");
    booster.staticTexts.push_back(&times);
    GameObject& normal = Child(face, "Normal");
    Place(normal, {150, 110});
    Caption(normal, "Text", 28, {150, 110}, {}, "medalRace.noBooster", "No boost", engine::Color{0.2f, 0.15f, 0.1f, 1});
    // Matches the usual state, with the numbers visible. ShowBoosters turns this on for the first
    // booster alone, when its number is 1, so on the other two it stays off.
    normal.SetActive(false);
    booster.normalTexts.push_back(&normal);
  }
  PictureAt(root, "TicketIcon", "medal_race_ticket", {60, 44}, {-190, -75});
  // This label and the price below stay empty until Select writes them.
  view.ticketLabel = &Label(root, "Tickets", 32, {120, 44}, {-115, -75});
  GameObject& price = Child(root, "Price");
  Place(price, {200, 44}, {130, -75});
  PictureAt(price, "Coin", "icon_coin", {40, 40}, {-60, 0});
  view.priceText = &Label(price, "Text", 32, {140, 44}, {20, 0});
  return view;
}

// Passes the builders on without running one. The button's path is the constant from the header,
// because the prefab config has no field for it.
void RegisterMedalRaceScreenTemplates(const app::UIPrefabs& p) {
  Register(p.medalRaceMainPopup, BuildMainPopup);
  Register(p.medalRacePreActive, BuildPreActivation);
  Register(p.medalRaceActivationPopup, BuildActivation);
  Register(p.medalRaceStartPopup, BuildStart);
  Register(p.medalRaceInfoPopup, BuildInfo);
  Register(p.medalRaceRestartPopup, BuildRestart);
  Register(p.medalRaceHint, BuildHint);
  Register(MedalRaceButtonPath, BuildButton);
}

}  // namespace tilvane::live_events
