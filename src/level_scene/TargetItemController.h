// The counter of one level goal in the heads-up display. A gathered piece counts as remaining until its
// flight to the counter ends, so the counter shows the tracker's remaining amount plus the pieces in flight.
// At 0 with nothing in flight the number gives way to the tick; a rise (a goal that grows again) brings the
// number back. Header-only: the board's goal tracker, which sits above this library, makes the counters.
#pragma once
#include <charconv>
#include <cstdint>
#include <string>

#include "board/model/core/TargetTracker.h"
#include "level_scene/UIHelper.h"
#include "platform/di/Injector.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Math.h"

namespace tilvane::level {

class TargetItemController {
 public:
  class Factory : public di::PlaceholderFactory<TargetItemController*, board::TargetTracker*> {};

  // Without the icon lookup (the board's own tests) the counter has no icon.
  void Inject(di::Injector& in) {
    in.Optional(_uiHelper).Arg(_tracker);
    if (_uiHelper != nullptr) _icon = _uiHelper->GetTargetIconSprite(_tracker->Type);
    UpdateRemainingAmount();
    _tracker->OnGatheredAmountDecreasedEvent.Add([this] { UpdateRemainingAmount(); });
    _tracker->OnGatheredAmountIncreasedEvent.Add([this] { UpdateRemainingAmount(); });
  }

  // A gathered piece starts and ends its flight to this counter.
  void IncreasePendingGatherings() {
    ++_pendingGatherings;
    UpdateRemainingAmount();
  }
  // Never below 0: an arrival without a departure is a presentation fault, not a negative count.
  void DecreasePendingGatherings() {
    if (_pendingGatherings > 0) --_pendingGatherings;
    UpdateRemainingAmount();
  }
  std::int32_t PendingGatherings() const { return _pendingGatherings; }
  // The amount the display shows for a goal that still lacks `remaining`.
  std::int32_t ShownAmount(std::int32_t remaining) const { return remaining + _pendingGatherings; }
  void PlayGatheringEffect() {}

  std::int32_t ShownAmount() const { return _tracker->TotalRemainingAmount() + _pendingGatherings; }

  void UpdateRemainingAmount() {
    const std::int32_t amount = ShownAmount();
    if (_isReached && amount > 0) {
      _isReached = false;
      _tickShown = false;
    }
    if (!_isReached && amount < 1) {
      _isReached = true;
      _tickShown = true;
      ++_goalCompleteCount;
    }
    // A label that is not a number yet (the first refresh) plays no gathered animation.
    std::int32_t previous = 0;
    const char* end = _countText.data() + _countText.size();
    const bool readable = !_countText.empty() && std::from_chars(_countText.data(), end, previous).ptr == end;
    if (readable && amount < previous) ++_gatheredAnimations;
    _countText = std::to_string(amount);
  }

  board::TargetTracker* Tracker() const { return _tracker; }
  const std::string& Icon() const { return _icon; }
  // What the counter shows: the number while the goal is open, the tick once it is reached.
  const std::string& CountText() const { return _countText; }
  bool IsNumberShown() const { return !_tickShown; }
  bool IsTickShown() const { return _tickShown; }
  std::int32_t GoalCompleteCount() const { return _goalCompleteCount; }
  std::int32_t GatheredAnimationCount() const { return _gatheredAnimations; }

  // Where flights to the goal aim, in world units.
  engine::Vector3 WorldPosition;

 private:
  board::TargetTracker* _tracker = nullptr;
  UIHelper* _uiHelper = nullptr;
  std::string _icon;
  std::string _countText;
  std::int32_t _pendingGatherings = 0;
  bool _isReached = false;
  bool _tickShown = false;
  std::int32_t _goalCompleteCount = 0;
  std::int32_t _gatheredAnimations = 0;
};

}  // namespace tilvane::level
