// The team panel as its manager and the pages' managers drive it: two groups of pages (before and after
// joining a team), the header's name and badge, and the panel's own events.
#pragma once
#include <string_view>

#include "platform/core/Event.h"
#include "teams/state/TeamTab.h"

namespace tilvane::teams {

class ITeamPanelController {
 public:
  virtual ~ITeamPanelController() = default;
  virtual core::Event<TeamTab>& PostJoinPanelEnabled() = 0;
  virtual core::Event<TeamTab>& PreJoinPanelEnabled() = 0;
  virtual core::Event<>& OnCloseButtonClicked() = 0;
  virtual core::Event<>& OnInfoButtonClick() = 0;
  // Shows or hides a group; shown, it raises its event with the tab (`None`: the configured default) and
  // presses that tab's button.
  virtual void SetActivePreJoinPanel(bool activeState, TeamTab defaultOpeningTab) = 0;
  virtual void SetActivePostJoinPanel(bool activeState, TeamTab defaultOpeningTab) = 0;
  virtual void SetTeamAvatar(int avatarID) = 0;
  virtual void SetTeamName(std::string_view text) = 0;
};

}  // namespace tilvane::teams
