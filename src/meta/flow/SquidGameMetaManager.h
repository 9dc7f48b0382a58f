// Which screen of the first mission league opens when the player enters it from the map: the week's
// activation popup until the player accepts it; otherwise the leaderboard is fetched when it is not yet, the
// done-missions count is taken when the hint popup is due, and the main popup opens. The screens themselves
// are the map's (OpenActivationPopup, OpenMainPopup); unset, nothing opens. Application-wide; main thread.
#pragma once
#include <functional>

namespace tilvane::di {
class Injector;
}
namespace tilvane::storage {
class PlayerPrefsManager;
}
namespace tilvane::live_events {
class SquidGameManager;
class SquidGameTournamentManager;
}  // namespace tilvane::live_events

namespace tilvane::meta {

class SquidGameMetaManager {
 public:
  virtual ~SquidGameMetaManager() = default;
  void Inject(di::Injector& in);
  virtual void OpenPopup();

  std::function<void()> OpenActivationPopup;
  // Shows the main popup through the popup queue (SquidGamePopupHandler), not automatically.
  std::function<void()> OpenMainPopup;

 private:
  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  live_events::SquidGameManager* _squidGameManager = nullptr;
  live_events::SquidGameTournamentManager* _tournamentManager = nullptr;
};

}  // namespace tilvane::meta
