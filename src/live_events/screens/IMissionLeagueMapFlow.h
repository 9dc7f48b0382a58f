// What the mission leagues' screens ask of the map scene above them: its state machine, its popup queue,
// the other features' client records and the leagues' tutorials. The map scene implements it and the map's
// installer binds it; without a binding (a test, a tool) the screens still open and close, and every
// request to the map is dropped. Main thread only.
#pragma once
#include <functional>

#include "live_events/IMissionLeagueScreens.h"

namespace tilvane::live_events {

// The map states the screens switch to, by the map's own numbers.
enum class MissionLeagueMapState { Default = 2, LevelStatus = 4, SquidGame = 6, NewSquidGame = 8 };

// The popups the screens open through the map's popup queue (never as automatic popups).
enum class MissionLeagueMapPopup {
  CatSaga,
  ProgressiveDiscount,
  SeasonPass,
  RewardPass,
  ChainOffer,
  Parrot,
  EndlessTreasure,
  NLMain,
  SquidGamePreActivation,
  NewSquidGamePreActivation,
};

class MissionLeaguePopupController;

class IMissionLeagueMapFlow {
 public:
  virtual ~IMissionLeagueMapFlow() = default;
  virtual void ChangeState(MissionLeagueMapState state) = 0;
  virtual void ShowPopup(MissionLeagueMapPopup popup) = 0;
  // The feature behind a popup runs by its client record (the pre-activation popups always answer true).
  virtual bool IsFeatureActive(MissionLeagueMapPopup popup) const = 0;
  // The league's main-popup tutorial: due, and started with the popup (whose parts it points at) and its two
  // actions: the switch to the leaderboard tab and the end.
  virtual bool HasTutorial(MissionLeagueGeneration generation) = 0;
  virtual void StartTutorial(MissionLeaguePopupController& popup, std::function<void()> showLeaderboardTab,
                             std::function<void()> onEnd) = 0;
  // The second league's map-icon tutorial after its start popup.
  virtual bool HasIconTutorial() = 0;
  virtual void StartIconTutorial() = 0;
  // Opens the league as the map does on entering its state (the meta manager's OpenPopup).
  virtual void OpenEvent(MissionLeagueGeneration generation) = 0;
};

}  // namespace tilvane::live_events
