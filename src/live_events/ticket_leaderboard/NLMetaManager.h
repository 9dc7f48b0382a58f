// What the map does when the player opens the NL event (its button, the map's NL object, the mission-league
// popups and the automatic action): the pre-active message, the activation scenario first, the name prompt
// once, the activation popup, the main popup once the leaderboard is read, else the error message whose
// retry refreshes and opens again. Application-wide; main thread only.
#pragma once

namespace tilvane::app {
struct CoreMetaData;
struct NLConfigs;
}  // namespace tilvane::app
namespace tilvane::di {
class Injector;
}
namespace tilvane::storage {
class PlayerPrefsManager;
}

namespace tilvane::live_events {

class INLMapScreens;
class LiveEventPopupsManager;
class NLManager;

class NLMetaManager {
 public:
  virtual ~NLMetaManager() = default;
  void Inject(di::Injector& in);

  virtual void OpenNL();
  void OpenNLState();
  // Back from an NL level while the event is active and its main screen was open: it opens again.
  virtual bool ShouldShowMainScreen() const;
  // The event is post-active and its main popup was not shown in this map scene.
  virtual bool ShouldOpenNL();
  bool IsLeaderboardDataFetched() const;
  // The activation popup's button: refresh behind the loading overlay, then open.
  void OnActivationScenarioDone();
  void MoveCameraToNLStage();
  // The map scene attaches its screens for its lifetime; detaching other screens than the attached does
  // nothing. Without any, nothing of the map is shown and the name prompt counts as closed at once.
  void AttachMap(INLMapScreens* map) { _screens = map; }
  void DetachMap(INLMapScreens* map) {
    if (_screens == map) _screens = nullptr;
  }

 private:
  void RefreshAndOpen();

  NLManager* _nlManager = nullptr;
  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  const app::NLConfigs* _configs = nullptr;
  app::CoreMetaData* _coreMetaData = nullptr;
  LiveEventPopupsManager* _livePopups = nullptr;
  INLMapScreens* _screens = nullptr;
};

}  // namespace tilvane::live_events
