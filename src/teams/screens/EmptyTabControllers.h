// The view of the rating page. Its page stays empty until the team ratings arrive; the tab machine already
// shows and hides it.
#pragma once
#include "teams/screens/TabViews.h"

namespace tilvane::teams {

class RatingTabController final : public TeamTabBaseController {
 protected:
  const std::type_info& StateType() const override { return typeid(RatingState); }
};

}  // namespace tilvane::teams
