// Shows compasses: the body's layer on track 0, the hand's layer and facing on its own track, the hand's quarter
// turn, and a finished compass's flight to its goal icon. Animation names are the art's contract: "idle_{layer}"
// for the body, "idle_{layer}_{degrees}" for the hand, "transition_{layer}_{from}_to_{to}" for a turn, the degrees
// those of the facing (Right 0, Top 90, Left 180, Bottom 270).
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "board/model/data/Side.h"
#include "board/presentation/MechanicPresentation.h"
#include "platform/di/Injector.h"
#include "platform/di/Interfaces.h"

namespace tilvane::board {
class Item;
class TargetTracker;
}  // namespace tilvane::board

namespace tilvane::board_view {

class TargetObjectPresentationHandler;

class CompassPresentationHandler : public board::ICompassPresentationHandler {
 public:
  using Interfaces = di::Interfaces<board::ICompassPresentationHandler>;

  static constexpr std::int32_t CompassHandTrack = 1;

  virtual ~CompassPresentationHandler() = default;
  // The goal flights are optional: a board without views flies nothing and arrives at once.
  void Inject(di::Injector& in);

  void PlayIdleCompassAnimation(board::Item& item, std::int32_t layer) override;
  void PlayIdleHandAnimation(board::Item& item, std::int32_t layer, board::Side toSide) override;
  // The turn from fromSide a quarter clockwise, then the hand's idle there, looping.
  void PlayRotateAnimation(board::Item& item, board::Side fromSide) override;
  void PlayToTargetAnimation(board::Item& item, std::function<void()> onComplete,
                             const board::TargetTracker* tracker) override;

  // std::out_of_range for a side that is not straight.
  static std::string HandIdleName(std::int32_t layer, board::Side side);
  static std::string RotationName(std::int32_t layer, board::Side fromSide);

 private:
  TargetObjectPresentationHandler* _targetObjectPresentationHandler = nullptr;
};

}  // namespace tilvane::board_view
