// The map scene's side of the mission leagues' screens (live_events::IMissionLeagueMapFlow): the map's
// state machine and popup queue, the other features' client records, the leagues' tutorials and meta
// managers. While the scene lives it also gives the meta managers the factories of the leagues' start and
// main popups (the first league's main popup goes through the popup queue, see LiveEventMapScreens).
// Scene-wide; main thread only.
#pragma once
#include "live_events/screens/IMissionLeagueMapFlow.h"
#include "live_events/screens/MissionLeaguePopupController.h"
#include "live_events/screens/NewSquidGameHintPopupController.h"
#include "platform/di/Interfaces.h"
#include "platform/di/Lifecycle.h"

namespace tilvane::di {
class Injector;
}
namespace tilvane::storage {
class PlayerPrefsManager;
}
namespace tilvane::live_events {
class NLManager;
}

namespace tilvane::meta {

class MetaGameStateManager;
class NewSquidGameMetaManager;
class PopupManager;
class SquidGameMetaManager;
class TutorialManager;

class MissionLeagueMapFlow final : public live_events::IMissionLeagueMapFlow, public di::IInitializable,
                                   public di::IDisposable {
 public:
  using Interfaces = di::Interfaces<live_events::IMissionLeagueMapFlow>;
  void Inject(di::Injector& in);
  void Initialize() override;
  void Dispose() override;

  void ChangeState(live_events::MissionLeagueMapState state) override;
  void ShowPopup(live_events::MissionLeagueMapPopup popup) override;
  bool IsFeatureActive(live_events::MissionLeagueMapPopup popup) const override;
  bool HasTutorial(live_events::MissionLeagueGeneration generation) override;
  void StartTutorial(live_events::MissionLeaguePopupController& popup, std::function<void()> showLeaderboardTab,
                     std::function<void()> onEnd) override;
  bool HasIconTutorial() override;
  void StartIconTutorial() override;
  void OpenEvent(live_events::MissionLeagueGeneration generation) override;

 private:
  MetaGameStateManager* _stateManager = nullptr;
  PopupManager* _popupManager = nullptr;
  TutorialManager* _tutorialManager = nullptr;
  SquidGameMetaManager* _squidGameMetaManager = nullptr;
  NewSquidGameMetaManager* _newSquidGameMetaManager = nullptr;
  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  live_events::NLManager* _nlManager = nullptr;
  live_events::SquidGameActivationPopupController::Factory* _activationFactory = nullptr;
  live_events::NewSquidGameActivationPopupController::Factory* _newActivationFactory = nullptr;
  live_events::NewSquidGamePopupController::Factory* _newMainFactory = nullptr;
  live_events::NewSquidGameHintPopupController::Factory* _newHintFactory = nullptr;
};

}  // namespace tilvane::meta
