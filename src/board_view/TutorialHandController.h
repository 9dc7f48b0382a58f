// The pointing hand of a tutorial step: it stands on the screen point of the step's slot and loops the
// gesture the step asks for. A tap plays "click", a double tap "double_click", a swipe its straight direction
// ("swipe_right", "swipe_up", "swipe_left", "swipe_down"); any other gesture or direction plays the empty
// animation name. A coordinate without a slot leaves the hand where it is.
#pragma once
#include <string_view>

#include "board/model/data/TutorialStep.h"
#include "platform/di/IInjectable.h"
#include "platform/engine/Component.h"

namespace tilvane::anim {
class SkeletonAnimation;
}
namespace tilvane::board {
class SlotContainer;
}

namespace tilvane::board_view {

class TutorialHandController : public engine::Component, public di::IInjectable {
 public:
  // Set by the template.
  anim::SkeletonAnimation* skeleton = nullptr;

  void Inject(di::Injector& in) override;

  void Setup(const board::TutorialHandData& data);
  const board::TutorialHandData& HandData() const { return _tutorialHandData; }

  static std::string_view AnimationName(board::HandType type, board::Side direction);

 private:
  board::SlotContainer* _slotContainer = nullptr;
  board::TutorialHandData _tutorialHandData;
};

}  // namespace tilvane::board_view
