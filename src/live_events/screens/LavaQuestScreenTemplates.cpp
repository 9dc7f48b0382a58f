/*
 * Builds four widget trees in code and registers them as engine templates: the HUD button, the
 * quest popup, its info popup and a player figure. A builder receives a bare root, adds the
 * controller component, creates the children and stores pointers to them in the controller's
 * public fields, so those fields are the contract between layout and behaviour. Values that depend
 * on the match are left blank here, and parts that belong to one state start inactive, for the
 * controllers to fill and switch on. The figure builder serves twice: it is registered as a
 * template of its own and is also called directly while the popup is built.
 */
#include "live_events/screens/LavaQuestScreenTemplates.h"

#include <string>

#include "app/config/UIPrefabs.h"
#include "live_events/screens/EventTemplateParts.h"
#include "live_events/screens/LavaQuestButtonController.h"
#include "live_events/screens/LavaQuestInfoPopupController.h"
#include "live_events/screens/LavaQuestPopupController.h"
#include "live_events/screens/LavaQuestViews.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/gui/Button.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/HorizontalLayoutGroup.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "platform/gui/WidgetBuilder.h"
#include "ui/kit/PopupUIController.h"
#include "ui/kit/TimerController.h"

namespace tilvane::live_events {

namespace {

using namespace gui::widgets;
using engine::Color;
using engine::GameObject;
using State = storage::LavaQuestState;

const Color Gold{1.0f, 0.86f, 0.3f, 1.0f};
constexpr int MatchMakeFigures = 5;
constexpr int LavaPointsPerPlatform = 3;

// Makes a full-size child of the panel and files it in the popup's map under its state. The view
// starts hidden, so a freshly built popup shows no state until one is activated. The map holds one
// view per state: a second call with the same state would replace the pointer and leave the first
// view hidden with nothing referring to it.
GameObject& StateView(GameObject& parent, const char* name, LavaQuestPopupController& popup, State state) {
  GameObject& view = Child(parent, name);
  view.AddComponent<gui::RectTransform>().StretchToParent();
  popup.stateViews[state] = &view;
  view.SetActive(false);
  return view;
}

// The coin pool in a pill.
gui::Text& PrizeBanner(GameObject& parent, engine::Vector2 at) {
  // Returns the amount label rather than the banner, because the number is the part that changes;
  // it has no text yet. With positions taken between centres, the coin covers -138 to -82 and the
  // label -80 to 140, so the two do not overlap inside the 320 wide pill.
  GameObject& banner = Child(parent, "PrizeBanner");
  Place(banner, {320, 80}, at);
  Picture(banner, "pill", Color{0.15f, 0.1f, 0.25f, 1.0f});
  GameObject& coin = Child(banner, "Coin");
  Place(coin, {56, 56}, {-110, 0});
  Picture(coin, "icon_coin");
  return Label(banner, "Amount", 40, {220, 70}, {30, 0}, Gold);
}

// Turns a bare root into one figure. It places the root itself, so a caller that wants another
// position must set it after this call, as the match-making row does.
void BuildUser(GameObject& root) {
  Place(root, {110, 110});
  auto& user = root.AddComponent<LavaQuestUserController>();
  user.skeleton = &root.AddComponent<anim::SkeletonAnimation>();
  user.skeleton->skeletonDataName = "lavaQuestUser";
  GameObject& avatar = Child(root, "Avatar");
  Place(avatar, {90, 90}, {0, 8});
  user.avatarController = &Picture(avatar, "Avatar/0");
  GameObject& mask = Child(root, "Mask");
  Place(mask, {96, 96}, {0, 8});
  // The tint has zero alpha and the object is inactive as well, so showing the mask takes both
  // activating it and raising its alpha.
  user.maskImage = &Picture(mask, "circle", Color{0.9f, 0.3f, 0.1f, 0.0f});
  user.mask = &mask;
  mask.SetActive(false);
  GameObject& effects = Child(root, "LoseEffects");
  Place(effects, {10, 10});
  user.loseEffects = &effects.AddComponent<anim::ParticleSystem>();
}

void BuildPopup(GameObject& root) {
  auto& ui = root.AddComponent<ui::PopupUIController>();
  auto& popup = root.AddComponent<LavaQuestPopupController>();
  GameObject& panel = EventPopupFrame(root, ui, {900, 1400});
  // The group sits on the panel, not on the root, so fading the panel leaves the blocker, a direct
  // child of the root, unaffected.
  popup.canvasGroup = &panel.AddComponent<gui::CanvasGroup>();
  EventCaption(panel, "Title", 52, {640, 80}, {0, 630}, "lavaQuest.title", "Lava quest");
  popup.infoButton = &PressButton(panel, "InfoButton", "league_info", {90, 90}, {-390, 630});
  popup.infoButtonInTutorial = popup.infoButton->gameObject().GetComponent<gui::RectTransform>();
  auto& timer = EventTimer(panel, {300, 60}, {0, 560}, 28);
  // This timer hangs on the panel and therefore stays when the state views are switched. The
  // cool-down timer below is kept in its own field and is not in this list, so a loop over the
  // list does not reach it.
  popup.timerControllers.push_back(&timer);

  GameObject& out = StateView(panel, "OutOfCompetition", popup, State::OutOfCompetition);
  GameObject& icon = Child(out, "Icon");
  Place(icon, {300, 300}, {0, 250});
  Picture(icon, "sprites/lavaQuestIcon");
  EventCaption(out, "Description", 34, {760, 160}, {0, 30}, "lavaQuest.description",
               "Jump from platform to platform with the other players: win levels to stay out of the lava!");
  popup.prizeAmountBanners.push_back(&PrizeBanner(out, {0, -150}));
  popup.startButton = &EventGreenButton(out, "StartButton", {400, 130}, {0, -500}, "lavaQuest.start", "Start");

  GameObject& making = StateView(panel, "MatchMake", popup, State::MatchMake);
  EventCaption(making, "Searching", 38, {700, 70}, {0, 320}, "lavaQuest.searching", "Gathering the players...");
  popup.matchMakePlayersText = &Label(making, "Players", 60, {300, 90}, {0, 200}, Gold);
  GameObject& row = Child(making, "Users");
  Place(row, {760, 140}, {0, 20});
  for (int i = 0; i < MatchMakeFigures; ++i) {
    GameObject& figure = Child(row, ("User" + std::to_string(i + 1)).c_str());
    BuildUser(figure);
    // Set after BuildUser, which has already placed the root. The steps of 150 centre five figures
    // on the row: i = 0 gives -300, i = 2 gives 0 and i = 4 gives 300. Changing the number of
    // figures needs a new start value to stay centred.
    figure.GetComponent<gui::RectTransform>()->anchoredPosition = {-300.0f + 150.0f * static_cast<float>(i), 0};
    figure.SetActive(false);
    popup.matchMakeStateUsers.push_back(figure.GetComponent<LavaQuestUserController>());
  }
  popup.matchMakeButton = &EventGreenButton(making, "MatchMakeButton", {400, 130}, {0, -500}, "lavaQuest.go", "Let's go!");
  // Scaled to zero in x and y, so the button is active but invisible until something scales it up.
  popup.matchMakeButton->transform().SetLocalScale({0, 0, 1});

  // The match: the lava below, the platforms climbing up it, the figures on them.
  GameObject& match = StateView(panel, "InCompetition", popup, State::InCompetition);
  GameObject& lava = Child(match, "Lava");
  Place(lava, {840, 980}, {0, -40});
  Picture(lava, "sprites/lavaQuestCoreGameBackground");
  // Platforms are created and stored from the bottom up, so the index in popup.platforms is also
  // the height in the climb. Even ones stand left and odd ones right: 0 is at (-200, -470), 1 at
  // (200, -350), 2 at (-200, -230).
  for (int i = 0; i < LavaQuestPlatformCount; ++i) {
    GameObject& platform = Child(match, ("Platform" + std::to_string(i)).c_str());
    const float x = i % 2 == 0 ? -200.0f : 200.0f;
    Place(platform, {280, 60}, {x, -470.0f + 120.0f * static_cast<float>(i)});
    Picture(platform, "panel_light", Color{0.55f, 0.4f, 0.3f, 1.0f});
    auto& view = platform.AddComponent<LavaQuestPlatformController>();
    view.skeleton = &platform.AddComponent<anim::SkeletonAnimation>();
    view.skeleton->skeletonDataName = "lavaQuestPlatform";
    GameObject& area = Child(platform, "StandingArea");
    // A marker without a picture. The platform is 60 high, so its top edge is 30 above its centre
    // and the marker lies 20 above that edge.
    Place(area, {1, 1}, {0, 50});
    view.standingArea = &area.transform();
    for (int p = 0; p < LavaPointsPerPlatform; ++p) {
      GameObject& point = Child(platform, ("LavaPoint" + std::to_string(p + 1)).c_str());
      // Three markers at x = -80, 0 and 80, 40 below the platform's lower edge, which give the
      // falling figures different places to land.
      Place(point, {1, 1}, {-80.0f + 80.0f * static_cast<float>(p), -70});
      view.lavaPoints.push_back(&point.transform());
    }
    popup.platforms.push_back(&view);
  }
  // An empty full-size holder created after the platforms, so it follows them among the match's
  // children; figures can be parented here instead of to a platform.
  GameObject& foreground = Child(match, "ForegroundPlatform");
  foreground.AddComponent<gui::RectTransform>().StretchToParent();
  popup.foregroundPlatform = &foreground.transform();
  GameObject& mini = Child(match, "MiniPanel");
  Place(mini, {820, 130}, {0, 470});
  Picture(mini, "pill", Color{0.15f, 0.1f, 0.25f, 0.9f});
  // Being 500 wide around -140, the description ends at 110 and leaves the right side to the
  // counters, whose columns touch exactly: value 170 to 250, slash 250 to 290, total 290 to 370.
  // Widening one of them means moving the others.
  popup.miniPanelDescription = &Label(mini, "Description", 28, {500, 110}, {-140, 0}, Color::White());
  // The three descriptions are kept as entries, not put into the label, because which one applies
  // depends on the match.
  popup.level0Text = EventTextEntry("lavaQuest.level0", "Win a level to jump to the first platform!");
  popup.levelNot0Text = EventTextEntry("lavaQuest.levelNot0", "Win your next level to jump on!");
  popup.lostDescriptionText = EventTextEntry("lavaQuest.lost", "You fell into the lava!");
  popup.level = &Label(mini, "Level", 34, {80, 50}, {210, 25}, Gold);
  popup.totalLevels = &Label(mini, "TotalLevels", 34, {80, 50}, {330, 25}, Color::White());
  popup.players = &Label(mini, "Players", 34, {80, 50}, {210, -25}, Gold);
  popup.totalPlayers = &Label(mini, "TotalPlayers", 34, {80, 50}, {330, -25}, Color::White());
  Label(mini, "LevelSlash", 34, {40, 50}, {270, 25}, Color::White()).SetText("/");
  Label(mini, "PlayersSlash", 34, {40, 50}, {270, -25}, Color::White()).SetText("/");
  GameObject& effects = Child(match, "Effects");
  Place(effects, {10, 10});
  popup.effects = &effects.AddComponent<anim::ParticleSystem>();

  GameObject& win = StateView(panel, "WinMode", popup, State::WinMode);
  popup.prizeAmountBanners.push_back(&PrizeBanner(win, {0, 380}));
  GameObject& single = Child(win, "SingleWinMode");
  single.AddComponent<gui::RectTransform>().StretchToParent();
  EventCaption(single, "Text", 40, {760, 100}, {0, 200}, "lavaQuest.singleWin", "You are the last one standing!");
  GameObject& own = Child(single, "Player");
  BuildUser(own);
  popup.playerAvatars.push_back(own.GetComponent<LavaQuestUserController>());
  popup.singleWinMode = &single;
  GameObject& multiple = Child(win, "MultipleWinMode");
  multiple.AddComponent<gui::RectTransform>().StretchToParent();
  popup.multipleWinStateText = &Label(multiple, "Text", 36, {760, 100}, {0, 200}, Color::White());
  // The {0} stands for a number filled in at run time, so a translation has to keep it.
  popup.winStateLocalizedString = EventTextEntry("lavaQuest.multipleWin", "You made it with {0} other players!");
  GameObject& winners = Child(multiple, "Winners");
  Place(winners, {760, 140}, {0, 20});
  // The container starts empty and the layout group spaces whatever is added. At BuildUser's width
  // of 110, six winners take 6 * 110 + 5 * 10 = 710 of the 760 available; seven would need 830.
  auto& layout = winners.AddComponent<gui::HorizontalLayoutGroup>();
  layout.spacing = 10;
  layout.childAlignment = gui::TextAnchor::MiddleCenter;
  popup.multipleWinnersContainer = &winners.transform();
  popup.multipleWinMode = &multiple;
  // The share and the collect button are children of the win view itself, not of the single or
  // multiple mode, so they appear with either.
  EventCaption(win, "YourShare", 32, {500, 50}, {0, -160}, "lavaQuest.yourShare", "Your share");
  GameObject& share = Child(win, "SharedPrize");
  Place(share, {320, 80}, {0, -230});
  Picture(share, "pill", Color{0.15f, 0.1f, 0.25f, 1.0f});
  popup.sharedPrizeText = &Label(share, "Amount", 44, {300, 70}, {}, Gold);
  popup.winContinueButton = &EventGreenButton(win, "WinContinueButton", {400, 130}, {0, -500}, "lavaQuest.collect", "Collect");

  GameObject& lose = StateView(panel, "LoseMode", popup, State::LoseMode);
  EventCaption(lose, "Text", 40, {760, 160}, {0, 100}, "lavaQuest.loseText", "You fell into the lava. Try again soon!");
  popup.loseContinueButton = &EventGreenButton(lose, "LoseContinueButton", {400, 130}, {0, -500}, "lavaQuest.continue", "Continue");

  GameObject& cool = StateView(panel, "CoolDown", popup, State::CoolDown);
  EventCaption(cool, "Text", 36, {760, 100}, {0, 120}, "lavaQuest.coolDown", "The next quest starts in:");
  popup.coolDownTimerController = &EventTimer(cool, {320, 70}, {0, 0}, 34);

  // Transparent and inactive at first, it covers the whole root, panel included; activating it
  // changes nothing visible.
  GameObject& block = Child(root, "Blocker");
  block.AddComponent<gui::RectTransform>().StretchToParent();
  Picture(block, "white", Color{0, 0, 0, 0}, true);
  popup.blocker = &block;
  block.SetActive(false);
}

void BuildInfo(GameObject& root) {
  auto& ui = root.AddComponent<ui::PopupUIController>();
  auto& popup = root.AddComponent<LavaQuestInfoPopupController>();
  GameObject& panel = EventPopupFrame(root, ui, {800, 1000});
  EventCaption(panel, "Title", 50, {640, 80}, {0, 420}, "lavaQuest.title", "Lava quest");
  GameObject& picture = Child(panel, "Picture");
  Place(picture, {260, 260}, {0, 230});
  popup.imageSpriteRenderer = &Picture(picture, "sprites/lavaQuestIcon");
  popup.playerNumberText = &Label(panel, "PlayerNumber", 34, {700, 60}, {0, 60}, Color::White());
  // This entry and the reward entry below carry a {0}, so their labels stay blank until the
  // numbers are known.
  popup.playerNumberLocalizedString = EventTextEntry("lavaQuest.infoPlayers", "{0} players start on the first platform.");
  popup.textRTLTMP = &Label(panel, "Text", 30, {700, 140}, {0, -40}, Color::White());
  popup.rewardTextDesc = &Label(panel, "RewardDescription", 32, {700, 90}, {0, -150}, Color::White());
  popup.rewardLocalizedString = EventTextEntry("lavaQuest.infoReward", "Those who reach the top share {0} coins!");
  popup.rewardAmountText = &PrizeBanner(panel, {0, -250});
  popup.button = &PressButton(panel, "Button", "button_green", {380, 120}, {0, -390});
  // The label is stored apart from the button and left without text, so the caption can be chosen
  // when the popup opens.
  popup.buttonRTLTMP = &Label(popup.button->gameObject(), "Label", 44, {340, 100}, {}, Color::White());
}

}  // namespace

// The round event button with the quest's time; once the match is over a trophy mark in the time's place,
// and a red badge while a level is not yet seen.
void BuildHudButton(GameObject& root) {
  auto& button = root.AddComponent<LavaQuestButtonController>();
  // Has to run before the next line, which reads the timerController it sets.
  EventHudButton(root, button);
  // Points at the parent of the timer's object, so switching it hides everything under that
  // parent, not the timer alone.
  button.timer = &button.timerController->gameObject().transform().Parent()->gameObject();
  GameObject& result = Child(root, "ResultMode");
  Place(result, {150, 36}, {0, -62});
  Picture(result, "pill", Gold);
  EventCaption(result, "Text", 22, {150, 36}, {}, "lavaQuest.result", "Results", Color{0.3f, 0.15f, 0.05f, 1.0f});
  button.resultMode = &result;
  result.SetActive(false);
  GameObject& badge = Child(root, "NotifBadge");
  Place(badge, {40, 40}, {55, 55});
  Picture(badge, "circle", Color{0.9f, 0.2f, 0.2f, 1.0f});
  Label(badge, "Mark", 28, {40, 40}, {}, Color::White()).SetText("!");
  button.notifBadge = &badge;
  badge.SetActive(false);
}

// Hands over the builder functions, not finished trees. Each path is checked first, so a repeated
// call changes nothing and a template registered earlier under the same path is kept.
void RegisterLavaQuestScreenTemplates(const app::UIPrefabs& prefabs) {
  if (!engine::Resources::HasTemplate(LavaQuestHudButtonPath))
    engine::Resources::RegisterTemplate(LavaQuestHudButtonPath, BuildHudButton);
  if (!engine::Resources::HasTemplate(LavaQuestPopupPath)) engine::Resources::RegisterTemplate(LavaQuestPopupPath, BuildPopup);
  if (!engine::Resources::HasTemplate(LavaQuestInfoPopupPath)) engine::Resources::RegisterTemplate(LavaQuestInfoPopupPath, BuildInfo);
  // This path comes from the configuration and may be empty, in which case no figure template is
  // registered. Replacing this template does not alter the figures inside the popup's match-making
  // and single-win views, since those are built by calling BuildUser directly.
  if (!prefabs.lavaQuestUser.empty() && !engine::Resources::HasTemplate(prefabs.lavaQuestUser))
    engine::Resources::RegisterTemplate(prefabs.lavaQuestUser, BuildUser);
}

}  // namespace tilvane::live_events
