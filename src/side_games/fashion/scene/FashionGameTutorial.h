// The fashion scene's tutorial, in parts started on different visits: part 1 plays the opening task and
// points at the task list and a do-task button, part 2 at the cash bar, part 3 at the back button, part 4
// (after a won level) at the task list again; the look lesson teaches choosing an object variation and the
// last lesson points at the make-up room's icon. Each part darkens the screen through a tutorial canvas, points an arrow and a
// text at its target, waits for the tap on it and saves its flag in the saved FashionData.
//
// Nothing in the game starts the look lesson yet, and the last lesson needs its flag, so both wait for the
// day they are wired. A part whose tap never comes stays until the scene goes; its flag stays clear. Waits are tweens,
// killed with the tutorial. One object per fashion scene; main thread only.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "meta/flow/tutorials/TutorialCanvasController.h"
#include "platform/di/IInjectable.h"
#include "platform/engine/Object.h"
#include "platform/tween/Tween.h"
#include "side_games/fashion/FashionRoomManager.h"
#include "side_games/fashion/scene/IFashionGameTutorial.h"

namespace tilvane::app {
class LocalizationHelper;
struct LocalizedStringTable;
}  // namespace tilvane::app
namespace tilvane::gui {
class Button;
}
namespace tilvane::meta {
class TaskData;
class TaskManager;
}  // namespace tilvane::meta
namespace tilvane::storage {
class PlayerPrefsManager;
}

namespace tilvane::side_games {

class FashionHudController;
class FashionSceneData;
struct FashionGeneralConfig;
struct TutorialConfig;

class FashionGameTutorial final : public IFashionGameTutorial, public IFashionFifthTutorial, public di::IInjectable {
 public:
  ~FashionGameTutorial() override;
  void Inject(di::Injector& in) override;

  // Parts 1 to 3 while any is not done; then part 4 once a won level asked for it.
  bool HasCondition() override;
  void StartTutorial() override;
  bool StartTutorialIfHasCondition();
  void StartFifthTutorialIfHasCondition() override;
  void StartFourAndHalvesTutorial();
  // Acts on the first tap only.
  void OnVariationButtonClick();

  // Set by the scene: the task-list button, the cash bar's button and the back button.
  gui::Button* taskListButton = nullptr;
  gui::Button* cashBarButton = nullptr;
  gui::Button* backButton = nullptr;

  meta::flow::tutorials::TutorialCanvasController* Canvas() const { return _canvas.Get(); }
  // The part running now (1, 2, 3, 4, 45 or 5), 0 when none.
  int RunningPart() const { return _runningPart; }

 private:
  using Canvas_ = meta::flow::tutorials::TutorialCanvasController;

  bool EnsureCanvas();
  void After(float seconds, std::function<void()> action);
  void Arrow(gui::Button& target, float angle, engine::Vector2 offset, int index = 1);
  void Highlight(gui::Button& target, bool circular);
  void Text(const std::string& key, engine::Vector2 position);
  // Listens once on the button: the listener removes itself before it runs `then`.
  void ListenOnce(gui::Button& button, std::function<void()> then);
  void HandlePart1Step1();
  void HandlePart1Step2();
  void HandlePart1Step3();
  void HandlePart2Step1();
  void HandlePart3Step1();
  void HandlePart4Step1();
  void HandlePart4Step2();
  void HandlePart4Point5Step2();
  void HandlePart5Step1();
  void FinishPart4Point5();
  void Finish();

  Canvas_::Factory* _canvasFactory = nullptr;
  storage::PlayerPrefsManager* _prefs = nullptr;
  meta::TaskManager* _taskManager = nullptr;
  const FashionGeneralConfig* _generalConfig = nullptr;
  FashionSceneData* _sceneData = nullptr;
  meta::TaskData* _taskData = nullptr;
  FashionHudController* _hud = nullptr;
  app::LocalizationHelper* _localizationHelper = nullptr;
  const app::LocalizedStringTable* _tutorialsTable = nullptr;
  const TutorialConfig* _config = nullptr;
  engine::Ref<Canvas_> _canvas;
  std::vector<tween::Tween> _waits;
  std::vector<engine::Ref<gui::Button>> _variationButtons;
  engine::Ref<engine::GameObject> _confirmButton;
  bool _onVariationClicked = false;
  int _runningPart = 0;
};

}  // namespace tilvane::side_games
