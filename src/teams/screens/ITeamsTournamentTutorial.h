// The tournament's tutorial as its main popup starts it; the map's tutorial manager implements it and the map
// scene binds the two.
#pragma once
#include <functional>

namespace tilvane::engine {
class Transform;
}

namespace tilvane::teams {

class ITeamsTournamentTutorial {
 public:
  virtual ~ITeamsTournamentTutorial() = default;
  virtual bool HasTeamsTournamentTutorial() = 0;
  virtual void StartTeamsTournamentTutorial(engine::Transform& firstRowCrowns, engine::Transform& topTeamsTransforms,
                                            std::function<void()> switchToPlayers, engine::Transform& myTeamsTransforms,
                                            engine::Transform& mainPopup, std::function<void()> openInfoPopup,
                                            engine::Transform& infoPopupRect) = 0;
  // Ends a running tournament tutorial unsaved, as when its popup closes before the end.
  virtual void EndTeamsTournamentTutorial() = 0;
};

}  // namespace tilvane::teams
