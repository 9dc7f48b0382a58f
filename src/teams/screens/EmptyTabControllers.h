// The views of the chat and rating pages. Their pages stay empty until the team chat and the team ratings
// arrive; the tab machine already shows and hides them.
#pragma once
#include "teams/screens/TabViews.h"

namespace tilvane::teams {

class TeamChatTabController final : public TeamTabBaseController {
 protected:
  const std::type_info& StateType() const override { return typeid(TeamChatTabState); }
};

class RatingTabController final : public TeamTabBaseController {
 protected:
  const std::type_info& StateType() const override { return typeid(RatingState); }
};

}  // namespace tilvane::teams
