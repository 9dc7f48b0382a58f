/*
 * Builds and runs one row of a team list. The factory's model and callbacks arrive in Inject,
 * Start shows the model and hooks the callbacks to the row's events, and OnEnable links the
 * buttons to those same events. A press therefore goes from button to event to callback, carrying
 * the model the row shows at that moment. OnDisable drops the button listeners but leaves the
 * event subscriptions in place.
 */
#include "teams/screens/TeamEntityController.h"

#include "platform/di/Injector.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/gui/Button.h"
#include "platform/gui/Image.h"
#include "platform/gui/LayoutElement.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "platform/gui/WidgetBuilder.h"
#include "teams/screens/TeamBadges.h"
#include "teams/screens/TeamWidgets.h"
#include "teams/state/TeamAvatarsConfig.h"
#include "ui/kit/UIEventManager.h"

namespace tilvane::teams {
namespace {

using namespace gui::widgets;
using engine::Color;
using engine::GameObject;

void BuildRow(GameObject& root) {
  Place(root, {820, 130});
  Picture(root, "panel_light", Color::White(), true);
  auto& row = root.AddComponent<TeamEntityController>();
  // Taking positions from the row's middle, the parts fit its 820 units: the badge spans -390 to
  // -290, the texts -260 to 120, the join button 130 to 330 and the report button 340 to 410, the
  // row's right edge. Widening one part means moving its neighbours.
  row._teamBadgePopUpController = &teamwidgets::Badge(root, "Badge", 100, {-340, 0});
  row.teamNameText = &Label(root, "TeamName", 38, {380, 60}, {-70, 18});
  row.teamNameText->richText = false;
  row.teamMembersCountText = &Label(root, "MembersCount", 30, {380, 44}, {-70, -34});
  GameObject& join = Child(root, "JoinButton");
  Place(join, {200, 90}, {230, 0});
  Picture(join, "button_green", Color::White(), true);
  row.joinButtons.push_back(&join.AddComponent<gui::Button>());
  // Both captions cover the same area of the button, so one of them has to be inactive; Init
  // settles which through SetJoinButtonState.
  GameObject& joinState = Child(join, "JoinState");
  Place(joinState, {200, 90});
  Label(joinState, "Label", 34, {200, 90}, {}, Color::White()).SetText("Join");
  row.joinStateObject = &joinState;
  GameObject& pending = Child(join, "PendingState");
  Place(pending, {200, 90});
  Label(pending, "Label", 30, {200, 90}, {}, Color::White()).SetText("Pending");
  row.pendingStateObject = &pending;
  row.reportButton = &teamwidgets::CaptionButton(root, "ReportButton", "button_red", "!", {70, 70}, {375, 0}, 40);
}

}  // namespace

void TeamEntityController::RegisterTemplate(std::string_view path) {
  engine::Resources::RegisterTemplate(path, BuildRow, "TeamEntity");
}

void TeamEntityController::Inject(di::Injector& in) {
  // Read in the order of Factory's parameters: report action, join action, model.
  in.Arg(_onReportTeamButtonClicked).Arg(_onJoinButtonPressed).Arg(_teamRowModel);
  in(_teamAvatarsConfig)(_uiEventManager);
}

void TeamEntityController::Start() {
  // Replaces whatever an Init call before Start had shown with the factory's model.
  Init(_teamRowModel);
  // An empty callback is not hooked up, since calling an empty std::function throws.
  if (_onJoinButtonPressed) JoinButtonPressed.Add([this](const TeamRowModel& model) { _onJoinButtonPressed(model); });
  if (_onReportTeamButtonClicked)
    ReportButtonPressed.Add(
        [this](const TeamRowModel& model, TeamEntityController& row) { _onReportTeamButtonClicked(model, row); });
}

void TeamEntityController::Init(const TeamRowModel& model) {
  _model = model;
  if (_teamBadgePopUpController != nullptr && _teamAvatarsConfig != nullptr)
    _teamBadgePopUpController->UpdateController(BadgeOfText(*_teamAvatarsConfig, model.avatarUrl));
  if (teamNameText != nullptr) teamNameText->SetPlainText(model.TeamName);
  if (teamMembersCountText != nullptr) teamMembersCountText->SetPlainText(model.TeamMembersCount);
  SetJoinButtonState(model.IsJoinButtonPending);
}

void TeamEntityController::SetJoinButtonState(bool pending) {
  if (joinStateObject != nullptr) joinStateObject->SetActive(!pending);
  if (pendingStateObject != nullptr) pendingStateObject->SetActive(pending);
}

void TeamEntityController::OnEnable() {
  // The lambda reads _model at the press, so a later Init also changes what the event carries.
  for (gui::Button* button : joinButtons)
    if (button != nullptr) button->onClick.Add([this] { JoinButtonPressed.Invoke(_model); });
  if (_uiEventManager != nullptr)
    _uiEventManager->SetButtonListener(reportButton, [this] { ReportButtonPressed.Invoke(_model, *this); }, true, 0.5f);
}

void TeamEntityController::OnDisable() {
  // Without this, disabling and enabling the row once would leave two join listeners, and one
  // press would ask twice.
  for (gui::Button* button : joinButtons)
    if (button != nullptr) button->onClick.Clear();
  if (reportButton != nullptr) reportButton->onClick.Clear();
}

void TeamEntityController::DestroySelf() { engine::Destroy(gameObject()); }

}  // namespace tilvane::teams
