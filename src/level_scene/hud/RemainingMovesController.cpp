/*
 * Keeps a text equal to the level's remaining moves: injection subscribes to the level data's
 * change event, and the same update method then serves both the first count and every later one.
 * The subscription is held in a member for as long as the component lives. The low-moves warning
 * works on the same text but touches only its scale, rotation and colour, never the count.
 */
#include "level_scene/hud/RemainingMovesController.h"

#include <string>

#include "app/services/CoroutineHandler.h"
#include "app/services/Utils.h"
#include "board/model/core/LevelData.h"
#include "board/model/core/SessionDataContainer.h"
#include "board/model/data/AnimationsConfig.h"
#include "platform/di/Injector.h"
#include "platform/gui/Text.h"
#include "platform/gui/WidgetTweens.h"

namespace tilvane::level {

void RemainingMovesController::Inject(di::Injector& in) {
  in(_sessionDataContainer)(_animationsConfig)(_coroutineHandler);
  auto& levelData = _sessionDataContainer->GetData<board::LevelData>();
  _movesChanged = levelData.OnRemainingMovesChanged.Subscribe([this](std::int32_t moves) { UpdateRemainingMoves(moves); });
  UpdateRemainingMoves(levelData.RemainingMoves());
}

// The handler captures `this`, so the subscription must end here; a later change of moves would
// otherwise call into a destroyed component.
void RemainingMovesController::OnDestroy() { _movesChanged.Reset(); }

void RemainingMovesController::UpdateRemainingMoves(int remainingMoves) {
  if (remainingMovesText == nullptr) return;
  // Written now as well as through the right-to-left settling, so the count is right in this very frame.
  remainingMovesText->SetText(std::to_string(remainingMoves));
  app::Utils::SetRTLMPText(*_coroutineHandler, *remainingMovesText, std::to_string(remainingMoves));
}

// One config value drives both scale and tilt: a Degree of 1.2 scales the text to 1.2 on each axis
// and gives a rotation of 12.
void RemainingMovesController::ShowLowMoveAnimation() {
  if (remainingMovesText == nullptr) return;
  const board::AnimationConfig& c = _animationsConfig->LowMoveAnimation;
  engine::Transform& text = remainingMovesText->transform();
  gui::DOScale(text, engine::Vector3{1.0f, 1.0f, 1.0f} * c.Degree, c.Duration)
      .SetEase(c.Easing)
      .SetLoops(-1, tween::LoopType::Yoyo);
  gui::DOLocalRotate(text, 10.0f * c.Degree, c.Duration).SetEase(c.Easing).SetLoops(-1, tween::LoopType::Yoyo);
  gui::DOColor(*remainingMovesText, warningColor, c.Duration).SetEase(c.Easing).SetLoops(-1, tween::LoopType::Yoyo);
}

}  // namespace tilvane::level
