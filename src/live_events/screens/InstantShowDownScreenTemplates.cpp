/*
 * Builds the map button, the info popup and the main popup of the instant showdown in code and
 * registers their builders as templates. A builder adds the controller to the root, creates the
 * child objects and stores pointers to them in the controller's fields, which is how the
 * controller later reaches its views. Parts that belong to a later moment are left inactive for
 * the controller to switch on. Child names, child order and clip names matter where other code
 * looks parts up by them.
 */
#include "live_events/screens/InstantShowDownScreenTemplates.h"

#include <string>
#include <tuple>
#include <utility>

#include "live_events/screens/EventTemplateParts.h"
#include "app/config/UIPrefabs.h"
#include "live_events/screens/InstantShowDownButtonController.h"
#include "live_events/screens/DualProgressionViewController.h"
#include "live_events/screens/InstantShowDownInfoPopupController.h"
#include "live_events/screens/InstantShowDownPopupController.h"
#include "live_events/screens/InstantShowDownWinnerController.h"
#include "platform/anim/ClipPlayer.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/gui/HorizontalLayoutGroup.h"
#include "platform/gui/Slider.h"
#include "ui/kit/PopupUIController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/gui/Button.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "platform/gui/WidgetBuilder.h"

namespace tilvane::live_events {

namespace {

using namespace gui::widgets;
using engine::Color;
using engine::GameObject;

// The controller is added early and its fields are filled as the parts appear. The medals, the
// result label and the collected pill start inactive, leaving a plain button with its icon,
// caption and timer.
void BuildButton(GameObject& root) {
  root.AddComponent<gui::RectTransform>().sizeDelta = {150, 150};
  auto& button = root.AddComponent<InstantShowDownButtonController>();
  // Picture gets true as its last argument in this file just where the picture serves a button or
  // a blocker.
  Picture(root, "circle", Color{0.55f, 0.2f, 0.25f, 1.0f}, true);
  button.button = &root.AddComponent<gui::Button>();
  GameObject& icon = Child(root, "Icon");
  Place(icon, {100, 100}, {0, 10});
  Picture(icon, "Board/CrownBox");
  EventCaption(root, "Label", 24, {150, 36}, {0, 56}, "instantShowdown.button", "Duel");
  // Both medals share one size and spot at the upper right, so they would cover each other if
  // shown together.
  auto place = [&root](const char* name, const char* sprite) {
    GameObject& object = Child(root, name);
    Place(object, {56, 56}, {52, 40});
    Picture(object, sprite);
    object.SetActive(false);
    return &object;
  };
  button.firstPlaceIcon = place("FirstPlace", "medal_gold");
  button.secondPlaceIcon = place("SecondPlace", "medal_silver");
  GameObject& result = Child(root, "ResultMode");
  // Lies over nearly the same strip as the timer placed at -70, so the two are alternatives rather
  // than neighbours.
  Place(result, {130, 44}, {0, -62});
  Picture(result, "button_green");
  EventCaption(result, "Text", 26, {120, 40}, {}, "instantShowdown.result", "Result");
  result.SetActive(false);
  button.resultMode = &result;
  button.timerController = &EventTimer(root, {150, 40}, {0, -70}, 24);
  GameObject& collected = Child(root, "CollectedItems");
  Place(collected, {90, 50}, {-100, 30});
  Picture(collected, "pill", Color{0.3f, 0.75f, 0.3f, 1.0f});
  button.collectedItemsText = &Label(collected, "Text", 30, {90, 50}, {}, Color::White());
  // The group sits on the pill itself, so its alpha covers the background and the number together.
  button.collectedItemsCanvasGroup = &collected.AddComponent<gui::CanvasGroup>();
  collected.SetActive(false);
}

// The info controller has no fields to fill, so only the frame needs wiring. The rules are 120
// high and 150 apart, which leaves a gap of 30 between them; a longer text has to fit its box.
void BuildInfo(GameObject& root) {
  auto& ui = root.AddComponent<ui::PopupUIController>();
  root.AddComponent<InstantShowDownInfoPopupController>();
  GameObject& panel = EventPopupFrame(root, ui, {800, 860});
  EventCaption(panel, "Title", 50, {640, 80}, {0, 350}, "instantShowdown.title", "Instant showdown");
  EventCaption(panel, "Rule1", 32, {700, 120}, {0, 180}, "instantShowdown.rule1", "Start a duel against another player.");
  EventCaption(panel, "Rule2", 32, {700, 120}, {0, 30}, "instantShowdown.rule2",
               "Explosives made in your won levels score points until the duel's time runs out.");
  EventCaption(panel, "Rule3", 32, {700, 120}, {0, -120}, "instantShowdown.rule3", "The higher score wins the chest.");
}


// One side of the duel: avatar, name and score, with a crown over it for the leader.
GameObject& Duellist(GameObject& parent, const char* name, float x, InstantShowDownPlayerDisplayData& view,
                     engine::GameObject*& crown) {
  GameObject& side = Child(parent, name);
  Place(side, {260, 330}, {x, 250});
  // BuildMain finds this child by the name "Avatar", so renaming it means changing the lookup
  // there as well.
  GameObject& avatar = Child(side, "Avatar");
  Place(avatar, {180, 180}, {0, 40});
  view.avatarController = &Picture(avatar, "Avatar/0");
  view.displayNameText = &Label(side, "Name", 30, {260, 44}, {0, -80}, Color::White());
  view.scoreText = &Label(side, "Score", 40, {200, 50}, {0, -130}, Color{1.0f, 0.86f, 0.3f, 1.0f});
  GameObject& mark = Child(side, "Crown");
  Place(mark, {90, 90}, {0, 160});
  Picture(mark, "medal_gold");
  // Hidden until SetupStates finds a leader.
  mark.SetActive(false);
  // The crown parameter is a reference to the caller's pointer, so this fills the popup's own
  // field for that side.
  crown = &mark;
  return side;
}

// The duel bar: the player's share in blue from the left, the rival's in red; the scores above its ends and
// the versus mark at its middle.
DualProgressionViewController& DuelBar(GameObject& parent, engine::Vector2 at) {
  GameObject& root = Child(parent, "DuelBar");
  Place(root, {720, 150}, at);
  GameObject& bar = Child(root, "Bar");
  Place(bar, {640, 44}, {0, -30});
  // The red background is the rival's share: it shows wherever the blue fill does not reach.
  Picture(bar, "white", Color{0.85f, 0.25f, 0.25f, 1.0f});
  GameObject& fill = Child(bar, "Fill");
  auto& fillRect = Place(fill, {});
  fillRect.StretchToParent();
  Picture(fill, "white", Color{0.25f, 0.55f, 0.9f, 1.0f});
  auto& slider = bar.AddComponent<gui::Slider>();
  // The slider sizes the blue fill through this rectangle, so its value decides where blue ends
  // and red begins.
  slider.fillRect = &fillRect;
  // The bar only displays the scores; touches must not drag it.
  slider.interactable = false;
  auto& duel = root.AddComponent<DualProgressionViewController>();
  duel.slider = &slider;
  duel.playerScoreText = &Label(root, "PlayerScore", 40, {140, 50}, {-250, 35}, Color::White());
  GameObject& versus = Child(root, "Versus");
  Place(versus, {90, 60}, {0, 35});
  Label(versus, "Text", 40, {90, 60}, {}, Color{1.0f, 0.86f, 0.3f, 1.0f}).SetText("VS");
  duel.versus = &versus.transform();
  GameObject& end = Child(root, "ProgressbarEnd");
  // A one-unit marker for the bar's right end: 320 is half of the bar's width of 640. Change the
  // two together.
  Place(end, {1, 1}, {320, 35});
  duel.progressbarEnd = &end.transform();
  duel.opponentScoreText = &Label(root, "OpponentScore", 40, {140, 50}, {200, 35}, Color::White());
  // Taken from the label created just above, so the text has to exist first.
  duel.opponentScore = &duel.opponentScoreText->transform();
  return duel;
}

// The result after a duel: both avatars and scores, the winner's name, the bar at its middle; a tap on the
// screen goes on.
InstantShowDownWinnerController& Winner(GameObject& parent, const char* name, ui::PopupController& popup, bool won) {
  // Used for both outcomes; won decides only between the gold and the silver medal. SetupStates
  // later switches on the view that fits the mode.
  GameObject& root = Child(parent, name);
  root.AddComponent<gui::RectTransform>().StretchToParent();
  auto& view = root.AddComponent<InstantShowDownWinnerController>();
  view.mainPopup = &popup;
  GameObject& tap = Child(root, "Blocker");
  tap.AddComponent<gui::RectTransform>().StretchToParent();
  // Fully transparent but stretched over the whole view, so a tap anywhere on it reaches the
  // button, not just one on the card.
  Picture(tap, "white", Color{0, 0, 0, 0}, true);
  view.blocker = &tap.AddComponent<gui::Button>();
  GameObject& card = Child(root, "Card");
  Place(card, {820, 760});
  Picture(card, "league_panel");
  view._winnerText = &Label(card, "WinnerText", 44, {760, 80}, {0, 300}, Color::White());
  view._winnerLocalizedString = EventTextEntry("instantShowdown.winner", "Winner: ");
  GameObject& icon = Child(card, "Icon");
  Place(icon, {200, 200}, {0, 140});
  Picture(icon, won ? "medal_gold" : "medal_silver");
  // Both sides are built by one loop, and the tuples carry the addresses of the view's fields so
  // the loop can fill them. For "Player" it creates PlayerAvatar and PlayerScore at x = -220, for
  // "Opponent" the same pair at 220.
  for (auto [side, x, avatar, score] : {std::tuple{"Player", -220.0f, &view.playerAvatar, &view._playerScore},
                                        std::tuple{"Opponent", 220.0f, &view.opponentAvatar, &view._opponentScore}}) {
    GameObject& picture = Child(card, (std::string(side) + "Avatar").c_str());
    Place(picture, {150, 150}, {x, -40});
    *avatar = &Picture(picture, "Avatar/0");
    *score = &Label(card, (std::string(side) + "Score").c_str(), 44, {180, 60}, {x, -150}, Color{1.0f, 0.86f, 0.3f, 1.0f});
  }
  GameObject& bar = Child(card, "Bar");
  Place(bar, {560, 36}, {0, -230});
  Picture(bar, "white", Color{0.85f, 0.25f, 0.25f, 1.0f});
  GameObject& fill = Child(bar, "Fill");
  auto& fillRect = Place(fill, {});
  fillRect.StretchToParent();
  Picture(fill, "white", Color{0.25f, 0.55f, 0.9f, 1.0f});
  view.slider = &bar.AddComponent<gui::Slider>();
  view.slider->fillRect = &fillRect;
  // For display only, as with the duel bar.
  view.slider->interactable = false;
  EventCaption(card, "TapText", 30, {700, 50}, {0, -320}, "instantShowdown.tapToGoOn", "Tap to continue");
  view.resultStateAnimator = &root.AddComponent<anim::ClipPlayer>();
  // Keeps the animation from starting by itself when the view is activated.
  view.resultStateAnimator->playAutomatically = false;
  root.SetActive(false);
  return view;
}

// The popup controller is created before the parts, because Duellist and Winner write into it or
// keep a reference to it. The panel holds the views used up to the result, the frame also holds
// the winner views, and the match-making veil and the blocker hang on the root, outside both.
void BuildMain(GameObject& root) {
  auto& ui = root.AddComponent<ui::PopupUIController>();
  auto& popup = root.AddComponent<InstantShowDownPopupController>();
  GameObject& frame = EventPopupFrame(root, ui, {900, 1300});
  EventCaption(frame, "Title", 52, {640, 80}, {0, 570}, "instantShowdown.title", "Instant showdown");
  popup.infoButton = &PressButton(frame, "InfoButton", "league_info", {90, 90}, {-380, 570});
  // SetupStates switches this whole panel off in the win and lose modes. What must stay visible
  // then, such as the winner views and the title, has to be outside it.
  GameObject& panel = Child(frame, "StatePanel");
  panel.AddComponent<gui::RectTransform>().StretchToParent();
  popup.panel = &panel;
  // The duellists; the rival's picture stands behind a question mark until there is one.
  GameObject& rival = Duellist(panel, "Opponent", -230, popup.opponentPlayer, popup.opponentCrown);
  // The entrance scales the whole side, so avatar, name, score, crown and question mark grow and
  // shrink as one.
  popup.opponentView = &rival.transform();
  // The result of Find is used directly, so Duellist must have created the "Avatar" child by now.
  popup.opponentImage = &rival.transform().Find("Avatar")->gameObject();
  GameObject& mark = Child(rival, "Question");
  // Same size and place as the avatar, so it takes the picture's spot exactly when
  // SetupParticipants swaps the two.
  Place(mark, {180, 180}, {0, 40});
  Picture(mark, "circle", Color{0.3f, 0.3f, 0.4f, 1.0f});
  Label(mark, "Text", 110, {180, 180}, {}, Color::White()).SetText("?");
  popup.question = &mark;
  GameObject& own = Duellist(panel, "Player", 230, popup.userPlayer, popup.playerCrown);
  popup.playerView = &own.transform();
  // The duel: the bar, the time left and the play button.
  GameObject& inGame = Child(panel, "InGameMode");
  inGame.AddComponent<gui::RectTransform>().StretchToParent();
  popup.inGameMode = &inGame;
  DualProgressionViewController& duel = DuelBar(inGame, {0, -10});
  popup.dualProgressionViewController = &duel;
  // This is the root of the duel bar, so the entrance hides and restores the bar, its scores and
  // the versus mark together.
  popup.progressBarView = &duel.transform();
  popup.inGameModeTimerController = &EventTimer(inGame, {300, 64}, {0, -140}, 30);
  popup.playButton = &EventGreenButton(inGame, "PlayButton", {400, 130}, {0, -500}, "race.play", "Play");
  // Outside a duel: what it is about and the start button.
  GameObject& outOfGame = Child(panel, "OutOfGameMode");
  outOfGame.AddComponent<gui::RectTransform>().StretchToParent();
  popup.outOfGameMode = &outOfGame;
  EventCaption(outOfGame, "Description", 34, {760, 160}, {0, -40}, "instantShowdown.description",
               "Duel another player: make more explosives in your won levels before the time runs out!");
  // Same size and place as the play button; the two never compete because their modes are not
  // shown at the same time.
  popup.startNewGameButton = &EventGreenButton(outOfGame, "StartButton", {400, 130}, {0, -500}, "instantShowdown.start", "Start");
  // The duel's time is over: the winner is being decided.
  GameObject& result = Child(panel, "ResultMode");
  result.AddComponent<gui::RectTransform>().StretchToParent();
  popup.resultMode = &result;
  EventCaption(result, "Description", 36, {760, 100}, {0, -40}, "instantShowdown.deciding", "The winner is being decided...");
  // Placed like the duel's timer, so the time left does not jump when the mode changes.
  popup.resultModeTimerController = &EventTimer(result, {300, 64}, {0, -140}, 30);
  // The chest at stake and the bubble of its items.
  GameObject& chest = Child(panel, "ChestButton");
  // The chest belongs to the panel rather than to one mode, so it stays in view before, during and
  // just after a duel.
  Place(chest, {170, 170}, {0, -300});
  Picture(chest, "pass_chest", Color::White(), true);
  popup.chestButton = &chest.AddComponent<gui::Button>();
  GameObject& bubble = Child(panel, "ChestBubble");
  Place(bubble, {560, 170}, {0, -150});
  Picture(bubble, "panel_light");
  // OnChestClicked fades the bubble through this group, and the items added to the row later fade
  // with it.
  popup.chestBubble = &bubble.AddComponent<gui::CanvasGroup>();
  // Must stay the first child of the bubble, because SetupChestItems puts the item views into
  // child 0.
  GameObject& items = Child(bubble, "Items");
  Place(items, {540, 150});
  // The row spaces and centres the items itself, so their number need not be known here.
  auto& row = items.AddComponent<gui::HorizontalLayoutGroup>();
  row.spacing = 16;
  row.childAlignment = gui::TextAnchor::MiddleCenter;
  bubble.SetActive(false);
  // The opponent's entrance: the frame flash and the thunder between the duellists.
  GameObject& flash = Child(panel, "FrameAnimation");
  Place(flash, {820, 420}, {0, 250});
  Picture(flash, "white", Color{1.0f, 0.95f, 0.6f, 0.25f});
  popup.frameAnimation = &flash.AddComponent<anim::ClipPlayer>();
  popup.frameAnimation->AddClip("frame", 0.6f);
  // Has to match the name given to AddClip, since PlayEntrance calls Play without naming a clip.
  popup.frameAnimation->clip = "frame";
  popup.frameAnimation->playAutomatically = false;
  // PlayEntrance activates the flash and plays it once the opponent's beats are over.
  flash.SetActive(false);
  GameObject& thunder = Child(panel, "Thunder");
  Place(thunder, {120, 200}, {0, 250});
  Picture(thunder, "icon_star", Color{1.0f, 0.86f, 0.3f, 1.0f});
  popup.thunderAnimator = &thunder.AddComponent<anim::ClipPlayer>();
  // The clip is named by the same constant that PlayEntrance passes to SetTrigger, so the two
  // cannot drift apart.
  popup.thunderAnimator->AddClip(InstantShowDownPopupController::ThunderTrigger, 0.5f);
  popup.thunderAnimationObject = &thunder;
  thunder.SetActive(false);
  // The winner views, over the panel once the duel is decided.
  popup.winState = &Winner(frame, "WinState", popup, true);
  popup.loseState = &Winner(frame, "LoseState", popup, false);
  // Match-making: a veil with speed lines while the rival is looked for.
  GameObject& making = Child(root, "MatchMake");
  making.AddComponent<gui::RectTransform>().StretchToParent();
  Picture(making, "white", Color{0.1f, 0.1f, 0.2f, 0.85f});
  popup.matchMakeController.canvas = &making.AddComponent<gui::CanvasGroup>();
  // The veil stays active all the time and is hidden by its alpha alone, which the popup fades in
  // and out.
  popup.matchMakeController.canvas->alpha = 0.0f;
  // An active but invisible veil would otherwise catch the touches meant for the popup; blocking
  // is left to the separate blocker.
  popup.matchMakeController.canvas->blocksRaycasts = false;
  EventCaption(making, "Text", 44, {700, 80}, {}, "instantShowdown.searching", "Looking for a rival...");
  // The pairs hold the addresses of the two effect fields, so the loop stores each new particle
  // system straight in the popup.
  for (auto [name, system] : {std::pair{"SpeedLines", &popup.matchMakeController.speedEffectLines},
                              std::pair{"SpeedDots", &popup.matchMakeController.speedEffectDots}}) {
    GameObject& effect = Child(making, name);
    Place(effect, {10, 10});
    *system = &effect.AddComponent<anim::ParticleSystem>();
  }
  // Invisible and stretched over the whole popup. It is added last, after the frame and the veil,
  // and starts inactive because it would otherwise block the popup from the beginning.
  GameObject& block = Child(root, "Blocker");
  block.AddComponent<gui::RectTransform>().StretchToParent();
  Picture(block, "white", Color{0, 0, 0, 0}, true);
  popup.blocker = &block;
  block.SetActive(false);
}

}  // namespace

// A path that already has a template is skipped, so calling this again changes nothing and an
// earlier registration wins. The button's path is fixed, while the popups take theirs from the
// prefabs config; an empty path there means that popup gets no template.
void RegisterInstantShowDownScreenTemplates(const app::UIPrefabs& prefabs) {
  if (!engine::Resources::HasTemplate(InstantShowDownButtonPath))
    engine::Resources::RegisterTemplate(InstantShowDownButtonPath, BuildButton);
  if (!prefabs.instantShowDownMainPopup.empty() && !engine::Resources::HasTemplate(prefabs.instantShowDownMainPopup))
    engine::Resources::RegisterTemplate(prefabs.instantShowDownMainPopup, BuildMain);
  if (!prefabs.instantShowDownInfoPopup.empty() && !engine::Resources::HasTemplate(prefabs.instantShowDownInfoPopup))
    engine::Resources::RegisterTemplate(prefabs.instantShowDownInfoPopup, BuildInfo);
}

}  // namespace tilvane::live_events
