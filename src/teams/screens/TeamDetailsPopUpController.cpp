/*
 * Builds the team details popup in code, shows a TeamDetailsModel in it and passes button presses
 * on. Presses travel through the popup's events to the callbacks its creator supplied at
 * injection, so the popup itself makes no requests. UpdateController runs in Awake with the
 * injected model and can run again when the real data is known; the member rows are added
 * separately through MakeUserEntities.
 */
#include "teams/screens/TeamDetailsPopUpController.h"

#include <exception>

#include "app/services/CoroutineHandler.h"
#include "app/services/Utils.h"
#include "platform/di/Injector.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Resources.h"
#include "platform/gui/Button.h"
#include "platform/gui/Text.h"
#include "platform/gui/WidgetBuilder.h"
#include "teams/screens/CreateTeamTabController.h"
#include "teams/screens/TeamBadges.h"
#include "teams/screens/TeamWidgets.h"
#include "teams/state/TeamAvatarsConfig.h"
#include "teams/state/TeamConfig.h"
#include "ui/kit/HorizontalSiblingFitter.h"
#include "ui/kit/UIEventManager.h"

namespace tilvane::teams {
namespace {

using namespace gui::widgets;
using engine::Color;
using engine::GameObject;

// Adds one caption and value line and returns only the value's text, as the caption never changes.
// Both halves are 400 wide and centred at -210 and 210, so they cover -410 to -10 and 10 to 410,
// filling the 820 line with a gap of 20.
gui::Text& Field(GameObject& panel, const char* name, const char* caption, float y) {
  GameObject& line = Child(panel, name);
  Place(line, {820, 54}, {0, y});
  Label(line, "Caption", 32, {400, 54}, {-210, 0}).SetText(caption);
  gui::Text& value = Label(line, "Value", 32, {400, 54}, {210, 0});
  // Values are shown as written, without reading any markup in them.
  value.richText = false;
  return value;
}

void BuildDetailsPopup(GameObject& root) {
  GameObject& panel = teamwidgets::PopupFrame(root, {960, 1500});
  auto& popup = root.AddComponent<TeamDetailsPopUpController>();
  popup.badge = &teamwidgets::Badge(panel, "Badge", 150, {-320, 600});
  popup.teamNameText = &Label(panel, "TeamName", 48, {560, 80}, {60, 630});
  popup.teamTypeText = &Label(panel, "TeamType", 32, {560, 50}, {60, 560});
  popup.teamDescriptionText = &Label(panel, "Description", 30, {820, 100}, {0, 460});
  popup.membersCountText = &Field(panel, "Members", "Members", 380);
  popup.minLevelText = &Field(panel, "MinLevel", "Minimum level", 320);
  popup.weeklyHelpsText = &Field(panel, "WeeklyHelps", "Weekly helps", 260);
  popup.teamScoreText = &Field(panel, "Score", "Score", 200);
  // The list is 700 high around -200, so it runs from 150 down to -550. That fits between the
  // Score line, which ends at 173, and the buttons, which begin at -585; changing one of these
  // heights means checking the others.
  popup.container = &teamwidgets::ScrollList(panel, "Container", {820, 700}, {0, -200}, 8);
  GameObject& join = Child(panel, "JoinButton");
  Place(join, {360, 110}, {-200, -640});
  Picture(join, "button_green", Color::White(), true);
  popup.joinButton = &join.AddComponent<gui::Button>();
  // The join, pending and grey states are laid over each other on one button. SetJoinButtonState
  // shows one of them at a time, so a new state has to be added there too.
  GameObject& joinState = Child(join, "JoinState");
  Place(joinState, {360, 110});
  Label(joinState, "Label", 40, {360, 110}, {}, Color::White()).SetText("Join");
  popup.joinStateObject = &joinState;
  GameObject& pending = Child(join, "PendingState");
  Place(pending, {360, 110});
  Picture(pending, "button_orange");
  Label(pending, "Label", 36, {360, 110}, {}, Color::White()).SetText("Request sent");
  popup.pendingStateObject = &pending;
  GameObject& gray = Child(join, "GrayState");
  Place(gray, {360, 110});
  Picture(gray, "button_grey");
  Label(gray, "Label", 40, {360, 110}, {}, Color::White()).SetText("Join");
  popup.grayJoinStateObject = &gray;
  popup.reportButton = &teamwidgets::CaptionButton(panel, "ReportButton", "button_red", "Report", {300, 110}, {220, -640}, 36);
}

}  // namespace

void TeamDetailsPopUpController::RegisterTemplate(std::string_view path) {
  engine::Resources::RegisterTemplate(path, BuildDetailsPopup, "TeamDetailsPopUp");
}

void TeamDetailsPopUpController::Inject(di::Injector& in) {
  // These are the factory's arguments and must be taken in the order in which the creator passes
  // them.
  in.Arg(_model).Arg(_onClose).Arg(_onJoin).Arg(_onReport);
  in(_uiEventManager)(_teamConfig)(_teamAvatarsConfig)(_userEntityFactory).Optional(_coroutineHandler);
  // An empty callback is not connected, since calling an empty std::function throws.
  if (_onClose) CloseButtonPressed.Add([this] { _onClose(); });
  if (_onJoin) JoinButtonPressed.Add([this](const std::string& id, TeamDetailsPopUpController& p) { _onJoin(id, p); });
  if (_onReport)
    ReportButtonPressed.Add([this](const std::string& id, TeamDetailsPopUpController& p) { _onReport(id, p); });
}

void TeamDetailsPopUpController::Awake() {
  if (_uiEventManager != nullptr) {
    // The team id is read at the moment of the press, not when the listener is set, so after
    // UpdateController the buttons act on the new team.
    _uiEventManager->SetButtonListener(joinButton, [this] { JoinButtonPressed.Invoke(_model.TeamID, *this); }, true, 0.5f);
    _uiEventManager->SetButtonListener(reportButton, [this] { ReportButtonPressed.Invoke(_model.TeamID, *this); }, true, 0.5f);
  }
  try {
    UpdateController(_model);
  } catch (const std::exception&) {
    // The empty model of a popup that waits for its team has nothing to show yet.
  }
}

void TeamDetailsPopUpController::UpdateController(const TeamDetailsModel& model) {
  // Awake passes _model itself, so the parameter may be the same object as the member. The copy is
  // done first, so the stored model is current even if a later step throws.
  _model = model;
  if (teamTypeText != nullptr && _teamConfig != nullptr) teamTypeText->SetText(TeamTypeText(*_teamConfig, model.IsPublicTeam));
  if (teamNameText != nullptr) teamNameText->SetPlainText(model.TeamName);
  if (teamDescriptionText != nullptr) teamDescriptionText->SetPlainText(model.Description);
  if (weeklyHelpsText != nullptr) weeklyHelpsText->SetPlainText(model.WeeklyHelps);
  if (teamScoreText != nullptr) teamScoreText->SetPlainText(model.Score);
  if (minLevelText != nullptr) minLevelText->SetPlainText(model.MinLevel);
  if (membersCountText != nullptr) membersCountText->SetPlainText(model.MembersCount);
  // An empty avatar id, as in a popup still waiting for its team, leaves the badge as it is
  // instead of looking one up.
  if (badge != nullptr && _teamAvatarsConfig != nullptr && !model.AvatarID.empty())
    badge->UpdateController(BadgeOfText(*_teamAvatarsConfig, model.AvatarID));
  SetJoinButtonState(model.IsJoinButtonPending, model.IsJoinButtonNotActive);
  if (_coroutineHandler != nullptr) {
    // The dotted leader lines follow the labels' new widths once the layout has settled.
    const engine::Ref<TeamDetailsPopUpController> self(this);
    // Fits at three moments, so a layout that settles late is still caught. The popup may close
    // within that second, so each pass looks it up through self and does nothing once it is gone.
    for (const float delay : {0.15f, 0.3f, 1.0f}) {
      _coroutineHandler->ActionAfterDelay(delay, [self] {
        if (TeamDetailsPopUpController* popup = self.Get())
          for (ui::HorizontalSiblingFitter* fitter : popup->gameObject().GetComponentsInChildren<ui::HorizontalSiblingFitter>())
            fitter->Fit();
      });
    }
  }
}

// Not active outranks pending: with both flags set, only the grey state is shown. With neither
// set, the join state is shown, and that is the only case in which the button can be pressed.
void TeamDetailsPopUpController::SetJoinButtonState(bool isJoinButtonPending, bool isJoinButtonNotActive) {
  const bool join = !isJoinButtonNotActive && !isJoinButtonPending;
  const bool pending = !isJoinButtonNotActive && isJoinButtonPending;
  if (joinStateObject != nullptr) joinStateObject->SetActive(join);
  if (pendingStateObject != nullptr) pendingStateObject->SetActive(pending);
  if (grayJoinStateObject != nullptr) grayJoinStateObject->SetActive(isJoinButtonNotActive);
  if (joinButton != nullptr) joinButton->interactable = join;
}

// Adds rows without removing earlier ones, so a second call on the same popup extends the list.
void TeamDetailsPopUpController::MakeUserEntities(const std::vector<TeamUserEntityModel>& models) {
  if (_userEntityFactory == nullptr || container == nullptr) return;
  // Rows are numbered from 1, so the first model, at index 0, gets number 1. If a row cannot be
  // created it is skipped, and the later ones keep their own numbers.
  for (std::size_t i = 0; i < models.size(); ++i)
    if (UserEntityController* row = _userEntityFactory->Create(models[i], static_cast<int>(i) + 1))
      app::Utils::ChangeItemParent(row->transform(), container->transform());
}

}  // namespace tilvane::teams
