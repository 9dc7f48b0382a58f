// The messages between the team screens, carried by the map scene's signal bus. TeamInstaller declares them
// in the order of TeamSignalList. A signal raised with no listener does nothing; `AvatarTeamSelected` is
// declared and never raised.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/engine/PointerHandlers.h"
#include "teams/network/TeamRecords.h"
#include "teams/state/TeamTab.h"

namespace tilvane::teams {

class EditTeamPopUpController;
struct EditTeamModel;

// A badge id.
struct AvatarID {
  int ID = 0;
  bool operator==(const AvatarID&) const = default;
};

// One player as the offline doubles and a team row's details describe one.
struct PlayerInfo {
  std::string Name;
  std::string ID;
  std::string Avatar;
  std::int32_t Level = 0;
  std::string UserName;
};

struct TeamRowClicked {
  std::string TeamID;
  std::string AdminID;
  bool IsPublicTeam = false;
  std::string teamName;
  std::string Description;
  std::string minLevel;
  std::string membersCount;
  std::string Score;
  std::string WeeklyHelps;
  std::vector<PlayerInfo> UserInfos;
  std::string AvatarID;
  bool IsJoinButtonPending = false;
  bool IsJoinButtonDeActivated = false;
  std::function<void(const std::string& teamId)> OnTeamReported;
};
struct AvatarTeamSelected {
  teams::AvatarID AvatarID;
};
// What TeamCreated, TeamJoined and TeamEdited carry.
struct TeamSummarySignal {
  teams::AvatarID AvatarID;
  std::string TeamName;
  std::string TeamDescription;
  int TeamMinLevelEntry = 0;
  bool IsTeamPublic = false;
};
struct TeamCreated : TeamSummarySignal {};
struct TeamJoined : TeamSummarySignal {};
struct TeamEdited : TeamSummarySignal {};
struct TeamLeft {};
struct AvatarSelectionConformButtonClicked {
  teams::AvatarID AvatarID;
};
struct AvatarSelectionOpenButtonClicked {};
struct TeamEditButtonClicked {
  teams::EditTeamPopUpController* EditTeamPopUpController = nullptr;  // the edit popup's view
  const teams::EditTeamModel* EditTeamModel = nullptr;
};
struct PostJoinPanelEnabled {
  TeamTab PostJoinTeamTabToGo = TeamTab::None;
};
struct PreJoinPanelEnabled {
  TeamTab PreJoinTeamTabToGo = TeamTab::None;
};
struct OnPointerDown {
  engine::PointerEventData EventData;
};
struct TeamLoading {
  bool ActiveState = false;
};
struct CloseTeamPopup {};
struct ActivatePointerHandler {};
struct DeActivatePointerHandler {};
struct PrivateTeamRequested {};

// The seventeen signals in the order they are declared.
using TeamSignalList =
    std::tuple<TeamRowClicked, AvatarTeamSelected, TeamCreated, TeamJoined, TeamEdited, TeamLeft,
               AvatarSelectionConformButtonClicked, AvatarSelectionOpenButtonClicked, TeamEditButtonClicked,
               PostJoinPanelEnabled, PreJoinPanelEnabled, OnPointerDown, TeamLoading, CloseTeamPopup,
               ActivatePointerHandler, DeActivatePointerHandler, PrivateTeamRequested>;

}  // namespace tilvane::teams
