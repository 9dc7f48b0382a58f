// The track of a pass's popup: a free and a golden card per step (the golden one of the player's pack), a
// checkpoint per step, the lock right after the current step's golden card, and the final chest at the end.
// It scrolls to the current step when it starts and after each step change, and animates the lock on to the
// next step (or back to the current one after a purchase, or away after the last step), with the popup's
// blocker on while anything moves; after each change every card, checkpoint and the final chest take their
// state again. Main thread only.
#pragma once
#include <functional>
#include <vector>

#include "board/model/data/AnimationConfig.h"
#include "platform/engine/Component.h"

namespace tilvane::engine {
class GameObject;
}
namespace tilvane::gui {
class CanvasGroup;
class RectTransform;
class ScrollRect;
}  // namespace tilvane::gui
namespace tilvane::storage {
class SeasonPassBaseData;
}

namespace tilvane::live_events {

class BaseSeasonPassCheckpointController;
class BaseSeasonPassFinalChestController;
class BaseSeasonPassLockBehaviorController;
class BaseSeasonPassPopupController;
class BaseSeasonPassStepCardController;
class SeasonPassPopupHintController;
class SeasonPassPopupItemsPreviewController;

class SeasonPassPopupItemsController final : public engine::Component {
 public:
  // Set with the layout.
  SeasonPassPopupItemsPreviewController* previewController = nullptr;
  SeasonPassPopupHintController* hintController = nullptr;
  BaseSeasonPassFinalChestController* finalChestController = nullptr;
  gui::ScrollRect* scrollRect = nullptr;
  gui::RectTransform* normalCardsContainer = nullptr;
  gui::RectTransform* goldenCardsContainer = nullptr;
  gui::RectTransform* checkPointsContainer = nullptr;
  gui::CanvasGroup* lockContainer = nullptr;
  BaseSeasonPassLockBehaviorController* lockParticle = nullptr;
  engine::GameObject* lockIcon = nullptr;
  board::AnimationConfig lockFadeAnimation;
  board::AnimationConfig scrollAnimation;
  BaseSeasonPassPopupController* baseSeasonPassPopupController = nullptr;
  // The width of one column of the track; the scrolled content is as wide as its columns.
  float columnWidth = 240.0f;

  // Builds the track (the popup's first frame).
  void Build();
  void GoToNextStep(std::function<void()> onComplete);
  void GoToCurrentStep(std::function<void()> onComplete);
  void DestroyLock(std::function<void()> onComplete);
  void UpdateItemsState();
  // Scrolls so that the card shows; a duration of 0 takes scrollAnimation's.
  void SetScrollViewPosition(int cardIndex, float delay, float duration, std::function<void()> onComplete);
  // The horizontal position that shows the card on a track of `count` cards.
  static float ScrollPositionOf(int cardIndex, int count);
  // The card at the index of its row; the row's first card out of range (null on an empty row).
  BaseSeasonPassStepCardController* GetItem(int index, bool isGoldenTicketReward);

  const std::vector<BaseSeasonPassStepCardController*>& NormalCards() const { return _normalStepCards; }
  const std::vector<BaseSeasonPassStepCardController*>& GoldenCards() const { return _goldenStepCards; }
  const std::vector<BaseSeasonPassCheckpointController*>& CheckPoints() const { return _checkPointsList; }
  // The lock's sibling index among the golden cards; -1 while it is hidden.
  int LockIndex() const;
  bool IsBuilt() const { return _built; }

 protected:
  void OnDestroy() override;

 private:
  void PlaceLock(int siblingIndex);
  int Step() const;
  int Count() const;
  void RunLockSequence(bool nextStep, std::function<void()> onComplete);

  std::vector<BaseSeasonPassStepCardController*> _normalStepCards;
  std::vector<BaseSeasonPassStepCardController*> _goldenStepCards;
  std::vector<BaseSeasonPassCheckpointController*> _checkPointsList;
  int _currentPackNumber = 0;
  storage::SeasonPassBaseData* _data = nullptr;
  bool _built = false;
};

}  // namespace tilvane::live_events
