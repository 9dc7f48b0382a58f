// The stepping of a team's minimum entry level, shared by the create page and the edit popup: up to the next
// multiple of TeamConfig.increaseLevelStep, never above the player's current level; down to the multiple
// below, never below TeamConfig.minLevelTeamEntry. A step of 0 (refused by the asset loader anyway) leaves
// the value as it is.
#pragma once

namespace tilvane::di {
class Injector;
}
namespace tilvane::storage {
class PlayerPrefsManager;
}

namespace tilvane::teams {

struct TeamConfig;

class EditCreateTeamManager {
 public:
  void Inject(di::Injector& in);

  int IncreaseMinLevelEntry(int value) const;
  int OnDecreaseMinLevelEntry(int value) const;

  // The same with the level and the configuration given (for the two above and their tests).
  static int Increase(int value, int step, int playerLevel);
  static int Decrease(int value, int step, int floor);

 private:
  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  const TeamConfig* _teamConfig = nullptr;
};

}  // namespace tilvane::teams
