/*
 * Builds the template of a member row, fills it from its model and runs its kick bubble. The
 * factory's arguments arrive in Inject, then Awake shows the model once and hooks up the buttons
 * and the pointer signal. The bubble's active flag is the row's only changing state: a leader's
 * tap sets it, and a touch signal or a kick press clears it. The row removes no one itself; it
 * hands its member to the model's callback.
 */
#include "teams/screens/MyTeamUserRowController.h"

#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/gui/Button.h"
#include "platform/gui/Image.h"
#include "platform/gui/Text.h"
#include "platform/gui/WidgetBuilder.h"
#include "social/IProfileAvatars.h"
#include "teams/screens/TeamWidgets.h"
#include "teams/state/TeamGeneralData.h"
#include "teams/state/TeamSignals.h"
#include "ui/kit/UIEventManager.h"

namespace tilvane::teams {
namespace {

using namespace gui::widgets;
using engine::Color;
using engine::GameObject;

// The five marks share one size and place under the rank object, and Show leaves just the matching
// one active.
GameObject& Mark(GameObject& parent, const char* name, std::string_view sprite, Color color) {
  GameObject& mark = Child(parent, name);
  Place(mark, {70, 70});
  Picture(mark, sprite, color);
  return mark;
}

void BuildMemberRow(GameObject& root) {
  Place(root, {820, 100});
  // The component is added first so that the widgets built below can be stored in its fields,
  // which Show later reads.
  auto& row = root.AddComponent<MyTeamUserRowController>();
  row.recordBackground = &Picture(root, "panel_light", Color::White(), true);
  row.button = &root.AddComponent<gui::Button>();
  GameObject& rank = Child(root, "Rank");
  Place(rank, {70, 70}, {-360, 0});
  row.goldenRank = &Mark(rank, "GoldenRank", "circle", Color{1, 0.8f, 0.2f, 1});
  row.blueRank = &Mark(rank, "BlueRank", "circle", Color{0.55f, 0.7f, 0.95f, 1});
  row.orangeRank = &Mark(rank, "OrangeRank", "circle", Color{0.9f, 0.55f, 0.2f, 1});
  row.normalRank = &Mark(rank, "NormalRank", "ring", Color{0.6f, 0.55f, 0.5f, 1});
  row.youRank = &Mark(rank, "YouRank", "circle", Color{0.3f, 0.75f, 0.4f, 1});
  row.userRank = &Label(rank, "RankText", 32, {70, 70}, {});
  GameObject& avatar = Child(root, "Avatar");
  Place(avatar, {80, 80}, {-270, 0});
  row.avatarController = &Picture(avatar, "circle", Color{0.85f, 0.8f, 0.75f, 1});
  GameObject& status = Child(avatar, "Online");
  Place(status, {24, 24}, {30, -30});
  Picture(status, "dot", Color{0.3f, 0.8f, 0.35f, 1});
  row.statusGameObject = &status;
  row.userNameText = &Label(root, "UserName", 34, {300, 50}, {-70, 16});
  GameObject& leader = Child(root, "LeaderBadge");
  Place(leader, {200, 36}, {-120, -28});
  Label(leader, "Text", 26, {200, 36}, {}, Color{0.7f, 0.4f, 0.05f, 1}).SetText("Leader");
  row.leaderBadgeObject = &leader;
  GameObject& level = Child(root, "Level");
  Place(level, {110, 70}, {170, 0});
  row.levelBackground = &Picture(level, "pill", Color{0.93f, 0.89f, 0.82f, 1});
  row.userLevelText = &Label(level, "Text", 32, {110, 70}, {});
  GameObject& helps = Child(root, "Helps");
  Place(helps, {110, 70}, {320, 0});
  row.helpsCountBackGround = &Picture(helps, "pill", Color{0.93f, 0.89f, 0.82f, 1});
  row.helpsCountText = &Label(helps, "Text", 32, {110, 70}, {});
  // The bubble is not hidden here; Show does that when the row awakes.
  GameObject& bubble = Child(root, "Bubble");
  Place(bubble, {240, 96}, {250, 0});
  Picture(bubble, "panel", Color::White(), true);
  row.kickUserButton = &teamwidgets::CaptionButton(bubble, "KickButton", "button_red", "Kick", {200, 76}, {}, 32);
  row.buttonsContainerBubble = &bubble;
}

}  // namespace

// The top three places win over the player's own mark: the player at rank 2 gets Blue, at rank 7
// You, or Normal if the row has no such mark. Any other member at rank 7 gets Normal.
RankMark RankMarkOf(int rank, bool isPlayerRow, bool hasYouMark) {
  if (rank == 1) return RankMark::Golden;
  if (rank == 2) return RankMark::Blue;
  if (rank == 3) return RankMark::Orange;
  return isPlayerRow && hasYouMark ? RankMark::You : RankMark::Normal;
}

void MyTeamUserRowController::RegisterTemplate(std::string_view path) {
  engine::Resources::RegisterTemplate(path, BuildMemberRow, "MyTeamUserRow");
}

void MyTeamUserRowController::Inject(di::Injector& in) {
  // Taken in the order of the factory's parameters, the model and then the rank.
  in.Arg(_model).Arg(_rank);
  // Avatars are optional: without that service the picture keeps the template's circle.
  in(_uiEventManager)(_signalBus)(_teamGeneralData).Optional(_profileAvatars);
}

// Needs Inject to have run, since Show reads the model and rank.
void MyTeamUserRowController::Awake() {
  Show();
  if (_uiEventManager != nullptr) {
    _uiEventManager->SetButtonListener(button, [this] { OnRowClicked(); }, true, 0.5f);
    _uiEventManager->SetButtonListener(kickUserButton, [this] { OnKickClicked(); }, true, 0.5f);
  }
  if (_signalBus != nullptr) {
    // Every row listens for itself, so one touch signal closes whichever bubble is open.
    _pointerDown = _signalBus->Subscribe<OnPointerDown>([this] { HideBubble(); });
    _subscribed = true;
  }
}

// The subscribed handler captures this row, so it must be dropped before the row is gone. The flag
// keeps a row that never subscribed from touching the bus.
void MyTeamUserRowController::OnDestroy() {
  if (_subscribed) _signalBus->Unsubscribe<OnPointerDown>(_pointerDown);
  _subscribed = false;
}

// Each widget is checked first, so a template may lack some of them. The name goes in as plain
// text because a player wrote it.
void MyTeamUserRowController::Show() {
  if (userNameText != nullptr) userNameText->SetPlainText(_model.Name);
  if (userLevelText != nullptr) userLevelText->SetPlainText(_model.Level);
  if (helpsCountText != nullptr) helpsCountText->SetPlainText(_model.HelpsCount);
  if (userRank != nullptr) userRank->SetText(std::to_string(_rank));
  if (statusGameObject != nullptr) statusGameObject->SetActive(_model.IsOnline);
  HideBubble();
  if (leaderBadgeObject != nullptr) leaderBadgeObject->SetActive(_model.IsLeader);
  if (_profileAvatars != nullptr && avatarController != nullptr)
    _profileAvatars->SetupProfileAvatar(*avatarController, _model.Avatar);
  const RankMark mark = RankMarkOf(_rank, _model.IsPlayerRow, true);
  const std::pair<engine::GameObject*, RankMark> marks[] = {{goldenRank, RankMark::Golden},
                                                            {blueRank, RankMark::Blue},
                                                            {orangeRank, RankMark::Orange},
                                                            {youRank, RankMark::You},
                                                            {normalRank, RankMark::Normal}};
  // Every mark is set, on or off, because the template leaves all of them active.
  for (const auto& [object, which] : marks)
    if (object != nullptr) object->SetActive(which == mark);
  // Other members' rows keep the template's sprites, so there is no else branch; a row is not
  // reused for another member here.
  if (_model.IsPlayerRow) {
    if (recordBackground != nullptr) recordBackground->sprite = blueBackground;
    if (levelBackground != nullptr) levelBackground->sprite = blueBackgroundBox;
    if (helpsCountBackGround != nullptr) helpsCountBackGround->sprite = blueBackgroundBox;
  }
}

bool MyTeamUserRowController::IsBubbleShown() const {
  return buttonsContainerBubble != nullptr && buttonsContainerBubble->ActiveSelf();
}

void MyTeamUserRowController::OnRowClicked() {
  // Leadership is read at the time of the tap, not when the row was made, so a change in between
  // counts without rebuilding the list.
  if (_teamGeneralData == nullptr || !_teamGeneralData->IsTeamLeader || _model.IsPlayerRow) return;
  if (buttonsContainerBubble != nullptr) buttonsContainerBubble->SetActive(true);
  // Fired after the bubble is open; OnKickClicked fires the matching deactivation.
  _signalBus->Fire(ActivatePointerHandler{});
}

void MyTeamUserRowController::OnKickClicked() {
  // The callback gets the model's own copy of the member and leads to the manager's confirmation,
  // so the bubble closes whether or not the kick is then confirmed.
  if (_model.OnKickButtonClicked) _model.OnKickButtonClicked(_model.TeamMemberInfo);
  HideBubble();
  _signalBus->Fire(DeActivatePointerHandler{});
}

// Also called when the bubble is already closed, as on most touches, which changes nothing.
void MyTeamUserRowController::HideBubble() {
  if (buttonsContainerBubble != nullptr) buttonsContainerBubble->SetActive(false);
}

}  // namespace tilvane::teams
