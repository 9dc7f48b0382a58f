// The tutorials of the two mission leagues, played inside the league's main popup on its first opening.
// The first league's walks through the welcome, the mission cards, the day's step marks and the leaderboard
// tab's button (its tap switches the tab), then a sample leaderboard. The second league's has an icon part,
// ten frames after its start popup closes, that points at the league's map button until it is clicked, and
// a popup part: the welcome, the daily bar, the league slider and icons, then (on the leaderboard tab) a
// sample leaderboard and its podium. The sample rows are the tutorial's own: they go when it ends, leaving
// the list to the popup. A popup that closes mid-way ends its tutorial, not done; started without a popup, a
// tutorial ends at once, not done. Each is a short table of steps (TutorialStepScript). Main thread only.
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "live_events/screens/LeaderboardRecordController.h"
#include "meta/flow/MapTutorial.h"
#include "meta/flow/TutorialStepScript.h"

namespace tilvane::app {
class CoroutineHandler;
struct BuildConfigs;
struct NewSquidGameConfig;
struct TutorialStepConfig;
struct SquidGameConfig;
}  // namespace tilvane::app
namespace tilvane::live_events {
class LeaderboardRecordController;
class MissionLeaguePopupController;
}  // namespace tilvane::live_events

namespace tilvane::meta::flow::tutorials {

// What the two popup tutorials share: the popup, its close, the sample leaderboard and the end.
class LeagueTutorial : public MapTutorial {
 public:
  // It needs the popup: started without it it ends at once, not done.
  void StartTutorial(std::function<void()> onComplete) override;
  void FinishTutorial() override { Finish(true); }
  // The popup closed before the end: the overlay and the sample rows go, the done flag stays unset.
  void EndUnfinished();

 protected:
  void InjectLeague(di::Injector& in);
  // Keeps the popup and its actions, listens for its close and makes the overlay.
  TutorialCanvasController& TakePopup(live_events::MissionLeaguePopupController& popup,
                                      std::function<void()> onOtherTabButtonClicked,
                                      std::function<void()> onTutorialFinished);
  [[nodiscard]] live_events::MissionLeaguePopupController* Popup() const { return _popup.Get(); }
  // The popup's part; null without the popup or the part.
  [[nodiscard]] engine::GameObject* Part(engine::GameObject* live_events::MissionLeaguePopupController::*member) const;
  // The leaderboard tab with the sample rows under the step's text; once laid out, the tab is in the hole.
  std::vector<TutorialStepScript::Step> LeaderboardSteps(TutorialCanvasController& canvas, const app::TutorialStepConfig& step);
  // A hole on the popup's part (default padding, clicks passing through); none when the part is missing.
  void Hole(engine::GameObject* part, bool round = false);
  // Switches the popup to its leaderboard tab.
  void ShowOtherTab();
  // The three sample rows under the top-players list; three frames later, once laid out, their first two
  // children carry the row's index in their names.
  void FillSampleRows();
  void NameSampleRows();
  void RemoveSampleRows();
  virtual void SetDone() = 0;
  void Finish(bool success);

  app::CoroutineHandler* _coroutineHandler = nullptr;
  const app::BuildConfigs* _buildConfigs = nullptr;
  TutorialStepScript _script;

 private:
  void Unlisten();

  live_events::LeaderboardRecordController::Factory* _recordFactory = nullptr;
  engine::Ref<live_events::MissionLeaguePopupController> _popup;
  std::function<void()> _onOtherTabButtonClicked;
  std::function<void()> _onTutorialFinished;
  std::uint64_t _closed = 0;
  bool _running = false;
};

class SquidGameTutorial final : public LeagueTutorial {
 public:
  void Inject(di::Injector& in);

  // The league runs on this device and the tutorial is not done.
  [[nodiscard]] bool HasCondition() override;
  using LeagueTutorial::StartTutorial;
  void StartTutorial(live_events::MissionLeaguePopupController& popup, std::function<void()> onOtherTabButtonClicked,
                     std::function<void()> onTutorialFinished);

 private:
  void SetDone() override;

  const app::SquidGameConfig* _config = nullptr;
};

class NewSquidGameTutorial final : public LeagueTutorial {
 public:
  void Inject(di::Injector& in);

  // The league runs on this device and the popup part is not done.
  [[nodiscard]] bool HasCondition() override;
  // The league runs on this device and the icon part is not done.
  [[nodiscard]] bool HasIconCondition();
  // The icon part: ten frames later, the map's league button is holed until its click; without the button it
  // ends at once, not done.
  void StartIconTutorial();
  using LeagueTutorial::StartTutorial;
  void StartTutorial(live_events::MissionLeaguePopupController& popup, std::function<void()> onOtherTabButtonClicked,
                     std::function<void()> onTutorialFinished);

 private:
  void SetDone() override;
  void FinishIcon(bool success);

  const app::NewSquidGameConfig* _config = nullptr;
  TutorialStepScript _iconScript;
  std::uint64_t _iconRun = 0;
};

}  // namespace tilvane::meta::flow::tutorials
