// The tutorials of the two passes, played inside the pass popup. Part one walks through the reward track
// (the list scrolls out and back, cards are spotlit one tap each, the first free prize is claimed, and the
// progress bar is pointed at); the season pass's part one leaves the popup half-way for the map preview of
// the season's rewards and goes on when the popup reopens (in memory only: after a restart it begins again).
// Part two, on a later opening while the golden ticket is not bought, spotlights a golden prize and then
// opens the golden ticket's purchase popup. Each sets its done flag only at its end. Started without the
// popup, a tutorial ends at once, not done. Main thread only.
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "meta/flow/MapTutorial.h"
#include "meta/flow/TutorialStepScript.h"

namespace tilvane::app {
class CoroutineHandler;
}
namespace tilvane::live_events {
class BaseSeasonPassPopupController;
class BaseSeasonPassStepCardController;
class IPassPopupHost;
class RewardPassManager;
class SeasonPassManager;
}
namespace tilvane::storage {
class SeasonPassBaseData;
}

namespace tilvane::meta::flow::tutorials {

// What the four share: the popup's parts and the ways a step shows or waits on them.
class PassTutorial : public MapTutorial {
 public:
  void StartTutorial(std::function<void()> onComplete) override;

  // The card the tutorial spotlights now; null before it has one.
  [[nodiscard]] live_events::BaseSeasonPassStepCardController* CurrentCard() const { return currentCard.Get(); }

 protected:
  void InjectPass(di::Injector& in);
  // Keeps the popup's parts; false (logged, ended early) when the popup has no card list.
  bool TakeParts(live_events::BaseSeasonPassPopupController& popup, std::function<void()> onComplete);
  // The list scrolls to the card, then the step goes on.
  TutorialStepScript::Wait Scroll(int cardIndex, float delay, float duration);
  // The card of the row becomes the current card, with a hole on its contents.
  void HoleOnCard(int cardIndex, bool golden, engine::Vector2 clear, engine::Vector2 offset);
  // The card's tap runs `onTap`; its claim done, the step goes on.
  TutorialStepScript::Wait CardClaimed(std::function<void()> onTap);
  // The hole and arrow on the progress bar; a tap anywhere clicks the bar, and the bar's click goes on.
  void ShowProgressBar(float arrowAngle, engine::Vector2 arrowOffset);
  TutorialStepScript::Wait ProgressBarClicked(TutorialCanvasController& canvas);
  // Part one's opening: the list scrolls out to the card and back, then the first text waits for a tap.
  std::vector<TutorialStepScript::Step> OpeningSteps(TutorialCanvasController& canvas, int cardIndex,
                                                     const app::LocalizationEntry& text, engine::Vector2 position);
  // Part one's end: the free card's claim, then the bar.
  struct ClaimAndBar {
    const app::LocalizationEntry* claimText;
    engine::Vector2 claimTextPosition;
    int cardIndex;
    engine::Vector2 clear;
    engine::Vector2 offset;
    const app::LocalizationEntry* barText;
    engine::Vector2 barTextPosition;
    float arrowAngle;
    engine::Vector2 arrowPosition;
  };
  std::vector<TutorialStepScript::Step> ClaimAndBarSteps(TutorialCanvasController& canvas, ClaimAndBar parts);
  // Part two: blur while the list goes back to its start, the text, and after the pause the golden card; a tap
  // ends it, and the end opens the golden ticket's purchase.
  void RunPartTwo(live_events::BaseSeasonPassPopupController& popup, std::function<void()> onComplete,
                  const app::LocalizationEntry& text, engine::Vector2 position, float delay, int cardIndex,
                  engine::Vector2 offset);
  void FinishPartTwo(storage::SeasonPassBaseData& data);
  void HideAll();
  // The popup closed under a running part (the player left it): the overlay goes and nothing is saved.
  void OnPopupClosed();
  void Unlisten();
  // Sets the flag, runs the caller's action, removes the overlay and clears the running flag.
  void Finish(void (storage::SeasonPassBaseData::*setDone)(bool), storage::SeasonPassBaseData& data);

  app::CoroutineHandler* _coroutineHandler = nullptr;
  TutorialStepScript _script;
  engine::Ref<live_events::BaseSeasonPassPopupController> popupController;
  engine::Ref<live_events::BaseSeasonPassStepCardController> currentCard;
  std::uint64_t _closed = 0;
};

class SeasonPassTutorialPartOne final : public PassTutorial {
 public:
  void Inject(di::Injector& in);

  // The season pass is active and part one is not done.
  [[nodiscard]] bool HasCondition() override;
  using PassTutorial::StartTutorial;
  void StartTutorial(live_events::BaseSeasonPassPopupController& popup, std::function<void()> onComplete);
  // The second half, on the popup reopened after the preview.
  void ContinueTutorial(live_events::BaseSeasonPassPopupController& popup, std::function<void()> onComplete);
  void FinishTutorial() override;

  // Part one has left for the map preview (memory only).
  bool IsSeasonPassTutorialPartOneStarted = false;

 private:
  void PreviewSeason();

  live_events::SeasonPassManager* _seasonPassManager = nullptr;
  live_events::IPassPopupHost* _host = nullptr;
};

class SeasonPassTutorialPartTwo final : public PassTutorial {
 public:
  void Inject(di::Injector& in);

  // The season pass is active, part one done, part two not, and the golden ticket not bought.
  [[nodiscard]] bool HasCondition() override;
  using PassTutorial::StartTutorial;
  void StartTutorial(live_events::BaseSeasonPassPopupController& popup, std::function<void()> onComplete);
  void FinishTutorial() override;
};

class RewardPassTutorialPartOne final : public PassTutorial {
 public:
  [[nodiscard]] bool HasCondition() override;
  using PassTutorial::StartTutorial;
  void StartTutorial(live_events::BaseSeasonPassPopupController& popup, std::function<void()> onComplete);
  void FinishTutorial() override;
  void Inject(di::Injector& in) { InjectPass(in); }
};

class RewardPassTutorialPartTwo final : public PassTutorial {
 public:
  [[nodiscard]] bool HasCondition() override;
  using PassTutorial::StartTutorial;
  void StartTutorial(live_events::BaseSeasonPassPopupController& popup, std::function<void()> onComplete);
  void FinishTutorial() override;
  void Inject(di::Injector& in) { InjectPass(in); }
};

}  // namespace tilvane::meta::flow::tutorials
