/*
 * Builds the race's main view from the saved record, the config and the fetched leaderboard, and
 * runs the reward boxes along its medal bar. ResetUi does the whole rebuild, at start and after a
 * restart. When there are unseen medals, control moves through callbacks: SetProgressBar moves the
 * bar, OpenCrossedBoxes opens the boxes it passed, CollectOpenedBoxes sends off and grants their
 * items, and FinishCollect restores the view. _openingSteps carries config step indexes between
 * these stages, and _rewardBoxes keeps one slot per step so that the indexes fit both.
 */
#include "live_events/screens/MedalRaceMainPopupController.h"

#include <algorithm>

#include "app/config/MedalRaceConfig.h"
#include "app/config/UIAnimationsConfig.h"
#include "app/text/StringDatabase.h"
#include "live_events/framework/TournamentsData.h"
#include "live_events/medal_race/MedalRaceManager.h"
#include "live_events/screens/IMedalRaceMapFlow.h"
#include "platform/di/Injector.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/gui/Button.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Slider.h"
#include "platform/gui/Text.h"
#include "platform/gui/WidgetTweens.h"
#include "platform/tween/Tweens.h"
#include "storage/MedalRaceData.h"
#include "storage/PlayerPrefsManager.h"
#include "ui/kit/ContentSizeFitterUpdater.h"
#include "ui/kit/StickyScrollView.h"
#include "ui/kit/UIEventManager.h"

