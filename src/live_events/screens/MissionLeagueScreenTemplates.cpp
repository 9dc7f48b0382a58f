#include "live_events/screens/MissionLeagueScreenTemplates.h"

#include "app/config/UIPrefabs.h"
#include "live_events/screens/MissionLeagueButtonController.h"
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

constexpr int SortingOrder = 500;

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
  ui.CanvasGroup = &root.AddComponent<gui::CanvasGroup>();
  GameObject& backdrop = Child(root, "BlurBackground");
  backdrop.AddComponent<gui::RectTransform>().StretchToParent();
  Picture(backdrop, "white", Color{0, 0, 0, 0}, true);
  backdrop.AddComponent<gui::Button>();
  backdrop.AddComponent<ui::BlurBackgroundController>();
  GameObject& panel = Child(root, "Panel");
  Place(panel, size);
  Picture(panel, "league_panel", Color::White(), true);
  GameObject& close = Child(panel, "CloseButton");
  auto& closeRect = Place(close, {100, 100});
  closeRect.anchorMin = closeRect.anchorMax = {1, 1};
  closeRect.anchoredPosition = {-30, -30};
  Picture(close, "icon_close", Color::White(), true);
  ui._closeButton = &close.AddComponent<gui::Button>();
  return panel;
}

ui::TimerController& Timer(GameObject& parent, engine::Vector2 at) {
  GameObject& timer = Child(parent, "Timer");
  Place(timer, {300, 64}, at);
  Picture(timer, "league_timer");
  auto& controller = timer.AddComponent<ui::TimerController>();
  controller.remainedTimeText = &Label(timer, "Time", 30, {280, 56}, {}, Color::White());
  controller.remainedDaysText = controller.remainedTimeText;
  controller.remainedDaysLabel = Entry("timer.days", "{0} days");
  return controller;
}

gui::Image& PrizePicture(GameObject& parent, const char* name, engine::Vector2 size, engine::Vector2 at) {
  GameObject& prize = Child(parent, name);
  Place(prize, size, at);
  return Picture(prize, "league_prize");
}

template <class TPopup>
void BuildPreActivation(GameObject& root) {
  auto& ui = root.AddComponent<ui::PopupUIController>();
  auto& popup = root.AddComponent<TPopup>();
  GameObject& panel = Frame(root, ui, {760, 620});
  GameObject& icon = Child(panel, "Icon");
  Place(icon, {220, 220}, {0, 140});
  Picture(icon, "league_icon");
  popup.titleText = &Label(panel, "Title", 48, {640, 70}, {0, 250});
  popup.descriptionText = &Label(panel, "Description", 34, {640, 160}, {0, -60});
  popup.continueButton = &PressButton(panel, "ContinueButton", "button_green", {380, 120}, {0, -220});
  Label(popup.continueButton->gameObject(), "Label", 42, {340, 100}, {}, Color::White()).SetText("OK");
  popup.levelRemainingLocalizedString = Entry("missionLeague.levelRemaining", "{0} opens at level {1}.");
  popup.timeRemainingLocalizedString = Entry("missionLeague.timeRemaining", "{0} starts in {1}.");
}

template <class TPopup>
void BuildActivation(GameObject& root) {
  auto& ui = root.AddComponent<ui::PopupUIController>();
  auto& popup = root.AddComponent<TPopup>();
  GameObject& panel = Frame(root, ui, {800, 900});
  popup.titleText = &Label(panel, "Title", 50, {680, 70}, {0, 380});
  popup.timerController = &Timer(panel, {0, 300});
  popup.descriptionText = &Label(panel, "Description", 32, {680, 140}, {0, 190});
  popup.descriptionLocalizedString = Entry("missionLeague.startDescription", "Complete missions, earn gems and climb the leagues of {0}!");
  popup.firstPrizeImage = &PrizePicture(panel, "FirstPrize", {240, 240}, {0, -20});
  popup.secondPrizeImage = &PrizePicture(panel, "SecondPrize", {180, 180}, {-250, -60});
  popup.thirdPrizeImage = &PrizePicture(panel, "ThirdPrize", {180, 180}, {250, -60});
  popup.startButton = &PressButton(panel, "StartButton", "button_green", {420, 130}, {0, -320});
  Label(popup.startButton->gameObject(), "Label", 46, {380, 110}, {}, Color::White()).SetText("Start");
}

