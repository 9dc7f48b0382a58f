// Shows the cat of a cat house: coming out, going inside, ducking in and out in place, vanishing, and flying
// to the cat goal's icon. Every cat animation plays on its own skeletal track so that the house's layer
// animations on track 0 go on undisturbed. Keeps no state; every call acts at once.
#pragma once
#include "board/presentation/MechanicPresentation.h"
#include "platform/di/Interfaces.h"
#include <cstdint>
#include <functional>

namespace tilvane::board {
class Item;
class TargetTracker;
}  // namespace tilvane::board
namespace tilvane::di {
class Injector;
}

namespace tilvane::board_view {

class TargetObjectPresentationHandler;

class CatHousePresentationHandler : public board::ICatHousePresentationHandler {
 public:
  using Interfaces = di::Interfaces<board::ICatHousePresentationHandler>;

  static constexpr std::int32_t CatTrackIndex = 3;

  virtual ~CatHousePresentationHandler() = default;
  void Inject(di::Injector& in);

  // "rabbit_coming_out", then the looping "rabbit_idle".
  void ShowComeOutCat(const board::Item& item) override;
  // "rabbit_going_inside".
  void ShowGoInCat(const board::Item& item) override;
  // The cat ducks in and comes out again: going inside, coming out, then the looping idle.
  void HideAndAppearInSamePlaceAnim(const board::Item& item) override;
  // Empties the cat's track: the cat is no longer seen in the house.
  void StopCatAnimation(const board::Item& item) override;
  // Puts the house view's target bone on the counter of the tracker's goal.
  void SetTarget(const board::Item& item, const board::TargetTracker* targetTracker) override;
  // `onComplete` runs when the flying cat reaches the goal icon.
  void PlayToTargetAnimation(const board::Item& item, std::function<void()> onComplete,
                             const board::TargetTracker* targetTracker) override;

 private:
  TargetObjectPresentationHandler* _targetObjectPresentationHandler = nullptr;
};

}  // namespace tilvane::board_view
