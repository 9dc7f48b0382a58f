/*
 * Turns the server's member list into the rows of the my-team page and carries out kicks. Reaching
 * the page's state starts a request whose reply goes to OnMembers, which rebuilds the models,
 * sorts them and has the row factory make one row per model inside the view's container. A press
 * on a row's kick button comes back through the callback stored in its model, and a successful
 * kick reloads the state, so the list is fetched again rather than edited in place.
 */
#include "teams/screens/MyTeamManager.h"

#include <algorithm>

#include "app/services/LogHelper.h"
#include "app/services/Utils.h"
#include "platform/async/Task.h"
#include "platform/di/Injector.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "teams/network/requests/GetMembersNetwork.h"
#include "teams/screens/TeamRequestPorts.h"
#include "teams/filters/BadWordsFilterManager.h"
#include "teams/screens/MyTeamTabController.h"
#include "teams/screens/TeamText.h"
#include "teams/state/NakamaUtils.h"
#include "teams/state/PlayerTeamCurrentData.h"
#include "teams/state/TeamConfig.h"
#include "teams/state/TeamGeneralData.h"
#include "teams/state/TeamLoadingManager.h"
#include "ui/kit/UIMessageManager.h"

namespace tilvane::teams {

// The dash is not a number, so the sort in OnMembers counts it as 0 and such members end up last.
std::string LevelText(int level) { return level < 1 ? "-" : std::to_string(level); }

// The guest text is the entry's default value, with "Guest" as the last resort. Without a filter
// the display name is returned as it came.
std::string NickName(const BadWordsFilterManager* filter, const TeamConfig& config, const std::string& displayName) {
  if (displayName.empty()) {
    const auto& guest = config.localizedStringGuestUser;
    return guest.defaultValue.empty() ? "Guest" : guest.defaultValue;
  }
  return filter != nullptr ? filter->FindBadWordAndReplaceWithStar(displayName) : displayName;
}

// Must run before the state is reached: the handlers below use most of these pointers without a
// null check.
void MyTeamManager::Inject(di::Injector& in) {
  in(_view)(_getTeamMembers)(_kickUserNetwork)(_rowFactory)(_playerTeamCurrentData)(_teamGeneralData)(
      _teamLoadingManager)(_nakamaUtils)(_badWordsFilterManager)(_teamConfig)(_uiMessageManager)(_stateMachine);
}

void MyTeamManager::OnTargetStateReached() {
  // Models() is empty while the request runs, but the old row objects stay until the reply
  // replaces them.
  _models.clear();
  TeamMembersDTO dto;
  if (_playerTeamCurrentData->Team) dto.teamId = _playerTeamCurrentData->Team->Group.Id;
  // The loading callbacks copy this pointer instead of capturing the manager, so they do not
  // depend on it while the request runs.
  TeamLoadingManager* loading = _teamLoadingManager;
  async::Forget(_getTeamMembers->GetTeamMembers(
      std::move(dto), _guard([this](const TeamMembersResponseDTO& reply) { OnMembers(reply); }),
      [](GetTeamMembersErrorRespone) {}, [loading] { loading->StartInPopupLoading(); },
      [loading] { loading->FinishInPopupLoading(); }));
}

void MyTeamManager::OnMembers(const TeamMembersResponseDTO& reply) {
  engine::Transform& container = _view->GetContainer();
  for (int i = 0; i < container.ChildCount(); ++i) engine::Destroy(container.GetChild(i)->gameObject());
  _models.clear();
  const std::optional<Team>& team = _teamGeneralData->CurrentTeam();
  // The leader record comes first, then the team's creator; with no team the id stays empty.
  const std::string leaderId =
      team ? (team->leader ? team->leader->userId : team->creatorId) : std::string();
  const std::string player = _nakamaUtils->GetNakamaUserName();
  if (reply.members) {
    for (const TeamMember& member : *reply.members) {
      // A record with just one of the two ids is still listed.
      if (member.user.userId.empty() && member.user.username.empty()) {
        app::LogHelper::WriteWarning("[MyTeamManager]: a member without a user is left out.");
        continue;
      }
      MyTeamUserRowModel model;
      model.Level = LevelText(member.user.metadata.level);
      model.Name = NickName(_badWordsFilterManager, *_teamConfig, member.user.displayName);
      model.Avatar = member.user.avatarUrl;
      model.HelpsCount = "0";
      model.IsOnline = member.user.metadata.online;
      // The player is matched by username, while the leader is matched by user id.
      model.IsPlayerRow = member.user.username == player;
      // Without the empty check, a member with no user id would get the leader badge whenever the
      // leader is unknown.
      model.IsLeader = !leaderId.empty() && member.user.userId == leaderId;
      model.OnKickButtonClicked = _guard([this](const TeamMember& kicked) { OnKickButtonClicked(kicked); });
      model.TeamMemberInfo = member;
      _models.push_back(std::move(model));
    }
  }
  // Levels are compared as numbers, since as text "9" would rank above "10".
  std::stable_sort(_models.begin(), _models.end(), [](const MyTeamUserRowModel& a, const MyTeamUserRowModel& b) {
    return ParseLevel(a.Level, 0) > ParseLevel(b.Level, 0);
  });
  for (std::size_t i = 0; i < _models.size(); ++i) {
    // Ranks start at 1 and follow the sorted order, so rows must be made after the sort.
    if (MyTeamUserRowController* row = _rowFactory->Create(_models[i], static_cast<int>(i) + 1))
      app::Utils::ChangeItemParent(row->transform(), container);
  }
  // The count is of listed members, so those left out above do not add to it: 12 rows with a
  // maximum of 50 give "12/50".
  _view->UpdateController(std::to_string(_models.size()) + "/" + std::to_string(_teamConfig->maxTeamMemberCount));
}

void MyTeamManager::OnKickButtonClicked(const TeamMember& member) {
  // Copied because the confirmation is answered later, when the row that owns this member may be
  // gone.
  const std::string userId = member.user.userId;
  const std::string name = NickName(_badWordsFilterManager, *_teamConfig, member.user.displayName);
  auto kick = _guard([this, userId] {
    // The outer guard covers the wait for the confirmation, this one the wait for the server's
    // reply.
    async::Forget(_kickUserNetwork->KickUser(_guard([this] { _stateMachine->ReloadCurrentState(); }),
                                             [messages = _uiMessageManager](const ErrorCode&) {
                                               messages->Show(ui::UIMessage::ShowFailedToKickMember);
                                             },
                                             userId));
  });
  _uiMessageManager->Show(ui::UIMessage::ShowKickUserConfirmation, nullptr, std::function<void()>(kick), name);
}

}  // namespace tilvane::teams