template <class TPopup>
void BuildInfo(GameObject& root) {
  auto& ui = root.AddComponent<ui::PopupUIController>();
  auto& popup = root.AddComponent<TPopup>();
  GameObject& panel = Frame(root, ui, {800, 900});
  popup.titleText = &Label(panel, "Title", 48, {680, 70}, {0, 380});
  popup.subtitleText = &Label(panel, "Subtitle", 32, {680, 100}, {0, 290});
  popup.subtitleString = Entry("missionLeague.infoSubtitle", "{0} definite prizes this season");
  popup.listTitleText = &Label(panel, "ListTitle", 32, {680, 70}, {0, 200});
  popup.listTitleString = Entry("missionLeague.infoListTitle", "Prizes of week {0}");
  popup.firstRewardImage = &PrizePicture(panel, "FirstReward", {200, 200}, {0, 40});
  popup.secondRewardImage = &PrizePicture(panel, "SecondReward", {160, 160}, {-230, 10});
  popup.thirdRewardImage = &PrizePicture(panel, "ThirdReward", {160, 160}, {230, 10});
  Label(panel, "Rules", 28, {680, 200}, {0, -170}).SetText("Finish missions to earn points; the best players win.");
  popup.videoButton = &PressButton(panel, "VideoButton", "button_green", {380, 110}, {0, -350});
  Label(popup.videoButton->gameObject(), "Label", 40, {340, 90}, {}, Color::White()).SetText("Video");
}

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

template <class TPopup>
void BuildMainPopup(GameObject& root) {
  auto& ui = root.AddComponent<ui::PopupUIController>();
  auto& popup = root.AddComponent<TPopup>();
  GameObject& panel = Frame(root, ui, {860, 1300});
  popup.canvasGroup = ui.CanvasGroup;
  popup.titleText = &Label(panel, "Title", 50, {700, 70}, {0, 590});
  popup.timerController = &Timer(panel, {0, 520});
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
  GameObject& board = Child(panel, "LeaderboardTab");
  Place(board, {800, 900}, {0, -60});
  popup.leaderboardTab = &board;
  popup.infoButton = &PressButton(panel, "InfoButton", "league_info", {90, 90}, {-370, 590});
  popup.claimRewardButton = &PressButton(panel, "ClaimButton", "button_green", {380, 110}, {0, -560});
  Label(popup.claimRewardButton->gameObject(), "Label", 40, {340, 90}, {}, Color::White()).SetText("Claim");
}

template <class TButton>
void BuildButton(GameObject& root) {
  root.AddComponent<gui::RectTransform>().sizeDelta = {150, 150};
  auto& button = root.AddComponent<TButton>();
  Picture(root, "league_icon", Color::White(), true);
  button.button = &root.AddComponent<gui::Button>();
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
  auto& controller = timer.AddComponent<ui::TimerController>();
  controller.remainedTimeText = &Label(timer, "Time", 24, {150, 40}, {}, Color::White());
  controller.remainedDaysText = controller.remainedTimeText;
  controller.remainedDaysLabel = Entry("timer.days", "{0} days");
  button.timerController = &controller;
}

void Register(const std::string& path, engine::Resources::Builder builder) {
  if (!path.empty() && !engine::Resources::HasTemplate(path)) engine::Resources::RegisterTemplate(path, std::move(builder));
}

}  // namespace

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
  Register(NewSquidGameButtonPath, BuildButton<NewSquidGameButtonController>);
}

}  // namespace tilvane::live_events
