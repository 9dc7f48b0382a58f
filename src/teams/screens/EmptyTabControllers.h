// The view of the chat page. Its page stays empty until the team chat arrives; the tab machine already
// shows and hides it.
#pragma once
#include "teams/screens/TabViews.h"

namespace tilvane::teams {

class TeamChatTabController final : public TeamTabBaseController {
 protected:
  const std::type_info& StateType() const override { return typeid(TeamChatTabState); }
};

}  // namespace tilvane::teams
