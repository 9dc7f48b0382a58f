// What the board asks of the pass events whose pieces appear on it. The pass events' own lifecycle arrives with
// their feature; until then no pass runs in any level context unless a test says so.
#pragma once
#include <algorithm>
#include <vector>

#include "app/config/LevelDifficulty.h"
#include "app/config/RewardContent.h"
#include "app/config/SeasonPassBaseConfigs.h"
#include "app/config/CoreLevelContext.h"

namespace tilvane::live_events {

class BaseSeasonPassManager {
 public:
  virtual ~BaseSeasonPassManager() = default;

  // Whether the player has step rewards ready that the map has not yet shown, and the step they reach; until the
  // passes arrive, what a test or tool sets.
  bool CheckReadyRewardPopupStepCondition() const { return ReadyRewardsStep > LastShownReadyRewardsStep; }
  int GetReadyRewardsStep() const { return ReadyRewardsStep; }
  int ReadyRewardsStep = 0;
  int LastShownReadyRewardsStep = 0;
  // The finish popup was shown: it waits no longer.
  void ReportFinishPopupShown() { SetShouldShowFinishPopup(false); }

  // True while the event runs, whatever the level context.
  virtual bool IsEventActive() const { return _isEventActive; }
  // True while the event is active, its pieces are not all collected and its active contexts hold the context.
  virtual bool IsEventActiveInContext(app::CoreLevelContext context) const {
    return _isEventActive && !_allItemsCollected &&
           std::find(_activeContexts.begin(), _activeContexts.end(), context) != _activeContexts.end();
  }
  // Active in every level context, or not at all.
  void SetEventActiveForTests(bool isActive) {
    SetEventState(isActive,
                  {app::CoreLevelContext::Main, app::CoreLevelContext::CatEvent, app::CoreLevelContext::NL,
                   app::CoreLevelContext::HelpTeamMate, app::CoreLevelContext::MedalRace},
                  false);
  }
  void SetEventState(bool isActive, std::vector<app::CoreLevelContext> activeContexts, bool allItemsCollected) {
    _isEventActive = isActive;
    _activeContexts = std::move(activeContexts);
    _allItemsCollected = allItemsCollected;
  }

  // Whether the items a level collected at that difficulty would complete the current step. Until the passes
  // arrive, the items still missing from the step are what a test or tool sets.
  virtual bool WouldCompleteCurrentStep(app::CoreLevelContext context, int collectedItems,
                                        app::LevelDifficulty difficulty) const {
    (void)difficulty;
    return IsEventActiveInContext(context) && ItemsLeftInCurrentStep > 0 && collectedItems >= ItemsLeftInCurrentStep;
  }
  int ItemsLeftInCurrentStep = 0;
  // How the current step is earned; until the passes arrive, what a test or tool sets.
  app::StepProgressionType ProgressionType = app::StepProgressionType::LevelCompletion;

  // The player's step and the pass's steps; until the passes arrive, what a test or tool sets.
  int SeasonPassStep = 0;
  // The items each step takes, by step; a step past the list takes as many as the last.
  std::vector<int> StepsToReceiveReward;
  // The reward of each step, by step.
  std::vector<app::RewardContent> StepRewards;
  // The reward of `step`; none past the list.
  app::RewardContent GetNextLevelRewardType(int step) const {
    if (step < 0 || step >= static_cast<int>(StepRewards.size())) return {};
    return StepRewards[static_cast<std::size_t>(step)];
  }
  // The items `step` takes: its entry, or the last one past the list; 0 without steps.
  int ItemsToReceiveReward(int step) const {
    if (StepsToReceiveReward.empty()) return 0;
    const auto last = static_cast<int>(StepsToReceiveReward.size()) - 1;
    return StepsToReceiveReward[static_cast<std::size_t>(std::clamp(step, 0, last))];
  }

  // Until the passes arrive, the won levels that would advance them are only recorded here.
  struct Progression {
    app::CoreLevelContext context;
    app::LevelDifficulty difficulty;
    int collectedItems;
  };
  void ProgressionTypeHandler(app::CoreLevelContext context, app::LevelDifficulty difficulty, int collectedItems) {
    Progressions.push_back({context, difficulty, collectedItems});
  }
  std::vector<Progression> Progressions;

  // The pass has ended with step rewards the player has not received; until the passes arrive, what a test
  // or tool sets. Granting them empties the list (with `showPopup`, the finish popup follows).
  virtual bool HasFinishedEventRewards() const { return !FinishedEventRewards.empty(); }
  virtual void GrantFinishedEventRewards(bool showPopup) {
    GrantedFinishedEventRewards.insert(GrantedFinishedEventRewards.end(), FinishedEventRewards.begin(),
                                       FinishedEventRewards.end());
    FinishedEventRewards.clear();
    _shouldShowFinishPopup = showPopup;
  }
  bool ShouldShowFinishPopup() const { return _shouldShowFinishPopup; }
  void SetShouldShowFinishPopup(bool value) { _shouldShowFinishPopup = value; }
  std::vector<app::RewardContent> FinishedEventRewards;
  std::vector<app::RewardContent> GrantedFinishedEventRewards;

 private:
  bool _shouldShowFinishPopup = false;
  bool _isEventActive = false;
  bool _allItemsCollected = false;
  std::vector<app::CoreLevelContext> _activeContexts;
};

}  // namespace tilvane::live_events
