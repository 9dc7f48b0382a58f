// A target zone: a trigger area that counts the items entering it. Counts only grow (leaving is not
// tracked). It fills when its share of the level's target items reaches requiredTargetFraction, and loses
// the level when a forbidden item enters (at once, or after loseItemsStayDuration if it is still inside),
// or a bomb enters while loseOnBombEnter.
#pragma once
#include <set>
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "side_games/pin_puzzle/ItemSpecs.h"
#include "side_games/pin_puzzle/LevelPhysics.h"

namespace tilvane::physics {
class Collider;
}

namespace tilvane::side_games::pin_puzzle {

class ItemController;

class ZoneController final : public LevelPiece, public ITriggerListener {
 public:
  std::vector<ItemSpecs> targetItems;
  std::vector<ItemSpecs> loseItems;
  float loseItemsStayDuration = 0.0f;
  bool loseOnOtherItemEnter = true;
  bool loseOnBombEnter = true;
  float requiredTargetFraction = 0.99f;
  float requiredLoseFraction = 0.0f;
  std::string filledAnimationClipName;
  physics::Collider* area = nullptr;  // the zone's own trigger

  core::Event<int> OnTargetItemFill;
  core::Event<> OnTargetItemFillCompleted;

  void RegisterEnteredItem(ItemController& item);
  float GetFilledFraction() const;
  int GetFilledPercentage() const;
  float GetLoseFraction() const;

  int FilledTargetItemsCount() const { return static_cast<int>(_filledTargetItems.size()); }
  int TotalTargetItemsCount() const { return _totalTargetItemsCount; }
  bool IsTotalTargetItemsCountSet() const { return _isTotalTargetItemsCountSet; }
  bool IsTargetItemFillCompleted() const {
    return _isTotalTargetItemsCountSet && GetFilledFraction() >= requiredTargetFraction;
  }
  const std::vector<ItemSpecs>& TargetItems() const { return targetItems; }
  // "<n>%", as the zone shows it.
  const std::string& PercentageText() const { return _percentageText; }
  // How often the filled clip played (once at most): the view's cue.
  int FilledAnimationPlays() const { return _filledAnimationPlays; }

  void OnTriggerEnter2D(physics::Collider& trigger, physics::Collider& other) override;

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void SetTotals();
  void ShowPercentage();
  void UpdateFillStatus();

  std::set<ItemController*> _filledTargetItems;
  std::set<ItemController*> _filledLoseItems;
  std::set<ItemController*> _loseOnStayItems;
  int _totalTargetItemsCount = 0;
  int _totalLoseItemsCount = 0;
  bool _isTotalTargetItemsCountSet = false;
  bool _isFillCompletedEventFired = false;
  bool _shouldLoseOnStay = false;
  double _loseOnStayTime = -1.0;
  std::uint64_t _countingDoneHandler = 0;
  std::string _percentageText;
  int _filledAnimationPlays = 0;
};

// Feeds its zone with the items entering its trigger and takes them out of play.
class DisappearZoneController final : public LevelPiece, public ITriggerListener {
 public:
  ZoneController* zoneController = nullptr;
  void OnTriggerEnter2D(physics::Collider& trigger, physics::Collider& other) override;
};

}  // namespace tilvane::side_games::pin_puzzle
