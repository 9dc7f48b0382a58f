/*
 * Builds the object trees for the map button, the game popup and the rules popup, and registers
 * the three builder functions by path. Each builder gets a bare root, adds the controller to it,
 * creates the children and stores pointers to them in the controller's public fields, so the
 * controllers need not search for their parts. No click handler is attached here: a button does
 * nothing until its controller binds it. Names matter in two spots, where a builder looks up a
 * child called "Card" or "Panel" that a helper has made.
 */
#include "live_events/screens/PrizeInBoxScreenTemplates.h"

#include <string>

#include "app/config/UIPrefabs.h"
#include "live_events/screens/EventTemplateParts.h"
#include "live_events/screens/PrizeInBoxButtonController.h"
#include "live_events/screens/PrizeInBoxPopupController.h"
#include "live_events/screens/PrizeInBoxViews.h"
#include "platform/anim/SkeletonAnimation.h"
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
#include "ui/kit/TitledPopupFrame.h"
#include "ui/kit/TimerController.h"

namespace tilvane::live_events {

namespace {

using namespace gui::widgets;
using engine::Color;
using engine::GameObject;

// One order for the whole popup. The leaving overlay is a child of the same root and is layered by
// its place among the siblings, not by a canvas of its own.
constexpr int SortingOrder = 500;
// The popup controller asks for at least four boxes. The row in BuildPopup is laid out for exactly
// five, so a change here needs a new start and step there.
constexpr int BoxCount = 5;
// Six slots 110 wide fill the row: their centres run from -310 to 310, so their outer edges are at
// 365 either way, inside the row's 380. A seventh would be centred at 434, outside it.
constexpr int SlotCount = 6;
// Must stay one more than the popup's GrandPrizeLevel, which counts from zero: level 29 is the
// thirtieth number.
constexpr int LadderLevels = 30;
constexpr int LadderColumns = 10;
const Color Gold{1.0f, 0.86f, 0.3f, 1.0f};
// A level not yet passed: readable, but quieter than the white of a passed one.
const Color Dim{0.78f, 0.76f, 0.88f, 1.0f};

// Sets only the data name. A caller that needs a starting skin sets it on the returned reference,
// as the row of boxes does.
anim::SkeletonAnimation& Skeleton(GameObject& object, const char* data) {
  auto& skeleton = object.AddComponent<anim::SkeletonAnimation>();
  skeleton.skeletonDataName = data;
  return skeleton;
}

// Returns the dim layer, not the card, so that showing or hiding the result takes both. A caller
// that fills the card finds it by the name "Card".
GameObject& Overlay(GameObject& parent, const char* name, engine::Vector2 size) {
  GameObject& overlay = Child(parent, name);
  overlay.AddComponent<gui::RectTransform>().StretchToParent();
  Picture(overlay, "white", Color{0, 0, 0, 0.6f}, true);
  GameObject& card = Child(overlay, "Card");
  Place(card, size);
  Picture(card, "league_panel");
  return overlay;
}

// A green button whose caption is either the free text or the price.
gui::Button& PriceButton(GameObject& parent, const char* name, engine::Vector2 at, const char* freeKey, const char* freeText,
                         engine::GameObject*& free, engine::GameObject*& notFree, gui::Text*& price) {
  // `free`, `notFree` and `price` are references to the caller's pointers: assigning them fills
  // the popup's own fields, so each call must pass a different set.
  gui::Button& button = PressButton(parent, name, "button_green", {380, 130}, at);
  gui::Text& freeLabel = EventCaption(button.gameObject(), "FreeText", 42, {350, 110}, {}, freeKey, freeText);
  free = &freeLabel.gameObject();
  GameObject& paid = Child(button.gameObject(), "NotFreeText");
  Place(paid, {350, 110});
  GameObject& coin = Child(paid, "Coin");
  Place(coin, {60, 60}, {-130, 0});
  Picture(coin, "icon_coin");
  price = &Label(paid, "Price", 40, {280, 100}, {30, 0}, Color::White());
  // The two captions share the same middle of the button, so just one may show. The free one
  // starts visible, and the price label gets no text here.
  paid.SetActive(false);
  notFree = &paid;
  return button;
}

// Siblings are layered in the order they are created: the backdrop first, then the panel with the
// whole game, and the leaving overlay last so that it covers both. Keep that order when adding
// parts.
void BuildPopup(GameObject& root) {
  root.AddComponent<gui::RectTransform>();
  root.AddComponent<gui::Canvas>().sortingOrder = SortingOrder;
  root.AddComponent<gui::CanvasScaler>();
  auto& frame = root.AddComponent<ui::PopupUIController>();
  // The group sits on the root, so fading it takes the backdrop, the panel and the leaving overlay
  // together.
  frame.CanvasGroup = &root.AddComponent<gui::CanvasGroup>();
  auto& popup = root.AddComponent<PrizeInBoxPopupController>();
  GameObject& backdrop = Child(root, "BlurBackground");
  backdrop.AddComponent<gui::RectTransform>().StretchToParent();
  Picture(backdrop, "white", Color{0, 0, 0, 0}, true);
  backdrop.AddComponent<ui::BlurBackgroundController>();

  GameObject& panel = Child(root, "Panel");
  Place(panel, {900, 1400});
  Picture(panel, "league_panel", Color::White(), true);
  // Only the game panel: the backdrop and the leaving overlay are its siblings, so hiding this
  // leaves them as they are.
  popup.popupPanel = &panel;
  EventCaption(panel, "Title", 52, {600, 80}, {0, 630}, "prizeInBox.title", "Prize in a box");
  popup.closeButton = &PressButton(panel, "CloseButton", "icon_close", {100, 100}, {390, 630});
  popup.infoButton = &PressButton(panel, "InfoButton", "league_info", {90, 90}, {-390, 630});

  // The grand prize at the top of the ladder.
  GameObject& prize = Child(panel, "SkeletonGraphic (Grand Prize)");
  Place(prize, {220, 160}, {0, 480});
  Picture(prize, "LuckyWheel/GrandChest");
  popup.grandPrize = &Skeleton(prize, "prizeInBoxGrandPrize");
  // The rays are a child of the prize, so they move, scale and hide along with it.
  GameObject& rays = Child(prize, "GrandPrizeWonRaysCenter");
  Place(rays, {320, 320});
  Picture(rays, "circle", Color{1.0f, 0.9f, 0.4f, 0.35f});
  popup.grandPrizeWonRays = &Skeleton(rays, "prizeInBoxRays");
  // The same object is kept twice, here to be switched on or off and above as the skeleton to
  // animate.
  popup.grandPrizeWonRaysCenter = &rays;
  popup.grandPrizeStaticText = &EventCaption(panel, "GrandPrizeStatic", 30, {300, 40}, {-250, 500}, "prizeInBox.grandPrize",
                                             "Grand prize").gameObject();
  GameObject& amount = Child(panel, "GrandPrizeAmount");
  Place(amount, {200, 50}, {250, 500});
  GameObject& coin = Child(amount, "Coin");
  Place(coin, {46, 46}, {-70, 0});
  Picture(coin, "icon_coin");
  popup.grandPrizeText = &Label(amount, "Text", 36, {150, 50}, {20, 0}, Gold);

  // The ladder: one number per level, lit as it is passed.
  GameObject& ladder = Child(panel, "LevelsList");
  Place(ladder, {820, 150}, {0, 330});
  popup.levelsList = &Skeleton(ladder, "prizeInBoxLevels");
  for (int level = 0; level < LadderLevels; ++level) {
    // The column is the remainder: level 0 stands at -360, level 9 at 360, and level 10 starts
    // again at -360.
    const float x = -360.0f + 80.0f * static_cast<float>(level % LadderColumns);
    // The division must stay a whole-number one, done before the cast. Levels 0 to 9 get y 45, 10
    // to 19 get 0 and 20 to 29 get -45; with a float division level 5 would sink to 22.5.
    const float y = 45.0f - 45.0f * static_cast<float>(level / LadderColumns);
    gui::Text& number = Label(ladder, ("Level (" + std::to_string(level + 1) + ")").c_str(), 28, {70, 40}, {x, y}, Dim);
    // The index counts from zero and the caption from one, so `numbers[29]` reads "30".
    number.SetText(std::to_string(level + 1));
    popup.numbers.push_back(&number);
  }

  // The character, and the texts of the jester and of a new stage.
  GameObject& host = Child(panel, "SkeletonGraphic (Character)");
  Place(host, {180, 180}, {-320, 150});
  Picture(host, "PrizeInBox/Jester");
  popup.character = &Skeleton(host, "prizeInBoxCharacter");
  popup.nextStageText = &EventCaption(panel, "NextStageText", 54, {600, 90}, {60, 170}, "prizeInBox.newStage", "New stage!", Gold)
                             .gameObject();
  // Sits in the gap between the boxes, which end at -135, and the rewards caption, which begins at
  // -275: 80 high around -195, it covers -155 to -235.
  popup.jesterText = &EventCaption(panel, "JesterText", 32, {760, 80}, {0, -195}, "prizeInBox.jester",
                                   "The jester! Pay to go on, or leave with nothing.", Gold)
                          .gameObject();
  GameObject& center = Child(panel, "JesterCenter");
  // A bare marker with no picture: only its transform is handed to the popup, as a position.
  Place(center, {1, 1}, {60, 160});
  popup.jesterCenterPos = &center.transform();

  // The row of boxes.
  for (int i = 0; i < BoxCount; ++i) {
    GameObject& box = Child(panel, ("SkeletonGraphic (Prize Box)-" + std::to_string(i + 1)).c_str());
    // Centres run from -320 to 320 with the third box at 0. A step of 160 for boxes 150 wide
    // leaves a gap of 10.
    Place(box, {150, 150}, {-320.0f + 160.0f * static_cast<float>(i), -60});
    gui::Image& picture = Picture(box, "PrizeInBox/Box");
    auto& view = box.AddComponent<PrizeInBoxRewardBoxController>();
    view.image = &picture;
    // Same sprite as the picture starts with, so ShowJester(false) restores the first look. Change
    // the two together.
    view.closedSprite = "PrizeInBox/Box";
    view.jesterSprite = "PrizeInBox/Jester";
    view.skeleton = &Skeleton(box, "prizeInBoxBox");
    view.skeleton->initialSkinName = "Level 1";
    // Equals the box's place in `popup.boxes`, because the boxes are pushed in this same order.
    // Creating or pushing them in another order would break the match.
    view.index = i;
    GameObject& reward = Child(box, "RewardContainer");
    Place(reward, {110, 110}, {0, 10});
    view.rewardContainer = &reward.transform();
    // The press area is a child of its own, so ShowButton can switch it off while the box and its
    // reward stay visible. It comes after the reward container and so lies above it.
    GameObject& press = Child(box, "Button");
    press.AddComponent<gui::RectTransform>().StretchToParent();
    Picture(press, "white", Color{0, 0, 0, 0}, true);
    view._boxButton = &press.AddComponent<gui::Button>();
    popup.boxes.push_back(&view);
  }

  // The collected row, greyed under the mask while a jester stands.
  popup.yourRewardsText = &EventCaption(panel, "YourRewards", 32, {500, 50}, {0, -300}, "prizeInBox.yourRewards", "Your rewards")
                               .gameObject();
  GameObject& row = Child(panel, "CollectedPrizes");
  Place(row, {760, 130}, {0, -380});
  Picture(row, "panel_light", Color{1, 1, 1, 0.3f});
  popup.collectedPrizesBone = &row.transform();
  for (int i = 0; i < SlotCount; ++i) {
    GameObject& slot = Child(row, ("Slot" + std::to_string(i + 1)).c_str());
    // Slot 0 is centred at -310 and slot 5 at 310; the step of 124 leaves 14 between neighbours.
    Place(slot, {110, 110}, {-310.0f + 124.0f * static_cast<float>(i), 0});
    auto& view = slot.AddComponent<PrizeInBoxRewardContainerController>();
    GameObject& icon = Child(slot, "Icon");
    Place(icon, {80, 80}, {0, 10});
    view.icon = &Picture(icon, "icon_coin");
    view.countText = &Label(slot, "Count", 28, {110, 36}, {0, -40}, Color::White());
    GameObject& cross = Child(slot, "Cross");
    Place(cross, {70, 70});
    view.cross = &Picture(cross, "icon_close");
    cross.SetActive(false);
    // An empty slot stays hidden until Take activates it. The coin icon set above is just a
    // placeholder picture.
    slot.SetActive(false);
    popup.rewardContainer.push_back(&view);
  }
  GameObject& mask = Child(row, "BlackMask");
  mask.AddComponent<gui::RectTransform>().StretchToParent();
  Picture(mask, "white", Color{0, 0, 0, 0.55f});
  popup.blackMask = &mask;
  // The crosses sit above the mask.
  for (PrizeInBoxRewardContainerController* slot : popup.rewardContainer) slot->cross->transform().SetAsLastSibling();

  // The free round's note or the wait for it, and the buttons.
  popup.infoObjects.push_back(&EventCaption(panel, "FreeRound", 34, {700, 60}, {0, -480}, "prizeInBox.freeRound",
                                            "Your free round is ready!", Gold)
                                   .gameObject());
  // The timer takes the very place of the free round's note, so only one of them should show at a
  // time; that is why the popup keeps them in two lists.
  ui::TimerController& timer = EventTimer(panel, {300, 64}, {0, -480}, 30);
  popup.nextFreeTime = &timer;
  popup.timerObjects.push_back(&timer.gameObject());
  // Kept as an entry, not a finished caption, because `{0}` has to be filled with a price that is
  // not known while building.
  popup.playTextString = EventTextEntry("prizeInBox.play", "Play {0}");
  // Centred and 380 wide, it covers -190 to 190 and overlaps both the continue button (-390 to
  // -10) and the claim button (10 to 390). It must not be shown together with either.
  popup.playButton = &PriceButton(panel, "PlayButton", {0, -590}, "prizeInBox.playFree", "Play free", popup.playFreeText,
                                  popup.playNotFreeText, popup.playText);
  popup.continueString = EventTextEntry("prizeInBox.continue", "Go on {0}");
  popup.continueButton = &PriceButton(panel, "Continue", {-200, -590}, "prizeInBox.continueFree", "Go on free",
                                      popup.continueFreeText, popup.continueNotFreeText, popup.continueText);
  popup.claimButton = &EventGreenButton(panel, "ClaimButton", {380, 130}, {200, -590}, "prizeInBox.claim", "Collect");

  // Leaving mid-round asks first.
  GameObject& leave = Overlay(root, "LeavingPopup", {760, 560});
  auto& leaving = leave.AddComponent<PrizeInBoxLeavePopupController>();
  // The name has to match the one Overlay gives its card.
  GameObject& leaveCard = leave.transform().Find("Card")->gameObject();
  EventCaption(leaveCard, "Title", 46, {680, 70}, {0, 200}, "prizeInBox.leaveTitle", "Leave the game?");
  leaving.descriptionText = &EventCaption(leaveCard, "Description", 32, {680, 140}, {0, 60}, "prizeInBox.leaveDescription",
                                          "You take what you collected, unless the jester stands.");
  leaving.stayButton = &EventGreenButton(leaveCard, "StayButton", {300, 120}, {-170, -170}, "prizeInBox.stay", "Stay");
  leaving.leaveButton = &PressButton(leaveCard, "LeaveButton", "button_orange", {300, 120}, {170, -170});
  EventCaption(leaving.leaveButton->gameObject(), "Label", 40, {280, 100}, {}, "prizeInBox.leave", "Leave");
  // The corner cross counts as staying: the leaving controller binds it to the same action as the
  // stay button.
  leaving.closeButton = &PressButton(leaveCard, "CloseButton", "icon_close", {90, 90}, {330, 230});
  popup.leavingPopup = &leaving;
}

// The rules, a popup of their own over the game.
void BuildInfo(GameObject& root) {
  // Has to run first, since the "Panel" looked up below comes from this frame.
  ui::BuildTitledPopupFrame(root, "popup.prizeInBoxInfo", "Prize in a box");
  root.AddComponent<PrizeInBoxInfo>();
  GameObject& panel = root.transform().Find("Panel")->gameObject();
  EventCaption(panel, "Rule1", 28, {540, 76}, {0, 50}, "prizeInBox.rule1", "Open one box per level and keep its prize.",
               Ink);
  EventCaption(panel, "Rule2", 28, {540, 110}, {0, -45}, "prizeInBox.rule2",
               "Beware the jester: he takes everything unless you pay to go on.", Ink);
  EventCaption(panel, "Rule3", 28, {540, 76}, {0, -140}, "prizeInBox.rule3",
               "Reach the top of the ladder for the grand prize!", Ink);
}

void BuildButton(GameObject& root) {
  root.AddComponent<gui::RectTransform>().sizeDelta = {150, 150};
  auto& button = root.AddComponent<PrizeInBoxButtonController>();
  Picture(root, "circle", Color{0.85f, 0.45f, 0.1f, 1.0f}, true);
  // The button is on the root itself, so the whole 150 by 150 circle is the press area, not just
  // the icon.
  button.button = &root.AddComponent<gui::Button>();
  GameObject& icon = Child(root, "Icon");
  Place(icon, {100, 100}, {0, 10});
  Picture(icon, "PrizeInBox/Box");
  EventCaption(root, "Label", 24, {150, 36}, {0, 56}, "prizeInBox.button", "Boxes");
  button.timerController = &EventTimer(root, {150, 40}, {0, -70}, 24);
}

}  // namespace

// Only hands over the builder functions; no object is created here. A second call changes nothing,
// because each path is checked first. A popup whose path is empty in `prefabs` is skipped, while
// the map button has a fixed path and needs no such check.
void RegisterPrizeInBoxScreenTemplates(const app::UIPrefabs& prefabs) {
  if (!engine::Resources::HasTemplate(PrizeInBoxButtonPath)) engine::Resources::RegisterTemplate(PrizeInBoxButtonPath, BuildButton);
  if (!prefabs.prizeInBoxPopup.empty() && !engine::Resources::HasTemplate(prefabs.prizeInBoxPopup))
    engine::Resources::RegisterTemplate(prefabs.prizeInBoxPopup, BuildPopup);
  if (!prefabs.prizeInBoxInfo.empty() && !engine::Resources::HasTemplate(prefabs.prizeInBoxInfo))
    engine::Resources::RegisterTemplate(prefabs.prizeInBoxInfo, BuildInfo);
}

}  // namespace tilvane::live_events
