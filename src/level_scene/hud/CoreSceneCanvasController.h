// The level's heads-up canvas: the level number (as the player sees it in the level's context), the settings
// button, which opens the settings popup only while the board is being played (never over the goals popup,
// a win or lose popup or any other popup), and the side panels that slide away when a won board disappears.
#pragma once
#include <vector>

#include "board_view/IHeadsUpSideObjects.h"
#include "platform/di/IInjectable.h"
#include "platform/engine/Component.h"

namespace tilvane::app {
class CoreMetaData;
class CoroutineHandler;
}  // namespace tilvane::app
namespace tilvane::gui {
class Button;
class RectTransform;
class Text;
}  // namespace tilvane::gui
namespace tilvane::ui {
class UIEventManager;
}

namespace tilvane::level {

class CoreSceneStateManager;
class LevelModelManager;

class CoreSceneCanvasController : public engine::Component,
                                  public di::IInjectable,
                                  public board_view::IHeadsUpSideObjects {
 public:
  // Set by the template.
  gui::Text* levelNumberText = nullptr;
  gui::Button* settingsButton = nullptr;
  std::vector<gui::RectTransform*> rightSideObjects;
  std::vector<gui::RectTransform*> leftSideObjects;
  // How far the side panels slide, in world units.
  float sideObjectsOffset = 0.0f;

  // Shows the level number and wires the settings button.
  void Inject(di::Injector& in) override;

  void OnSettingsClick();
  // Right-side panels go right, left-side ones left, over a second; nothing waits for them.
  void MoveOutObjects() override;

 private:
  void SetupButtonsCallback();

  CoreSceneStateManager* _coreSceneStateManager = nullptr;
  LevelModelManager* _levelModelManager = nullptr;
  app::CoreMetaData* _coreMetaData = nullptr;
  ui::UIEventManager* _uiEventManager = nullptr;
  app::CoroutineHandler* _coroutineHandler = nullptr;
};

}  // namespace tilvane::level
