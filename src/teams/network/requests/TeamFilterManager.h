// Hides the teams the player has reported from every team list (map scene): a team goes when its
// `metaData.isReported` is set, or when its `metaData.reportedList` holds the player's backend user name
// (exact). The rest keep their order.
#pragma once
#include <vector>

#include "teams/network/TeamRecords.h"

namespace tilvane::di {
class Injector;
}

namespace tilvane::teams {

class NakamaUtils;

class TeamFilterManager {
 public:
  void Inject(di::Injector& in);
  // Removes them from the given list itself and returns it.
  std::vector<Team>& RemoveBannedTeams(std::vector<Team>& teams) const;

 private:
  const NakamaUtils* _nakamaUtils = nullptr;
};

}  // namespace tilvane::teams
