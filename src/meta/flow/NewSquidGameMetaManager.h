// Which screen of the second mission league opens when the player enters it from the map: its activation
// popup until the player accepts it; otherwise the leaderboard is fetched when it is not yet, then the hint
// popup when it is due and not yet shown, else the main popup. Each is made by its factory, which the map
// sets (unset, nothing opens). Application-wide; main thread.
#pragma once
#include <functional>

namespace tilvane::di {
class Injector;
}
namespace tilvane::storage {
class PlayerPrefsManager;
}
namespace tilvane::live_events {
class NewSquidGameManager;
class NewSquidGameTournamentManager;
}  // namespace tilvane::live_events

namespace tilvane::meta {

class NewSquidGameMetaManager {
 public:
  virtual ~NewSquidGameMetaManager() = default;
  void Inject(di::Injector& in);
  virtual void OpenPopup();

  std::function<void()> OpenActivationPopup;
  std::function<void()> OpenHintPopup;
  std::function<void()> OpenMainPopup;

 private:
  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  live_events::NewSquidGameManager* _newSquidGameManager = nullptr;
  live_events::NewSquidGameTournamentManager* _tournamentManager = nullptr;
};

}  // namespace tilvane::meta
