// The older walk through the clan tournament's popup, one tap a step: a welcome, the first crown lifted, the
// top teams' list and tab, the player's team and its tab (the popup switches to it), then back to the top
// teams with the info button lifted under the arrow; the end opens the information. Nothing in the game starts
// it any more (the teams tournament has its own tutorial); the manager holds it with the others.
#pragma once
#include <functional>
#include <vector>

#include "meta/flow/MapTutorial.h"
#include "meta/flow/TutorialStepScript.h"
#include "platform/engine/Object.h"

namespace tilvane::engine {
class Transform;
}

namespace tilvane::meta::flow::tutorials {

class ClanTournamentTutorial final : public MapTutorial {
 public:
  // The crown at an index, null when there is none.
  using CrownAccessor = std::function<engine::Transform*(int)>;

  void Inject(di::Injector& in);

  // The tutorial was not shown yet.
  [[nodiscard]] bool HasCondition() override;
  // It needs the popup's parts: started without them it ends at once, not shown.
  void StartTutorial(std::function<void()> onComplete) override;
  void StartTutorial(CrownAccessor crownAccessor, engine::Transform& topTeamsParent, engine::Transform& topTeamsTab,
                     std::function<void()> onMyTeam, engine::Transform& myTeamParent, engine::Transform& myTeamTab,
                     std::function<void()> onTopTeams, engine::Transform& infoButton, std::function<void()> onInfoButton);
  void FinishTutorial() override;

 private:
  void Lift(engine::Transform* transform);
  void PutBack();

  TutorialStepScript _script;
  std::vector<engine::Ref<engine::Transform>> _lifted;
  std::function<void()> _onInfoButton;
};

}  // namespace tilvane::meta::flow::tutorials
