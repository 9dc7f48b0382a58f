/*
 * Fills in the level number and registers the settings listener at injection, then reacts to two
 * later calls: the settings click, which asks the state manager for a new state, and
 * MoveOutObjects, which starts a separate tween for each side panel. The number label and entries
 * of the panel lists may be unset and are then skipped.
 */
#include "level_scene/hud/CoreSceneCanvasController.h"

#include <string>

#include "app/services/CoreMetaData.h"
#include "app/services/CoroutineHandler.h"
#include "app/services/Utils.h"
#include "board/model/core/CoreSceneState.h"
#include "level_scene/CoreSceneStateManager.h"
#include "level_scene/selection/LevelModelManager.h"
#include "platform/di/Injector.h"
#include "platform/engine/Transform.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "platform/gui/WidgetTweens.h"
#include "ui/kit/UIEventManager.h"

namespace tilvane::level {

namespace {
constexpr float SideObjectsMoveDuration = 1.0f;
}

void CoreSceneCanvasController::Inject(di::Injector& in) {
  in(_coreSceneStateManager)(_levelModelManager)(_coreMetaData)(_uiEventManager)(_coroutineHandler);
  // Has to follow the injection above, as it uses the services without null checks.
  SetupButtonsCallback();
}

void CoreSceneCanvasController::SetupButtonsCallback() {
  if (levelNumberText != nullptr) {
    const int number = _levelModelManager->GetVisualLevelNumber(_coreMetaData->CoreLevelContext);
    app::Utils::SetRTLMPText(*_coroutineHandler, *levelNumberText, std::to_string(number));
  }
  _uiEventManager->SetButtonListener(settingsButton, [this] { OnSettingsClick(); }, true, 0.5f);
}

void CoreSceneCanvasController::OnSettingsClick() {
  // The state is read at the click, not at registration, so the listener never needs swapping as
  // the level changes state.
  if (_coreSceneStateManager->CurrentState() != board::CoreSceneState::Board) return;
  _coreSceneStateManager->ChangeState(board::CoreSceneState::Settings);
}

void CoreSceneCanvasController::MoveOutObjects() {
  auto slide = [this](const std::vector<gui::RectTransform*>& items, float offset) {
    for (gui::RectTransform* item : items) {
      if (item == nullptr) continue;
      engine::Transform& transform = item->transform();
      // The target is measured from where the panel stands now: with an offset of 3, a right panel
      // at x 5 goes to 8 and a left one at -5 goes to -8. A second call would add the offset
      // again.
      engine::Vector3 target = transform.Position();
      target.x += offset;
      gui::DOMove(transform, target, SideObjectsMoveDuration);
    }
  };
  slide(rightSideObjects, sideObjectsOffset);
  slide(leftSideObjects, -sideObjectsOffset);
}

}  // namespace tilvane::level
