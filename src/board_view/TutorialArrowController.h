// The arrow of a tutorial step: it stands on the screen point of the scene object the step names and turns
// from its own rotation by the step's direction: Right a quarter turn, Top a half turn, Left three quarters;
// every other direction leaves it as it is. An object that is not in the scene leaves the arrow where it is.
#pragma once
#include "board/model/data/TutorialStep.h"
#include "platform/engine/Component.h"

namespace tilvane::board_view {

class TutorialArrowController : public engine::Component {
 public:
  void Setup(const board::TutorialHandData& data);
  const board::TutorialHandData& HandData() const { return _tutorialHandData; }

  static float TurnDegrees(board::Side direction);

 private:
  board::TutorialHandData _tutorialHandData;
};

}  // namespace tilvane::board_view
