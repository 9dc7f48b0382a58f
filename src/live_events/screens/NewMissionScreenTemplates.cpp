/*
 * Builds the new mission's widget trees in code and registers each builder under a path, from
 * which the screen can be made later. A builder adds the screen's controller to the root, creates
 * the child objects and stores pointers to them in the controller's public fields. Rewards, scores
 * and step states are left to the controllers, which fill them in once they run. Both popups share
 * one frame, and the activation popup and the card share one kind of chest bubble. Bubbles and
 * step points are left visible here and rely on their controller to hide them.
 */
#include "live_events/screens/NewMissionScreenTemplates.h"

#include <string>

#include "app/config/UIPrefabs.h"
#include "live_events/screens/EventTemplateParts.h"
#include "live_events/screens/NewMissionProgressBarController.h"
#include "live_events/screens/NewMissionScreens.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/gui/Button.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/ContentSizeFitter.h"
#include "platform/gui/HorizontalLayoutGroup.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectMask2D.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/ScrollRect.h"
#include "platform/gui/Slider.h"
#include "platform/gui/Text.h"
#include "platform/gui/WidgetBuilder.h"
#include "ui/kit/PopupUIController.h"
#include "ui/kit/TimerController.h"

namespace tilvane::live_events {

namespace {

using namespace gui::widgets;
using engine::Color;
using engine::GameObject;

// Together these are the distance from one card's middle to the next, 240 + 20 = 260. The ladder's
// lines take their length from that sum, so cards and lines change together.
constexpr float CardWidth = 240.0f;
constexpr float CardSpacing = 20.0f;
// Above the map's HUD, under the popups.
constexpr int ProgressBarSortingOrder = 120;

GameObject& Spot(GameObject& parent, const char* name, engine::Vector2 size, engine::Vector2 at) {
  GameObject& object = Child(parent, name);
  Place(object, size, at);
  return object;
}

// The title, the time left and the play button every new mission popup has.
GameObject& Frame(GameObject& root, NewMissionPopupController& popup, engine::Vector2 size) {
  // The popup's UI controller has to exist first, because the panel is built with it.
  auto& ui = root.AddComponent<ui::PopupUIController>();
  GameObject& panel = EventPopupFrame(root, ui, size);
  // Positions are counted from the panel's middle, so they follow `size`. A panel of 860 by 1100
  // gets a title 620 wide at y = 480, the timer at y = 400 and the play button at y = -450.
  popup.titleText = &Label(panel, "Title", 50, {size.x - 240, 80}, {0, size.y / 2 - 70}, Color::White());
  popup.timerController = &EventTimer(panel, {300, 60}, {0, size.y / 2 - 150}, 30);
  popup.playButton = &EventGreenButton(panel, "PlayButton", {340, 110}, {0, -size.y / 2 + 100}, "newMission.play", "Play");
  return panel;
}

// A bubble over `at` holding a row of the chest's items.
NewMissionChestBubbleController& ChestBubble(GameObject& parent, engine::Vector2 at, GameObject*& bubbleObject) {
  // The caller needs two things: the controller, which fills the row, and the bubble's object,
  // which the owner shows and hides. `bubbleObject` refers to the owner's own pointer field, so
  // one call sets both.
  GameObject& bubble = Spot(parent, "ChestBubble", {460, 150}, at);
  Picture(bubble, "panel", Color{1, 1, 1, 0.95f});
  auto& controller = bubble.AddComponent<NewMissionChestBubbleController>();
  GameObject& items = Spot(bubble, "Rewards", {440, 130}, {});
  auto& row = items.AddComponent<gui::HorizontalLayoutGroup>();
  row.spacing = 8.0f;
  row.childAlignment = gui::TextAnchor::MiddleCenter;
  controller.chestBubbleRewardsContainer = &items;
  bubbleObject = &bubble;
  return controller;
}

void BuildActivationPopup(GameObject& root) {
  auto& popup = root.AddComponent<NewMissionActivationPopupController>();
  GameObject& panel = Frame(root, popup, {860, 1100});
  EventCaption(panel, "Description", 34, {720, 170}, {0, 250}, "newMission.description",
               "Win levels and collect the mission's target to open the chest!");
  GameObject& chest = Spot(panel, "Chest", {320, 320}, {0, -60});
  Picture(chest, "sprites/TeamChest2", Color::White(), true);
  popup.chestImage = &chest;
  popup.chestButton = &chest.AddComponent<gui::Button>();
  popup.newMissionChestBubbleController = &ChestBubble(panel, {0, 190}, popup.chestBubble);
}

void BuildRewardCard(GameObject& root) {
  root.AddComponent<gui::RectTransform>().sizeDelta = {CardWidth, 560};
  auto& card = root.AddComponent<NewMissionRewardCardController>();
  // The line along the ladder and the step's point on it.
  GameObject& lines = Spot(root, "Lines", {CardWidth + CardSpacing, 16}, {0, 200});
  // Three lines share this place, and the card's position in the ladder decides which is shown.
  // The full line is 260 wide against a card of 240, so it reaches 10 past each side, half of the
  // gap, and meets the neighbour's line there.
  card.fullLine = &Spot(lines, "FullLine", {CardWidth + CardSpacing, 16}, {});
  Picture(*card.fullLine, "pill", Color{0.95f, 0.85f, 0.5f, 1.0f});
  // A half line is 130 wide with its middle at x = 65, so it runs from the step point at x = 0 to
  // the end of the full line at x = 130. The left half mirrors it.
  card.rightLine = &Spot(lines, "RightLine", {(CardWidth + CardSpacing) / 2, 16}, {(CardWidth + CardSpacing) / 4, 0});
  Picture(*card.rightLine, "pill", Color{0.95f, 0.85f, 0.5f, 1.0f});
  card.leftLine = &Spot(lines, "LeftLine", {(CardWidth + CardSpacing) / 2, 16}, {-(CardWidth + CardSpacing) / 4, 0});
  Picture(*card.leftLine, "pill", Color{0.95f, 0.85f, 0.5f, 1.0f});
  const std::pair<const char*, Color> points[] = {{"DoneStepPoint", Color{0.3f, 0.75f, 0.3f, 1.0f}},
                                                  {"CurrentStepPoint", Color::FromHex("#C7680A")},
                                                  {"NextStepPoint", Color{0.45f, 0.45f, 0.5f, 1.0f}}};
  // Filled in the order of `points`: done, current, next. The assignments after the loop use fixed
  // indices, so reordering the table alone would swap the marks.
  GameObject* made[3] = {};
  for (int i = 0; i < 3; ++i) {
    GameObject& point = Spot(root, points[i].first, {80, 80}, {0, 200});
    Picture(point, "circle", points[i].second);
    card.stepPointTexts.push_back(&Label(point, "Step", 36, {80, 80}, {}, Color::White()));
    made[i] = &point;
  }
  card.doneStepPoint = made[0];
  card.currentStepPoint = made[1];
  card.nextStepPoint = made[2];
  // The card with its reward, and the marks of a done or locked step.
  card.mainCard = &Spot(root, "MainCard", {CardWidth, 300}, {0, -20});
  Picture(*card.mainCard, "panel", Color{0.35f, 0.25f, 0.6f, 1.0f});
  card.mainCardButton = &card.mainCard->AddComponent<gui::Button>();
  card.rewardItemContainer = &Spot(*card.mainCard, "Reward", {180, 180}, {0, 10});
  card.doneStateObject = &Spot(*card.mainCard, "Done", {80, 80}, {70, -100});
  Picture(*card.doneStateObject, "league_check");
  // The shade has the card's own 240 by 300 and the lock is its child, so switching this one
  // object shows or hides both.
  card.lockedStateObject = &Spot(*card.mainCard, "Locked", {240, 300}, {});
  Picture(*card.lockedStateObject, "white", Color{0, 0, 0, 0.35f});
  card.lockObject = &Spot(*card.lockedStateObject, "Lock", {70, 70}, {70, -100});
  Picture(*card.lockObject, "pass_lock");
  // The bubbles a tap shows under the card.
  card.regularLockedHintBubble = &Spot(root, "HintBubble", {CardWidth, 120}, {0, -240});
  Picture(*card.regularLockedHintBubble, "panel", Color{1, 1, 1, 0.95f});
  card.regularLockedHintText = &Label(*card.regularLockedHintBubble, "Text", 24, {CardWidth - 20, 110}, {}, Color::Black());
  // Takes the same place as the hint bubble. The two do not collide, since a tap opens this one
  // for a chest reward and the hint for an ordinary one.
  card.chestBubbleController = &ChestBubble(root, {0, -240}, card.chestBubble);
}

void BuildRewardsPopup(GameObject& root) {
  auto& popup = root.AddComponent<NewMissionRewardsPopupController>();
  GameObject& panel = Frame(root, popup, {960, 1200});
  popup.infoButton = &PressButton(panel, "InfoButton", "league_info", {90, 90}, {-400, 530});
  GameObject& view = Spot(panel, "Rewards", {900, 600}, {0, 0});
  view.AddComponent<gui::RectMask2D>();
  auto& scroll = view.AddComponent<gui::ScrollRect>();
  scroll.vertical = false;
  scroll.viewport = view.GetComponent<gui::RectTransform>();
  GameObject& content = Child(view, "Content");
  auto& contentRect = Place(content, {900, 600});
  // Anchors and pivot at the left middle keep the row's left end fixed, so that it grows to the
  // right as cards are added.
  contentRect.anchorMin = contentRect.anchorMax = contentRect.pivot = {0.0f, 0.5f};
  auto& row = content.AddComponent<gui::HorizontalLayoutGroup>();
  row.spacing = CardSpacing;
  row.childAlignment = gui::TextAnchor::MiddleLeft;
  // Replaces the starting width of 900 with the row's preferred one. Five cards, for instance,
  // need 5 * 240 + 4 * 20 = 1280, which leaves 380 to scroll in a view of 900.
  content.AddComponent<gui::ContentSizeFitter>().horizontalFit = gui::ContentSizeFitter::FitMode::PreferredSize;
  scroll.content = &contentRect;
  popup.rewardCardsContainer = &content;
  popup.rewardsScroller = &scroll;
}

// The bar under the button's picture: the set's target at its left end, the step's progress and number,
// the step's reward at its right end; the blur under it all while it plays (it draws above the map's HUD).
NewMissionProgressBarController& ProgressBar(GameObject& parent) {
  GameObject& root = Spot(parent, "ProgressBar", {150, 40}, {0, -28});
  auto& canvas = root.AddComponent<gui::Canvas>();
  canvas.overrideSorting = true;
  canvas.sortingOrder = ProgressBarSortingOrder;
  auto& bar = root.AddComponent<NewMissionProgressBarController>();
  GameObject& blur = Spot(root, "Blur", {4000, 4000}, {});
  bar.blurImage = &Picture(blur, "white", Color{0.05f, 0.05f, 0.15f, 0.0f}, true);
  Hidden(blur);
  // The whole screen's button that sends a shown reward on.
  GameObject& page = Spot(root, "PageButton", {4000, 4000}, {});
  Picture(page, "white", Color{0, 0, 0, 0}, true);
  bar.blurButton = &page.AddComponent<gui::Button>();
  Hidden(page);
  GameObject& track = Spot(root, "Slider", {130, 26}, {});
  Picture(track, "pill", Color{0.1f, 0.15f, 0.3f, 1.0f});
  GameObject& fill = Child(track, "Fill");
  auto& fillRect = Place(fill, {});
  fillRect.StretchToParent();
  Picture(fill, "pill", Color{0.35f, 0.85f, 0.35f, 1.0f});
  bar.slider = &track.AddComponent<gui::Slider>();
  bar.slider->fillRect = &fillRect;
  bar.slider->interactable = false;
  // Both numbers hug the slash. The score's box ends at -36 + 28 = -8 and is right-aligned, the
  // slash spans -8 to 8, and the maximum starts at 36 - 28 = 8 and is left-aligned, so a change in
  // digits moves only the outer ends.
  bar.currentLevelScoreText = &Label(root, "Score", 22, {56, 30}, {-36, 0}, Color::White());
  bar.currentLevelScoreText->alignment = gui::TextAnchor::MiddleRight;
  Label(root, "Slash", 22, {16, 30}, {0, 0}, Color::White()).SetText("/");
  bar.currentLevelMaxScore = &Label(root, "MaxScore", 22, {56, 30}, {36, 0}, Color::White());
  bar.currentLevelMaxScore->alignment = gui::TextAnchor::MiddleLeft;
  bar.targetContainer = &Spot(root, "Target", {50, 50}, {-75, 0});
  bar.targetContainer->transform().SetLocalScale({0.5f, 0.5f, 1.0f});
  bar.rewardGlow = &Spot(root, "RewardGlow", {80, 80}, {75, 0});
  Picture(*bar.rewardGlow, "circle", Color{1.0f, 0.9f, 0.4f, 0.45f});
  bar.rewardItemParent = &Spot(root, "Reward", {60, 60}, {75, 0});
  bar.rewardItemParent->transform().SetLocalScale({0.55f, 0.55f, 1.0f});
  bar.fireworksParticle = &Spot(root, "Fireworks", {200, 200}, {-75, 0});
  Picture(*bar.fireworksParticle, "circle", Color{1.0f, 0.75f, 0.3f, 0.4f});
  Hidden(*bar.fireworksParticle);
  // Where the flights go when the map does not place them.
  bar.middleOfScreenPoint = &Spot(root, "MiddleOfScreen", {1, 1}, {0, -220}).transform();
  bar.animationCurveControlPointRight = &Spot(root, "ControlRight", {1, 1}, {260, -60}).transform();
  bar.animationCurveControlPointLeft = &Spot(root, "ControlLeft", {1, 1}, {-260, -60}).transform();
  bar.animationCurveControlPointPlayButton = &Spot(root, "ControlPlayButton", {1, 1}, {250, -500}).transform();
  return bar;
}

void BuildHudButton(GameObject& root) {
  root.AddComponent<gui::RectTransform>().sizeDelta = {150, 150};
  auto& button = root.AddComponent<NewMissionHudButtonController>();
  Picture(root, "circle", Color{0.2f, 0.45f, 0.7f, 1.0f}, true);
  button.button = &root.AddComponent<gui::Button>();
  GameObject& icon = Spot(root, "Icon", {70, 70}, {0, 28});
  // A starting picture: the button swaps in the set's target sprite when it becomes active, unless
  // that sprite is empty.
  button.icon = &Picture(icon, "sprites/RedBeadTarget");
  EventCaption(root, "Label", 22, {150, 30}, {0, 78}, "newMission.button", "Mission");
  button.progressBarController = &ProgressBar(root);
  button.timerController = &EventTimer(root, {150, 36}, {0, -66}, 22);
}

// The first template at a path wins. An empty path and one already taken are skipped, so running
// the registration again changes nothing.
void Register(const std::string& path, void (*build)(GameObject&)) {
  if (!path.empty() && !engine::Resources::HasTemplate(path)) engine::Resources::RegisterTemplate(path, build);
}

}  // namespace

// The HUD button has a constant path. The other three come from the prefab settings, where an
// empty path leaves its screen unregistered.
void RegisterNewMissionScreenTemplates(const app::UIPrefabs& prefabs) {
  Register(prefabs.newMissionActivationPopup, BuildActivationPopup);
  Register(prefabs.newMissionRewardsPopup, BuildRewardsPopup);
  Register(prefabs.newMissionRewardCard, BuildRewardCard);
  Register(NewMissionHudButtonPath, BuildHudButton);
}

}  // namespace tilvane::live_events