namespace tilvane::live_events {

namespace {
// The bar takes input this long after opening; the collect fades its groups and the description this fast.
constexpr float BarInputDelay = 0.2f;
constexpr float CollectFadeDuration = 0.2f;
constexpr float DescriptionFadeDuration = 0.5f;
// Boxes opened in one pass stand side by side at the opening place.
constexpr float OpenedBoxSpacing = 230.0f;
}  // namespace

// Every dependency is optional, so a method that uses one checks it first and a missing one only
// drops its part of the popup.
void MedalRaceMainPopupController::Inject(di::Injector& in) {
  in.Optional(_medalRaceManager)
      .Optional(_config)
      .Optional(_playerPrefsManager)
      .Optional(_tournamentsData)
      .Optional(_uiAnimationsConfig)
      .Optional(_strings)
      .Optional(_uiEventManager)
      .Optional(_flow)
      .Optional(_recordFactory)
      .Optional(_rewardBoxFactory)
      .Optional(_infoFactory)
      .Optional(_restartFactory);
}

void MedalRaceMainPopupController::Start() {
  storage::MedalRaceData* data = _playerPrefsManager ? _playerPrefsManager->MedalRaceData : nullptr;
  // Set before ResetUi, because the lines made there are given this member's address. The helper
  // has to stay in place as long as they live.
  _helper = MedalRaceLeaderboardRecordHelper(_medalRaceManager, data, _strings);
  // The tutorial is given the play button's rectangle, or null without a button, and its callback
  // does the same as a press on play.
  if (_flow && _flow->HasTutorial()) {
    const engine::Ref<MedalRaceMainPopupController> self(this);
    _flow->StartTutorial(
        [self] {
          if (MedalRaceMainPopupController* popup = self.Get()) popup->DoPlayButtonAction();
        },
        playButton ? playButton->gameObject().GetComponent<gui::RectTransform>() : nullptr);
  }
  auto bind = [this](gui::Button* button, std::function<void()> action) {
    if (button == nullptr) return;
    if (_uiEventManager)
      _uiEventManager->SetButtonListener(button, std::move(action));
    else
      button->onClick.Add(std::move(action));
  };
  bind(restartButton, [this] {
    if (!_restartFactory) return;
    const engine::Ref<MedalRaceMainPopupController> self(this);
    // The press only creates the restart view; the race's data is touched when that view calls
    // back.
    _restartFactory->Create([self] {
      if (MedalRaceMainPopupController* popup = self.Get()) popup->OnRestart();
    });
  });
  bind(infoButton, [this] {
    if (_infoFactory) _infoFactory->Create();
  });
  bind(claimButton, [this] {
    if (!_medalRaceManager) return;
    const engine::Ref<MedalRaceMainPopupController> self(this);
    // The popup closes when the manager calls back, not at the press, and only if it still exists
    // by then.
    _medalRaceManager->GrantMedalRaceRewards([self] {
      if (MedalRaceMainPopupController* popup = self.Get()) popup->ClosePopup();
    });
  });
  bind(playButton, [this] { DoPlayButtonAction(); });
  bind(collectButton, [this] { CollectOpenedBoxes(); });
  ResetUi();
}

void MedalRaceMainPopupController::OnEnable() {
  // A subscription of 0 means none, so enabling twice adds one handler. OnDisable sets it back to
  // 0, which lets the next enable subscribe again.
  if (_uiEventManager && !_pointerSubscription)
    _pointerSubscription = _uiEventManager->OnPointerDown.Add([this] { CloseCurrentRewardBubble(); });
}

void MedalRaceMainPopupController::OnDisable() {
  if (_uiEventManager && _pointerSubscription) _uiEventManager->OnPointerDown.Remove(_pointerSubscription);
  _pointerSubscription = 0;
}

void MedalRaceMainPopupController::OnDestroy() { KillTweens(); }

// ResetUi needs this as much as OnDestroy does: a bar move left over from the old view would
// otherwise end in OpenCrossedBoxes on the rebuilt one.
void MedalRaceMainPopupController::KillTweens() {
  for (tween::Tween& t : _tweens) t.Kill();
  for (tween::Tween& t : _fades) t.Kill();
  _tweens.clear();
  _fades.clear();
}

// The order matters. Tweens stop before the state they change is reset, and SetTextsAndButtons
// clears the old lines before SetLeaderboard adds new ones.
void MedalRaceMainPopupController::ResetUi() {
  KillTweens();
  _openingSteps.clear();
  _collecting = false;
  if (rewardOpeningGroup) rewardOpeningGroup->gameObject().SetActive(false);
  if (blockOverlay) blockOverlay->SetActive(false);
  SetTextsAndButtons();
  SetLeaderboard();
  // The boxes stand where the bar's ends are laid out, and the pinned lines follow the laid-out list.
  gui::Canvas::ForceUpdateCanvases();
  if (stickyScrollView) stickyScrollView->OnScrollChanged();
  SetProgressBar();
  CreateRewardBoxes();
  SetPrizeImages();
  storage::MedalRaceData* data = _playerPrefsManager ? _playerPrefsManager->MedalRaceData : nullptr;
  if (playButtonLevelText && data) playButtonLevelText->SetText(std::to_string(data->CurrentLevelNumber()));
}

// Also removes the old leaderboard lines, so SetLeaderboard has to follow if the board is to be
// filled again.
void MedalRaceMainPopupController::SetTextsAndButtons() {
  ClearLines();
  storage::MedalRaceData* data = _playerPrefsManager ? _playerPrefsManager->MedalRaceData : nullptr;
  const int total = _config ? _config->medalRaceSliderPrizes.totalFirstTryMedals : 0;
  if (firstTryMedalCounterText)
    firstTryMedalCounterText->SetText(std::to_string(data ? data->FirstTryMedals() : 0) + "/" + std::to_string(total));
  // The contest's title comes from the server: shown as written.
  if (titleText && _medalRaceManager) titleText->SetPlainText(_medalRaceManager->GetTitle());
  // Takes a game object or a component. The choice is made at compile time, since the two are
  // switched on and off through different calls.
  auto show = [](auto* view, bool shown) {
    if (view == nullptr) return;
    if constexpr (std::is_same_v<std::remove_cvref_t<decltype(*view)>, engine::GameObject>)
      view->SetActive(shown);
    else
      view->gameObject().SetActive(shown);
  };
  const int level = data ? data->CurrentLevelNumber() : 0;
  // The last level can still be played: with 30 levels, level 30 shows the play button and level
  // 31 the finished view.
  const bool finished = _config && level > _config->medalRaceTotalLevels;
  show(claimButton, false);
  show(playButton, !finished);
  show(levelsFinished, finished);
  // With a restartMinLevel of 5 the button is hidden at level 4 and shown at level 5. Without a
  // config it is shown.
  show(restartButton, !(_config && level < _config->restartMinLevel));
  // This comes after the choices above because it overrides them: once the contest is over there
  // is nothing to play or restart, and the claim button appears only for a player with a reward.
  if (_medalRaceManager && _medalRaceManager->IsEventPostActive()) {
    show(playButton, false);
    show(levelsFinished, false);
    show(restartButton, false);
    show(claimButton, _medalRaceManager->DoesUserHaveReward());
  }
}

// The bubble is closed while its line still exists; after the lines are destroyed,
// _openBubbleRecord would point at a dead object. The lists are emptied for the same reason.
void MedalRaceMainPopupController::ClearLines() {
  CloseCurrentRewardBubble();
  auto destroy = [](engine::GameObject* object) {
    if (object) engine::Engine::Current().DestroyImmediate(*object);
  };
  for (LeaderboardRecordController* line : _topRecords) destroy(&line->gameObject());
  for (LeaderboardRecordController* line : _aroundRecords) destroy(&line->gameObject());
  for (engine::GameObject* copy : _ownCopies) destroy(copy);
  _topRecords.clear();
  _aroundRecords.clear();
  _ownCopies.clear();
}

void MedalRaceMainPopupController::SetLeaderboard() {
  if (_tournamentsData == nullptr) return;
  const bool postActive = _medalRaceManager && _medalRaceManager->IsEventPostActive();
  const int topCount = _config ? _config->tournamentSpecs.topRecords : 0;
  const int aroundCount = _config ? _config->tournamentSpecs.recordsAroundOwner : 0;
  // A list that has not been fetched counts as empty. Arrange works on copies, so the places and
  // tickets it changes do not reach the stored lists.
  _lines = MedalRaceLeaderboardLines::Arrange(
      _tournamentsData->MedalRaceLeaderboardTopPlayerRecords.value_or(std::vector<LeaderboardUserData>{}),
      _tournamentsData->MedalRaceLeaderboardRecordsAroundOwner.value_or(std::vector<LeaderboardUserData>{}), topCount,
      aroundCount, postActive, _tournamentsData->SelfMedalRaceTickets);
  if (aroundPlayerSection) aroundPlayerSection->SetActive(_lines.aroundShown);
  for (const LeaderboardUserData& line : _lines.around) ShowLine(line, aroundPlayerContainer, _aroundRecords);
  for (const LeaderboardUserData& line : _lines.top) ShowLine(line, topPlayersContainer, _topRecords);
}

// Needs a record factory, which ShowLine checks beforehand. Gives null when the factory makes
// nothing. The bubble request goes back to the popup, not to the line, because the popup has to
// close the bubble that is open elsewhere.
LeaderboardRecordController* MedalRaceMainPopupController::MakeLine(const LeaderboardUserData& line,
                                                                     engine::GameObject* parent) {
  LeaderboardRecordController* view = _recordFactory->Create();
  if (view == nullptr) return nullptr;
  view->SetHelper(&_helper);
  const engine::Ref<MedalRaceMainPopupController> self(this);
  view->Setup(line,
              [self](LeaderboardRecordController& record) {
                if (MedalRaceMainPopupController* popup = self.Get()) popup->HandlePresentBubbleOpeningRequest(record);
              },
              "", -1, false);
  if (parent) view->transform().SetParent(&parent->transform(), false);
  view->transform().SetLocalScale({1, 1, 1});
  return view;
}

// The player's own line is made three times: once in its list and twice as pinned copies for the
// top and bottom edges. Only the first goes into the given list; the copies are kept in _ownCopies
// so that ClearLines can destroy them too.
void MedalRaceMainPopupController::ShowLine(const LeaderboardUserData& line, engine::GameObject* container,
                                            std::vector<LeaderboardRecordController*>& into) {
  if (!MedalRaceLeaderboardLines::Shown(line) || _recordFactory == nullptr) return;
  LeaderboardRecordController* view = MakeLine(line, container);
  if (view == nullptr) return;
  into.push_back(view);
  if (!line.IsOwnerRecord) return;
  // The pinned copies sit outside the lists' layout; the sticky scroll view places them.
  LeaderboardRecordController* top = MakeLine(line, &gameObject());
  LeaderboardRecordController* bottom = MakeLine(line, &gameObject());
  if (top) _ownCopies.push_back(&top->gameObject());
  if (bottom) _ownCopies.push_back(&bottom->gameObject());
  if (stickyScrollView && top && bottom) stickyScrollView->Setup(view->transform(), top->transform(), bottom->transform());
}

// With a total of 60, 15 medals give 0.25 and 70 give 1. A missing config or a total of 0 gives 0
// and avoids the division.
float MedalRaceMainPopupController::BarFraction(int medals) const {
  const int total = _config ? _config->medalRaceSliderPrizes.totalFirstTryMedals : 0;
  if (total <= 0) return 0.0f;
  return std::clamp(static_cast<float>(medals) / static_cast<float>(total), 0.0f, 1.0f);
}

// The bar starts at the medals already seen and then moves to those earned, so the player watches
// the gain. With nothing new it stays where it is and no box opens.
void MedalRaceMainPopupController::SetProgressBar() {
  storage::MedalRaceData* data = _playerPrefsManager ? _playerPrefsManager->MedalRaceData : nullptr;
  if (data == nullptr) return;
  if (progressBar) {
    progressBar->gameObject().SetActive(true);
    progressBar->SetValueWithoutNotify(BarFraction(data->FirstTryMedalsSeenInProgressBar()));
    progressBar->interactable = false;
    gui::Slider* bar = progressBar;
    const engine::Ref<MedalRaceMainPopupController> self(this);
    _tweens.push_back(tween::DelayedCall(BarInputDelay, [self, bar] {
      if (self) bar->interactable = true;
    }));
  }
  if (data->FirstTryMedalsSeenInProgressBar() >= data->FirstTryMedals()) {
    DeActivateProgressBarIfComplete();
    return;
  }
  // The overlay blocks input while the bar moves; OpenCrossedBoxes takes it down at the end of the
  // move.
  if (blockOverlay) blockOverlay->SetActive(true);
  const board::AnimationConfig a =
      _uiAnimationsConfig ? _uiAnimationsConfig->taskListProgressbarUpdateAnimation : board::AnimationConfig{};
  const engine::Ref<MedalRaceMainPopupController> self(this);
  auto arrived = [self] {
    if (MedalRaceMainPopupController* popup = self.Get()) popup->OpenCrossedBoxes();
  };
  // Without a bar, a timer of the same length keeps the chain going, so crossed boxes still open.
  // A delay of 0.2 s and a duration of 1 s arrive after 0.7 s either way.
  if (progressBar)
    _tweens.push_back(gui::DOValue(*progressBar, BarFraction(data->FirstTryMedals()), a.Duration / 2.0f)
                          .SetDelay(a.Delay)
                          .SetEase(a.Easing)
                          .OnComplete(arrived));
  else
    _tweens.push_back(tween::DelayedCall(a.Delay + a.Duration / 2.0f, arrived));
}

// Compares the medals seen, not those earned, so a full bar stays visible until its last move has
// been shown.
void MedalRaceMainPopupController::DeActivateProgressBarIfComplete() {
  storage::MedalRaceData* data = _playerPrefsManager ? _playerPrefsManager->MedalRaceData : nullptr;
  const int total = _config ? _config->medalRaceSliderPrizes.totalFirstTryMedals : 0;
  if (progressBar && data && data->FirstTryMedalsSeenInProgressBar() >= total)
    progressBar->gameObject().SetActive(false);
}

// Can be called again at any stage, since the old boxes are destroyed first. Both the opening and
// the collecting look boxes up by step index, so each step has to add exactly one slot, null or
// not.
void MedalRaceMainPopupController::CreateRewardBoxes() {
  for (ui::RewardBoxController* box : _rewardBoxes)
    if (box) engine::Engine::Current().DestroyImmediate(box->gameObject());
  _rewardBoxes.clear();
  storage::MedalRaceData* data = _playerPrefsManager ? _playerPrefsManager->MedalRaceData : nullptr;
  if (_config == nullptr || data == nullptr) return;
  const app::MedalRaceSliderPrizes& prizes = _config->medalRaceSliderPrizes;
  const engine::Vector3 start = barStart ? barStart->Position() : engine::Vector3{};
  const engine::Vector3 end = barEnd ? barEnd->Position() : engine::Vector3{};
  // With the ends at x 100 and 700 and a total of 60, a medal is 10 wide and a step at 15 medals
  // stands at x 250. A total of 0 leaves the boxes at the start.
  const float perMedal = prizes.totalFirstTryMedals > 0 ? (end.x - start.x) / static_cast<float>(prizes.totalFirstTryMedals) : 0.0f;
  for (const app::MedalRaceSliderPrizeStep& step : prizes.medalRaceSliderPrizeSteps) {
    if (_rewardBoxFactory == nullptr || step.prize.empty()) {
      // A step without items has no box to open; its slot keeps the steps' order.
      _rewardBoxes.push_back(nullptr);
      continue;
    }
    ui::RewardBoxData box;
    box.startPosition = {start.x + perMedal * static_cast<float>(step.firstTryMedalsPoint), start.y, 0.0f};
    box.targetPosition = boxOpeningPosition ? boxOpeningPosition->Position() : engine::Vector3{};
    box.parent = rewardBoxContainer;
    box.closedScale = sliderPrizeCloseScale;
    box.openedScale = sliderPrizeOpenScale;
    box.isClickable = true;
    // The saved point covers the steps up to and including it: with 20 saved, boxes at 10 and 20
    // are open and one at 30 is closed.
    box.isOpened = data->LastOpenedSliderPrizeFirstTryMedalPoint() >= step.firstTryMedalsPoint;
    box.showRewardsBubbleDownward = showRewardsBubbleInDownDirection;
    box.flipRewardsXWise = false;
    box.rewards = step.prize;
    ui::RewardBoxController* made = _rewardBoxFactory->Create(box);
    // The layout places a widget by its anchored position: the box's slot on the bar is given as one.
    if (made && rewardBoxContainer)
      if (auto* rect = made->gameObject().GetComponent<gui::RectTransform>())
        rect->anchoredPosition = rewardBoxContainer->InverseTransformPoint(box.startPosition).XY();
    _rewardBoxes.push_back(made);
  }
}

// Runs when the bar has arrived. It marks the gain as seen, finds the steps newly reached and
// brings their boxes to the middle; nothing is granted until the player collects.
void MedalRaceMainPopupController::OpenCrossedBoxes() {
  storage::MedalRaceData* data = _playerPrefsManager ? _playerPrefsManager->MedalRaceData : nullptr;
  if (blockOverlay) blockOverlay->SetActive(false);
  if (data == nullptr || _config == nullptr) return;
  const int earned = data->FirstTryMedals();
  data->SetFirstTryMedalsSeenInProgressBar(earned);
  const int lastOpened = data->LastOpenedSliderPrizeFirstTryMedalPoint();
  const auto& steps = _config->medalRaceSliderPrizes.medalRaceSliderPrizeSteps;
  _openingSteps.clear();
  // A step counts when it lies after the last opened point and not beyond the medals earned. With
  // steps at 10, 20, 30 and 40, a last point of 10 and 30 medals, the indexes 1 and 2 are taken.
  for (std::size_t i = 0; i < steps.size(); ++i)
    if (lastOpened < steps[i].firstTryMedalsPoint && steps[i].firstTryMedalsPoint <= earned)
      _openingSteps.push_back(static_cast<int>(i));
  if (_openingSteps.empty()) {
    DeActivateProgressBarIfComplete();
    return;
  }
  // The overlay goes up again for the opening, and the collect button stays hidden until the last
  // box has reported.
  if (blockOverlay) blockOverlay->SetActive(true);
  if (collectButton) collectButton->gameObject().SetActive(false);
  if (rewardOpeningDescription) rewardOpeningDescription->color.a = 0.0f;
  if (rewardOpeningGroup) {
    rewardOpeningGroup->gameObject().SetActive(true);
    rewardOpeningGroup->alpha = 0.0f;
    const board::AnimationConfig a =
        _uiAnimationsConfig ? _uiAnimationsConfig->taskListRewardCanvasAnimation : board::AnimationConfig{};
    _tweens.push_back(gui::DOFade(*rewardOpeningGroup, 1.0f, a.Duration).SetDelay(a.Delay).SetEase(a.Easing));
  }
  const engine::Ref<MedalRaceMainPopupController> self(this);
  // Each box's callback holds its own copy of the lambda, so the count is shared through a
  // pointer. Only the report that brings it to 0 shows the description and the collect button.
  auto opened = std::make_shared<int>(static_cast<int>(_openingSteps.size()));
  auto onOpened = [self, opened] {
    if (--*opened > 0) return;
    MedalRaceMainPopupController* popup = self.Get();
    if (popup == nullptr) return;
    if (popup->rewardOpeningDescription)
      popup->_tweens.push_back(gui::DOFade(*popup->rewardOpeningDescription, 1.0f, DescriptionFadeDuration));
    if (popup->collectButton) popup->collectButton->gameObject().SetActive(true);
    if (popup->blockOverlay) popup->blockOverlay->SetActive(false);
  };
  const engine::Vector3 centre = boxOpeningPosition ? boxOpeningPosition->Position() : engine::Vector3{};
  // Centres the row on the opening place: two boxes stand at -115 and 115, three at -230, 0 and
  // 230.
  const float first = -OpenedBoxSpacing * static_cast<float>(_openingSteps.size() - 1) / 2.0f;
  for (std::size_t k = 0; k < _openingSteps.size(); ++k) {
    const int step = _openingSteps[k];
    ui::RewardBoxController* box = static_cast<std::size_t>(step) < _rewardBoxes.size() ? _rewardBoxes[step] : nullptr;
    // A step without a box reports at once; otherwise the count would not reach 0, and the overlay
    // would stay up with no collect button.
    if (box == nullptr) {
      onOpened();
      continue;
    }
    const engine::Vector3 target{centre.x + first + OpenedBoxSpacing * static_cast<float>(k), centre.y, centre.z};
    // Above the opening group's shade, at its place in the group (the layout keeps anchored positions).
    if (rewardOpeningGroup) {
      box->transform().SetParent(&rewardOpeningGroup->transform(), false);
      if (auto* rect = box->gameObject().GetComponent<gui::RectTransform>())
        rect->anchoredPosition = rewardOpeningGroup->transform().InverseTransformPoint(target).XY();
    }
    // The callback owns a copy of the items, so it does not depend on this function's locals when
    // the box arrives.
    const std::vector<app::ShopItem> items = steps[static_cast<std::size_t>(step)].prize;
    const engine::Ref<ui::RewardBoxController> boxRef(box);
    box->MoveBoxToCenter(
        [boxRef, items, onOpened] {
          if (ui::RewardBoxController* b = boxRef.Get()) b->OpenBox(items, onOpened, ui::SourceOrigin::None);
        },
        &target);
  }
}

// Sends the opened boxes' items to their targets and grants each step as its items arrive. A
// second press during the collect, or a press with nothing opened, is ignored.
void MedalRaceMainPopupController::CollectOpenedBoxes() {
  if (_collecting || _openingSteps.empty()) return;
  _collecting = true;
  if (collectButton) collectButton->interactable = false;
  for (gui::CanvasGroup* group : fadingGroups)
    if (group) _fades.push_back(gui::DOFade(*group, 0.0f, CollectFadeDuration));
  // The full count is set before any box starts, because a step that arrives inside the loop below
  // already lowers it.
  _arrivalsPending = static_cast<int>(_openingSteps.size());
  const engine::Ref<MedalRaceMainPopupController> self(this);
  // The boxes are taken first: a step that arrives at once may finish the collect, which rebuilds the boxes.
  std::vector<std::pair<int, engine::Ref<ui::RewardBoxController>>> boxes;
  for (int step : _openingSteps) {
    ui::RewardBoxController* box = static_cast<std::size_t>(step) < _rewardBoxes.size() ? _rewardBoxes[step] : nullptr;
    boxes.emplace_back(step, engine::Ref<ui::RewardBoxController>(box));
  }
  for (const auto& [step, ref] : boxes) {
    auto arrived = [self, step] {
      MedalRaceMainPopupController* popup = self.Get();
      if (popup == nullptr) return;
      popup->GrantStep(step);
      // The collect ends after the box that reported has returned: ending it rebuilds the boxes.
      if (--popup->_arrivalsPending == 0) {
        tween::DelayedCall(0.0f, [self] {
          if (MedalRaceMainPopupController* done = self.Get()) done->FinishCollect();
        });
      }
    };
    ui::RewardBoxController* box = ref.Get();
    // A missing box, or one without badges, has nothing to move, so its step counts as arrived at
    // once and is still granted.
    if (box && !box->RewardBadges().empty())
      box->MoveItemsToTarget(arrived);
    else
      arrived();
  }
}

// An index outside the config's steps is ignored. The step is noted before the manager is called,
// so a repeated report for it grants nothing.
void MedalRaceMainPopupController::GrantStep(int step) {
  if (std::find(_grantedSteps.begin(), _grantedSteps.end(), step) != _grantedSteps.end()) return;
  if (_config == nullptr) return;
  const auto& steps = _config->medalRaceSliderPrizes.medalRaceSliderPrizeSteps;
  if (step < 0 || static_cast<std::size_t>(step) >= steps.size()) return;
  _grantedSteps.push_back(step);
  const app::MedalRaceSliderPrizeStep& prize = steps[static_cast<std::size_t>(step)];
  // Boxes may arrive in any order, so the saved point only moves up: 30 followed by 20 leaves it
  // at 30.
  if (storage::MedalRaceData* data = _playerPrefsManager ? _playerPrefsManager->MedalRaceData : nullptr)
    data->SetLastOpenedSliderPrizeFirstTryMedalPoint(
        std::max(data->LastOpenedSliderPrizeFirstTryMedalPoint(), prize.firstTryMedalsPoint));
  if (_medalRaceManager) _medalRaceManager->GrantProgressBarRewards(prize.prize, step);
}

// Undoes what the opening and the collect changed. The fades are killed before the groups return
// to full alpha, as one still running would lower it again. The boxes were moved into the opening
// group, so they are made anew on the bar, now from the updated saved point.
void MedalRaceMainPopupController::FinishCollect() {
  _openingSteps.clear();
  _collecting = false;
  if (collectButton) collectButton->interactable = true;
  if (rewardOpeningGroup) rewardOpeningGroup->gameObject().SetActive(false);
  for (tween::Tween& fade : _fades) fade.Kill();
  _fades.clear();
  for (gui::CanvasGroup* group : fadingGroups)
    if (group) group->alpha = 1.0f;
  CreateRewardBoxes();
  DeActivateProgressBarIfComplete();
}

// A place without a row, or a row without an image name, leaves the template's sprite as it is.
void MedalRaceMainPopupController::SetPrizeImages() {
  if (_medalRaceManager == nullptr) return;
  auto set = [](const app::MedalRaceLeaderboardReward* row, gui::Image* image) {
    if (row && image && !row->mainPopupPrizeImage.empty()) image->sprite = row->mainPopupPrizeImage;
  };
  set(_medalRaceManager->GetLotteryReward(), lotteryPrizeImage);
  // Places count from 1 and the image array from 0, hence the shift by one.
  for (int place = 1; place <= 3; ++place) set(_medalRaceManager->GetRankingRewards(place), placePrizeImages[place - 1]);
}

// Closing the earlier bubble first keeps at most one open, and the new line is remembered so that
// the next pointer press can close it.
void MedalRaceMainPopupController::HandlePresentBubbleOpeningRequest(LeaderboardRecordController& line) {
  CloseCurrentRewardBubble();
  _openBubbleRecord = &line;
  line.OpenRewardBubble();
}

// Does nothing when no bubble is open, so it can be called freely, as ClearLines and the pointer
// handler do.
void MedalRaceMainPopupController::CloseCurrentRewardBubble() {
  if (_openBubbleRecord) _openBubbleRecord->ClosePresentBubble();
  _openBubbleRecord = nullptr;
}

void MedalRaceMainPopupController::DoPlayButtonAction() {
  if (_flow) _flow->OpenPreLevel();
}

// Needed after a rebuild, when new lines and texts may have changed the sizes that the fitters
// laid out before.
void MedalRaceMainPopupController::UpdateSizeFitterUpdater() {
  for (ui::ContentSizeFitterUpdater* updater : gameObject().GetComponentsInChildren<ui::ContentSizeFitterUpdater>(true))
    updater->UpdateLayoutInFrames(2);
}

// The view is rebuilt in the manager's callback, not here, because it reads the data that
// InitializeData sets up. Loading is finished last, after the new view has been put together.
void MedalRaceMainPopupController::OnRestart() {
  if (_medalRaceManager == nullptr) return;
  const engine::Ref<MedalRaceMainPopupController> self(this);
  _medalRaceManager->InitializeData([self] {
    MedalRaceMainPopupController* popup = self.Get();
    if (popup == nullptr) return;
    popup->ResetUi();
    popup->UpdateSizeFitterUpdater();
    if (popup->_uiEventManager) popup->_uiEventManager->FinishLoading();
  });
}

}  // namespace tilvane::live_events
