/*
 * Builds the races' screens as trees of objects, adding each screen's controller to the root and
 * storing in its public fields the children it will drive. A Look carries one race's art and
 * texts, so the popup builders serve both races and take only the controller type besides.
 * RegisterRaceScreenTemplates hands the builders to the resource registry, while
 * BuildRaceMiniPopup builds at once under the caller's parent. Clicks, tweens and mode changes are
 * left to the controllers, and a field that a builder doesn't fill keeps its default.
 */
#include "live_events/screens/RaceScreenTemplates.h"

#include <string>

#include "app/config/UIPrefabs.h"
#include "live_events/screens/EventTemplateParts.h"
#include "live_events/screens/LiveEventText.h"
#include "live_events/screens/RaceButtonController.h"
#include "live_events/screens/RaceMiniPopupController.h"
#include "live_events/screens/RacePopups.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/gui/Button.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/CanvasScaler.h"
#include "platform/gui/HorizontalLayoutGroup.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Slider.h"
#include "platform/gui/Text.h"
#include "platform/gui/WidgetBuilder.h"
#include "ui/kit/BlurBackgroundController.h"
#include "ui/kit/LocalizedLabel.h"
#include "ui/kit/PopupUIController.h"
#include "ui/kit/TimerController.h"

namespace tilvane::live_events {

namespace {

using namespace gui::widgets;
using engine::Color;
using engine::GameObject;

// Rivals on the track; the mini popup adds one place for the player. The layout is fitted to four:
// a fifth lane would stand at 300 - 140 * 4 = -260, over the player's lane at -300, and the
// activation texts speak of four rivals as well.
constexpr int Bots = 4;
// One constant both adds the clip and selects it in BuildMain, so the two names can't drift apart.
constexpr const char* FloatingClip = "floating";

app::LocalizationEntry Entry(const char* key, const char* fallback) { return EventTextEntry(key, fallback); }
gui::Text& Caption(GameObject& parent, const char* name, int size, engine::Vector2 box, engine::Vector2 at, const char* key,
                   const char* text) {
  return EventCaption(parent, name, size, box, at, key, text);
}
// The result is the framed panel, not the root: a popup's contents hang on the panel, while its
// controllers sit on the root.
GameObject& Popup(GameObject& root, ui::PopupUIController& ui, engine::Vector2 size, const char* panelSprite) {
  return EventPopupFrame(root, ui, size, panelSprite);
}
// Gives the large popups one timer size. The map button and the mini popup call EventTimer
// directly, as theirs are smaller (150 by 40 and 220 by 50).
ui::TimerController& Timer(GameObject& parent, engine::Vector2 at) { return EventTimer(parent, {300, 64}, at, 30); }
gui::Button& Green(GameObject& parent, const char* name, engine::Vector2 size, engine::Vector2 at, const char* key,
                   const char* caption) {
  return EventGreenButton(parent, name, size, at, key, caption);
}

// What differs between the races. Besides choosing texts, the space flag changes the structure: it
// adds the knocked-out state and the bob, and moves the win place out of the lane.
struct Look {
  const char* panel;
  const char* car;
  const char* titleKey;
  const char* title;
  bool space;
};

constexpr Look Knight{"league_panel", "race_knight", "knightRace.title", "Knight race", false};
constexpr Look Space{"league_panel", "race_ship", "spaceRace.title", "Space race", true};

// One lane: the racer's avatar, name and score, the bar whose fill carries the car, the finish and a place
// for the chest at its end. Returns the lane.
GameObject& Lane(GameObject& track, const char* name, float y, const Look& look, RacerVisualData& car, gui::CanvasGroup** carGroup,
                 engine::Transform*& chestParent) {
  GameObject& lane = Child(track, name);
  Place(lane, {820, 120}, {0, y});
  // The panel image sits on the lane object itself, because BuildMain fetches it from there to
  // tint the player's lane.
  Picture(lane, "panel", Color{0, 0, 0, 0.25f});
  GameObject& avatar = Child(lane, "Avatar");
  Place(avatar, {80, 80}, {-360, 8});
  car.avatarController = &Picture(avatar, "Avatar/0");
  car.avatarDisplayName = &Label(lane, "Name", 22, {200, 30}, {-150, 46}, Color::White());
  car.scoreText = &Label(lane, "Score", 24, {80, 30}, {-360, -44}, Color::White());
  GameObject& bar = Child(lane, "Track");
  Place(bar, {520, 18}, {-30, -12});
  Picture(bar, "league_timer");
  GameObject& fill = Child(bar, "Fill");
  auto& fillRect = Place(fill, {});
  fillRect.StretchToParent();
  Picture(fill, "league_tab");
  auto& slider = bar.AddComponent<gui::Slider>();
  // The slider resizes this rect with its value, and the car hangs on it. The bar only displays
  // progress, so interaction is off and a touch can't drag a racer.
  slider.fillRect = &fillRect;
  slider.interactable = false;
  car.slider = &slider;
  GameObject& racer = Child(fill, "Car");
  auto& racerRect = Place(racer, {60, 60}, {0, 10});
  // Anchored to the middle of the fill's right edge, the car moves as the fill widens. With the
  // fill at 260 of the bar's 520 units the car stands halfway; anchored to the centre it would
  // stand only a quarter of the way along.
  racerRect.anchorMin = racerRect.anchorMax = {1, 0.5f};
  // Only the player's car is given a group to fade; the bots' lanes pass null and get none.
  if (carGroup) *carGroup = &racer.AddComponent<gui::CanvasGroup>();
  // The craft's art goes on two children rather than on the car, so that switching them swaps the
  // whole look. A knight's car carries its picture directly and leaves both state pointers null,
  // so code shared by the races must expect that.
  if (look.space) {
    GameObject& on = Child(racer, "Activated");
    Place(on, {60, 60});
    Picture(on, look.car);
    GameObject& off = Child(racer, "KnockedOut");
    Place(off, {60, 60});
    Picture(off, look.car, Color{0.35f, 0.35f, 0.4f, 0.8f});
    GameObject& cross = Child(off, "Cross");
    Place(cross, {56, 56});
    Picture(cross, "icon_close");
    off.SetActive(false);
    car.activatedState = &on;
    car.deActivatedState = &off;
  } else {
    Picture(racer, look.car);
  }
  GameObject& finish = Child(lane, "Finish");
  // Just past the end of the bar, which is centred at -30 and reaches 230 with half its width of
  // 520.
  Place(finish, {24, 80}, {240, 0});
  Picture(finish, "race_finish");
  GameObject& chest = Child(lane, "Chest");
  Place(chest, {90, 90}, {330, 0});
  chestParent = &chest.transform();
  return lane;
}

template <class TPopup>
void BuildMain(GameObject& root, const Look& look) {
  auto& ui = root.AddComponent<ui::PopupUIController>();
  auto& popup = root.AddComponent<TPopup>();
  GameObject& panel = Popup(root, ui, {900, 1400}, look.panel);
  popup.popupContainerTransform = &panel.transform();
  Caption(panel, "Title", 52, {640, 80}, {0, 620}, look.titleKey, look.title);
  popup.timerController = &Timer(panel, {0, 540});
  popup.descriptionText = &Label(panel, "Description", 30, {760, 100}, {0, 450}, Color::White());
  popup.descriptionLocalizedString = Entry(look.space ? "spaceRace.description" : "knightRace.description",
                                           look.space ? "Win {0} levels first to land on the planet!" : "Win {0} levels first to reach the castle!");
  popup.youLocalizedString = Entry("race.you", "You");
  popup.infoButton = &PressButton(panel, "InfoButton", "league_info", {90, 90}, {-380, 620});
  GameObject& track = Child(panel, "Track");
  Place(track, {820, 740}, {0, 0});
  // Both lists get their full size first, because Lane writes through references to elements that
  // must already exist. The same index in the two lists means the same bot.
  popup.bots.resize(Bots);
  popup.botsChestParents.resize(Bots);
  for (int i = 0; i < Bots; ++i) {
    const std::string name = "Bot" + std::to_string(i + 1);
    // The lanes stand at 300, 160, 20 and -120. Being 120 high they leave gaps of 20, with a wider
    // one of 60 before the player's lane.
    Lane(track, name.c_str(), 300.0f - 140.0f * i, look, popup.bots[static_cast<std::size_t>(i)], nullptr,
         popup.botsChestParents[static_cast<std::size_t>(i)]);
  }
  GameObject& own = Lane(track, "User", -300, look, popup.user, &popup.userCarCanvasGroup, popup.userChestParent);
  // Relies on Lane having put an image on the lane object; the green tint sets the player apart
  // from the rivals.
  own.GetComponent<gui::Image>()->color = Color{0.3f, 0.8f, 0.4f, 0.35f};
  GameObject& win = Child(own, "WinPlace");
  // A child of the player's lane, so its position counts from there. The knight's place is the
  // finish itself at 240; the craft's is 520 up, which is 220 in the track's coordinates (-300 +
  // 520), among the upper lanes.
  Place(win, {1, 1}, {look.space ? 0.0f : 240.0f, look.space ? 520.0f : 0.0f});
  popup.userWinPlace = &win.transform();
  if (look.space) {
    // The craft's bob: a looping clip on the craft itself.
    engine::Transform* craft = own.transform().Find("Track/Fill/Car");
    // The path must match the child names given in Lane. After a rename there the lookup would
    // find nothing, and the popup would be built with floatingAnimation still null.
    if (craft != nullptr) {
      auto& floating = craft->gameObject().AddComponent<anim::ClipPlayer>();
      floating.AddClip(FloatingClip, 1.6f, true);
      floating.clip = FloatingClip;
      popup.floatingAnimation = &floating;
    }
  }
  popup.playButton = &Green(panel, "PlayButton", {400, 130}, {0, -560}, "race.play", "Play");
  // Takes the very spot of the play button, so only one of the two may be active at a time; play
  // is the one that starts visible.
  popup.startNewGameButton = &Green(panel, "StartNewGameButton", {400, 130}, {0, -560}, "race.startNew", "New race");
  popup.startNewGameButton->gameObject().SetActive(false);
}

template <class TPopup>
void BuildActivation(GameObject& root, const Look& look) {
  auto& ui = root.AddComponent<ui::PopupUIController>();
  auto& popup = root.AddComponent<TPopup>();
  GameObject& panel = Popup(root, ui, {800, 900}, look.panel);
  Caption(panel, "Title", 52, {640, 80}, {0, 370}, look.titleKey, look.title);
  popup.timerController = &Timer(panel, {0, 290});
  GameObject& icon = Child(panel, "Icon");
  Place(icon, {240, 240}, {0, 90});
  Picture(icon, look.car);
  popup.descriptionText = &Label(panel, "Description", 32, {700, 160}, {0, -130}, Color::White());
  popup.descriptionLocalizedString = Entry(look.space ? "spaceRace.activation" : "knightRace.activation",
                                           look.space ? "Race four pilots: the first three to win {0} levels win a chest!"
                                                      : "Race four knights: the first three to win {0} levels win a chest!");
  popup.button = &Green(panel, "StartButton", {420, 130}, {0, -320}, "race.start", "Start");
}

template <class TPopup>
void BuildInfo(GameObject& root, const Look& look) {
  auto& ui = root.AddComponent<ui::PopupUIController>();
  // No reference is kept, since the info controllers have no fields to fill; the rules are plain
  // captions with their own keys.
  root.AddComponent<TPopup>();
  GameObject& panel = Popup(root, ui, {800, 860}, look.panel);
  Caption(panel, "Title", 50, {640, 80}, {0, 350}, look.titleKey, look.title);
  Caption(panel, "Rule1", 32, {700, 120}, {0, 180}, "race.rule1", "Win levels on the map to move ahead.");
  Caption(panel, "Rule2", 32, {700, 120}, {0, 30}, "race.rule2", "Lose a level and your rivals may pass you.");
  Caption(panel, "Rule3", 32, {700, 120}, {0, -120}, "race.rule3", "The first three at the finish each win a chest.");
}

template <class TChest>
void BuildChest(GameObject& root) {
  root.AddComponent<gui::RectTransform>().sizeDelta = {90, 90};
  auto& chest = root.AddComponent<TChest>();
  // Each entry pairs a rank with its picture. The button below starts with the picture of rank 1,
  // and other ranks need theirs set through chestImage.
  chest.chestSprites = {{1, "LuckyWheel/GrandChest"}, {2, "league_prize"}, {3, "sprites/Rank4"}};
  chest.openBubbleButton = &PressButton(root, "OpenBubbleButton", "LuckyWheel/GrandChest", {90, 80}, {});
  // The chest's picture is the button's own image, so changing the sprite changes what the player
  // taps. The template keyword is required because the type of chest depends on TChest.
  chest.chestImage = chest.openBubbleButton->gameObject().template GetComponent<gui::Image>();
  GameObject& bubble = Child(root, "Bubble");
  Place(bubble, {320, 130}, {-160, 100});
  Picture(bubble, "popup_bg");
  GameObject& items = Child(bubble, "Rewards");
  Place(items, {300, 110});
  items.AddComponent<gui::HorizontalLayoutGroup>().spacing = 6.0f;
  chest.rewardsContainer = &items.transform();
  chest.bubbleObject = &bubble;
  chest.closeBubbleButton = &PressButton(root, "CloseBubbleButton", "icon_close", {50, 50}, {0, 170});
  GameObject& claim = Child(root, "Claim");
  Place(claim, {160, 70}, {0, -70});
  // The container, not just the button, is what gets shown or hidden. This builder deactivates
  // nothing, so the bubble, the close button and the claim area leave it active.
  chest.rewardButtonContainer = &claim;
  chest.claimRewardButton = &PressButton(claim, "ClaimButton", "button_green", {160, 70}, {});
  Caption(chest.claimRewardButton->gameObject(), "Label", 30, {150, 60}, {}, "race.claim", "Claim");
}

template <class TButton>
void BuildButton(GameObject& root, const Look& look) {
  root.AddComponent<gui::RectTransform>().sizeDelta = {150, 150};
  auto& button = root.AddComponent<TButton>();
  Picture(root, "circle", Color{0.24f, 0.3f, 0.55f, 1.0f}, true);
  button.button = &root.AddComponent<gui::Button>();
  GameObject& icon = Child(root, "Icon");
  Place(icon, {110, 110}, {0, 10});
  Picture(icon, look.car);
  GameObject& rank = Child(root, "Rank");
  Place(rank, {56, 56}, {52, 52});
  Picture(rank, "badge_red");
  button.rankText = &Label(rank, "Text", 30, {56, 56}, {}, Color::White());
  GameObject& claim = Child(root, "Claim");
  Place(claim, {130, 44}, {0, -62});
  Picture(claim, "button_green");
  Caption(claim, "Text", 26, {120, 40}, {}, "race.claim", "Claim");
  // Starts hidden because it overlaps the timer: it covers -84 to -40 in height, the timer -90 to
  // -50.
  claim.SetActive(false);
  button.claimObject = &claim;
  auto& controller = EventTimer(root, {150, 40}, {0, -70}, 24);
  button.timerController = &controller;
  GameObject& hint = Child(root, "ScoreHint");
  Place(hint, {90, 50}, {-100, 30});
  Picture(hint, "pill", Color{0.3f, 0.75f, 0.3f, 1.0f});
  Label(hint, "Text", 30, {90, 50}, {}, Color::White()).SetText("+1");
  // The group lets the whole hint, pill and text together, be faded as one.
  button.scoreHintCanvasGroup = &hint.AddComponent<gui::CanvasGroup>();
  hint.SetActive(false);
}

// An empty path is skipped, and the first builder under a path stays, so running the registration
// a second time changes nothing.
void Register(const std::string& path, engine::Resources::Builder builder) {
  if (!path.empty() && !engine::Resources::HasTemplate(path)) engine::Resources::RegisterTemplate(path, std::move(builder));
}

}  // namespace

GameObject& BuildRaceMiniPopup(GameObject& parent, RaceKind race, engine::Vector2 at) {
  const bool space = race == RaceKind::Space;
  GameObject& root = Child(parent, space ? "SpaceRaceMiniPopup" : "KnightRaceMiniPopup");
  Place(root, {420, 300}, at);
  Picture(root, "panel_light");
  // The two controllers are different types, so one branch is cast to their common base to give
  // the expression a type. Only the chosen branch runs, so the root gets a single controller.
  RaceMiniPopupController& view = space ? static_cast<RaceMiniPopupController&>(root.AddComponent<SpaceRaceMiniPopupController>())
                                        : root.AddComponent<KnightRaceMiniPopupController>();
  const Color ink{0.2f, 0.15f, 0.1f, 1.0f};
  gui::Text& title = Label(root, "Title", 34, {400, 50}, {0, 120}, ink);
  title.SetText(space ? "Space race" : "Knight race");
  // The text set before is the English fallback; the label ties the same widget to its key in the
  // table.
  ui::LocalizedLabel::Attach(title, space ? "spaceRace.title" : "knightRace.title", LiveEventsTable);
  // The standings: five places by rank, the first on the left.
  GameObject& places = Child(root, "Standings");
  Place(places, {400, 110}, {0, 45});
  for (int rank = 1; rank <= Bots + 1; ++rank) {
    KnightRaceMiniPopupPersonData person;
    person.ranking = rank;
    const std::string name = "Place" + std::to_string(rank);
    GameObject& place = Child(places, name.c_str());
    // Ranks count from 1, so the five places stand at -160, -80, 0, 80 and 160. With a width of 74
    // the last one ends at 197, inside the row's half width of 200.
    Place(place, {74, 104}, {-160.0f + 80.0f * (rank - 1), 0});
    person.backGroundImage = &Picture(place, "league_row");
    GameObject& avatar = Child(place, "Avatar");
    Place(avatar, {56, 56}, {0, 16});
    person.avatarController = &Picture(avatar, "Avatar/0");
    person.scoreText = &Label(place, "Score", 24, {70, 30}, {0, -34}, Color::White());
    GameObject& cross = Child(place, "Cross");
    Place(cross, {50, 50}, {0, 16});
    Picture(cross, "icon_close");
    cross.SetActive(false);
    person.crossImage = &cross;
    // Added in rank order, so index 0 holds rank 1. The record is mostly pointers, and the copy in
    // the list refers to the same widgets.
    view.personContainers.push_back(person);
  }
  // The two arrays run in parallel: index 0 is gold and goes to the first rank's list, index 2 is
  // bronze and goes to the third's.
  const char* medals[] = {"medal_gold", "medal_silver", "medal_bronze"};
  std::vector<GameObject*>* lists[] = {&view.firstRankObjects, &view.secondRankObjects, &view.thirdRankObjects};
  for (int i = 0; i < 3; ++i) {
    GameObject& medal = Child(root, medals[i]);
    // All three medals share this corner and start hidden, so the view should show just the one
    // for the player's rank.
    Place(medal, {56, 56}, {170, 120});
    Picture(medal, medals[i]);
    medal.SetActive(false);
    lists[i]->push_back(&medal);
  }
  // The modes lie on the same area and start hidden, so one at a time is meant to be active. The
  // explicit reference return matters: a deduced type would drop the reference and return a copy
  // of the object.
  auto mode = [&root](const char* name) -> GameObject& {
    GameObject& object = Child(root, name);
    Place(object, {400, 110}, {0, -85});
    object.SetActive(false);
    return object;
  };
  GameObject& inContest = mode("InContestMode");
  auto& timer = EventTimer(inContest, {220, 50}, {0, 0}, 26);
  view.timerControllers.push_back(&timer);
  view.inContestMode = &inContest;
  GameObject& pre = mode("PreActiveMode");
  view.startContestButton = &Green(pre, "StartButton", {240, 84}, {}, "race.start", "Start");
  view.preActiveMode = &pre;
  GameObject& reward = mode("RewardMode");
  view.claimRewardButton = &Green(reward, "ClaimButton", {240, 84}, {}, "race.claim", "Claim");
  view.rewardMode = &reward;
  GameObject& offline = mode("NoConnectionMode");
  gui::Text& note = Label(offline, "Text", 26, {380, 80}, {}, ink);
  note.SetText("No connection. Try again later.");
  ui::LocalizedLabel::Attach(note, "race.noConnection", LiveEventsTable);
  view.noConnectionMode = &offline;
  root.SetActive(false);
  return root;
}

// A builder gets only the root, so those that need a Look are wrapped in lambdas; Knight and Space
// are namespace constants and need no capture. BuildChest takes nothing but the root and is passed
// as it is.
void RegisterRaceScreenTemplates(const app::UIPrefabs& p) {
  Register(p.knightRaceMainPopup, [](GameObject& root) { BuildMain<KnightRaceMainPopupController>(root, Knight); });
  Register(p.spaceRaceMainPopup, [](GameObject& root) { BuildMain<SpaceRacePopupController>(root, Space); });
  Register(p.knightRaceActivationPopup, [](GameObject& root) { BuildActivation<KnightRaceActivationPopupController>(root, Knight); });
  Register(p.spaceRaceActivationPopup, [](GameObject& root) { BuildActivation<SpaceRaceActivationPopupController>(root, Space); });
  Register(p.knightRaceInfoPopup, [](GameObject& root) { BuildInfo<KnightRaceInfoPopupController>(root, Knight); });
  Register(p.spaceRaceInfoPopup, [](GameObject& root) { BuildInfo<SpaceRaceInfoPopupController>(root, Space); });
  Register(p.knightRaceChest, BuildChest<KnightRaceChestController>);
  Register(p.spaceRaceChest, BuildChest<SpaceRaceChestController>);
  Register(KnightRaceButtonPath, [](GameObject& root) { BuildButton<KnightRaceButtonController>(root, Knight); });
  Register(SpaceRaceButtonPath, [](GameObject& root) { BuildButton<SpaceRaceButtonController>(root, Space); });
}

}  // namespace tilvane::live_events
