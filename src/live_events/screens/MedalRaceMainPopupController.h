// The medal race's main popup for a player who has joined: the contest's title and prizes, the leaderboard
// with the player's line (MedalRaceLeaderboardLines decides which lines show where; the lines are the shared
// LeaderboardRecordController views answered by MedalRaceLeaderboardRecordHelper), the first-try-medal bar
// with its reward boxes, and the play, restart, info and claim buttons.
//
// On opening: the race's tutorial when due; the buttons bound with the 0.5 s re-press guard; then ResetUi.
// The bar shows the medals seen; when more were earned it moves to them (half the task list's bar time) under
// the block overlay, and then every box whose point was crossed opens in that one pass. The collect button
// sends the open boxes' items on: each box's prize is granted once, in step order, when its items arrive,
// and the last opened point moves to it. Without a box view (a box that could not be made) the step's prize
// is granted on collect all the same.
//
// Buttons: play opens the medal-race pre-level popup through the map; restart opens the restart popup, whose
// success synchronises the tournament and then redraws the popup; info opens the rules; claim (post-active,
// only with a prize row for the player's place) grants the contest's reward and closes the popup. The
// leaderboard shows the lists as they were at opening or at ResetUi. Every tween ends with the popup; main
// thread only.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "live_events/screens/LeaderboardRecordController.h"
#include "live_events/screens/MedalRaceLeaderboardLines.h"
#include "live_events/screens/MedalRaceLeaderboardRecordHelper.h"
#include "live_events/screens/MedalRacePopups.h"
#include "platform/core/Event.h"
#include "platform/di/IInjectable.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/tween/Tween.h"
#include "ui/kit/PopupController.h"
#include "ui/kit/RewardBoxController.h"

namespace tilvane::app {
class StringDatabase;
struct MedalRaceConfig;
struct UIAnimationsConfig;
}  // namespace tilvane::app
namespace tilvane::engine {
class GameObject;
class Transform;
}  // namespace tilvane::engine
namespace tilvane::gui {
class Button;
class CanvasGroup;
class Image;
class Slider;
class Text;
}  // namespace tilvane::gui
namespace tilvane::storage {
class PlayerPrefsManager;
}
namespace tilvane::ui {
class StickyScrollView;
class UIEventManager;
}  // namespace tilvane::ui

namespace tilvane::live_events {

class IMedalRaceMapFlow;
class MedalRaceManager;
class TournamentsData;

class MedalRaceMainPopupController : public ui::PopupController, public di::IInjectable {
 public:
  class Factory : public di::PlaceholderFactory<MedalRaceMainPopupController*> {};

  void Inject(di::Injector& in) override;

  // Set by the template; each may be missing.
  gui::Button* infoButton = nullptr;
  gui::Button* restartButton = nullptr;
  gui::Button* playButton = nullptr;
  gui::Text* playButtonLevelText = nullptr;
  gui::Button* claimButton = nullptr;
  engine::GameObject* levelsFinished = nullptr;
  gui::Slider* progressBar = nullptr;
  gui::Text* firstTryMedalCounterText = nullptr;
  gui::Text* titleText = nullptr;
  engine::Transform* boxOpeningPosition = nullptr;
  engine::Transform* rewardBoxContainer = nullptr;
  float sliderPrizeOpenScale = 1.0f;
  float sliderPrizeCloseScale = 0.6f;
  bool showRewardsBubbleInDownDirection = true;
  engine::Transform* barStart = nullptr;
  engine::Transform* barEnd = nullptr;
  engine::GameObject* blockOverlay = nullptr;
  gui::CanvasGroup* rewardOpeningGroup = nullptr;
  gui::Text* rewardOpeningDescription = nullptr;
  gui::Button* collectButton = nullptr;
  std::vector<gui::CanvasGroup*> fadingGroups;
  engine::GameObject* topPlayersContainer = nullptr;
  engine::GameObject* aroundPlayerContainer = nullptr;
  engine::GameObject* aroundPlayerSection = nullptr;
  ui::StickyScrollView* stickyScrollView = nullptr;
  gui::Image* lotteryPrizeImage = nullptr;
  std::array<gui::Image*, 3> placePrizeImages{};

  // Rebuilds the texts, buttons, leaderboard, bar, boxes, prize pictures and the play button's level.
  void ResetUi();
  void HandlePresentBubbleOpeningRequest(LeaderboardRecordController& line);
  void CloseCurrentRewardBubble();
  void DoPlayButtonAction();
  void UpdateSizeFitterUpdater();
  void DeActivateProgressBarIfComplete();
  // The bar's animation has arrived: the crossed boxes open.
  void OpenCrossedBoxes();
  // The collect button: the open boxes' items fly off and each step's prize is granted once on arrival.
  void CollectOpenedBoxes();

  const MedalRaceLeaderboardLines& Lines() const { return _lines; }
  const std::vector<LeaderboardRecordController*>& TopRecords() const { return _topRecords; }
  const std::vector<LeaderboardRecordController*>& AroundRecords() const { return _aroundRecords; }
  const std::vector<ui::RewardBoxController*>& RewardBoxes() const { return _rewardBoxes; }
  // The steps opened in the current pass, waiting for the collect (indices into the slider's steps).
  const std::vector<int>& OpeningSteps() const { return _openingSteps; }
  bool IsOwnUserAddedToTopPlayers() const { return _lines.isOwnUserAddedToTopPlayers; }

  void OnEnterComplete() override {}
  void OnClose() override {}
  void OnCloseComplete() override {}

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void SetTextsAndButtons();
  void SetLeaderboard();
  void ShowLine(const LeaderboardUserData& line, engine::GameObject* container, std::vector<LeaderboardRecordController*>& into);
  LeaderboardRecordController* MakeLine(const LeaderboardUserData& line, engine::GameObject* parent);
  void ClearLines();
  void SetProgressBar();
  void CreateRewardBoxes();
  void SetPrizeImages();
  void GrantStep(int step);
  void FinishCollect();
  void OnRestart();
  float BarFraction(int medals) const;
  void KillTweens();

  MedalRaceManager* _medalRaceManager = nullptr;
  const app::MedalRaceConfig* _config = nullptr;
  storage::PlayerPrefsManager* _playerPrefsManager = nullptr;
  TournamentsData* _tournamentsData = nullptr;
  const app::UIAnimationsConfig* _uiAnimationsConfig = nullptr;
  const app::StringDatabase* _strings = nullptr;
  ui::UIEventManager* _uiEventManager = nullptr;
  IMedalRaceMapFlow* _flow = nullptr;
  LeaderboardRecordController::Factory* _recordFactory = nullptr;
  ui::RewardBoxController::Factory* _rewardBoxFactory = nullptr;
  MedalRaceInfoPopupController::Factory* _infoFactory = nullptr;
  MedalRaceRestartPopupController::Factory* _restartFactory = nullptr;

  MedalRaceLeaderboardRecordHelper _helper;
  MedalRaceLeaderboardLines _lines;
  std::vector<LeaderboardRecordController*> _topRecords;
  std::vector<LeaderboardRecordController*> _aroundRecords;
  std::vector<engine::GameObject*> _ownCopies;
  LeaderboardRecordController* _openBubbleRecord = nullptr;
  std::vector<ui::RewardBoxController*> _rewardBoxes;
  std::vector<int> _openingSteps;
  std::vector<int> _grantedSteps;
  int _arrivalsPending = 0;
  bool _collecting = false;
  core::Event<>::Id _pointerSubscription = 0;
  std::vector<tween::Tween> _tweens;
  std::vector<tween::Tween> _fades;
};

}  // namespace tilvane::live_events
