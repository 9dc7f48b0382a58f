// The view of one tutorial step: an explanation panel or a visual step of its own. Its continue button runs
// `ContinueCallback`; DestroyStep removes the view. The presentation makes it from a template path.
//
// When it starts:
// - The continue button is shown for visual steps and for steps the player cannot act on; on a panel its
//   picture shows only when the player cannot act, so a step played on the board has no button to wait for.
//   A press runs `ContinueCallback` through the interface's button gate (one press per half second).
// - A visual step stops there. A panel shows the step's text (translated where the game runs translated),
//   stands at `PanelPosition`, counted in board units from the middle of the framed board (the level author
//   puts it clear of the step's cells), and shows the pointing hand on the step's cell and the arrow on the
//   object the step names, each only when the step asks for it.
// - The blur dims the screen around the step's highlighted cells and keeps touches off what it covers; the
//   cells themselves stay bright and playable. With no highlighted cell it covers the whole screen.
// Any template part may be missing; the view then does the rest without it.
//
// Remind (a move the step does not show was tried, or a press on the blur or the panel): the hand goes back to the step's cell and starts its
// gesture again, and the hand and the pieces on the step's highlighted cells pulse once (grow by
// `ReminderPulseScale` and shrink back over `ReminderPulseDuration`), so a refused move is never silent.
#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/PointerHandlers.h"
#include "platform/tween/Tween.h"

namespace tilvane::app {
class LocalizationHelper;
}
namespace tilvane::board {
struct LayoutsConfig;
struct TutorialStep;
class SlotContainer;
}  // namespace tilvane::board
namespace tilvane::di {
class Injector;
}
namespace tilvane::engine {
class Transform;
}
namespace tilvane::gui {
class Button;
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace tilvane::gui
namespace tilvane::ui {
class UIEventManager;
}

namespace tilvane::board_view {

class TutorialArrowController;
class TutorialHandController;

class TutorialStepController : public engine::Component, public engine::IPointerDownHandler {
 public:
  // Create(templatePath): the view made from that template.
  class Factory : public di::PlaceholderFactory<TutorialStepController*, std::string> {};

  void Inject(di::Injector& in);

  // Set by the template; any may be missing.
  board_view::TutorialHandController* handController = nullptr;
  board_view::TutorialArrowController* arrowController = nullptr;
  gui::RectTransform* panelTransform = nullptr;
  gui::Text* descriptionText = nullptr;
  gui::Button* continueButton = nullptr;
  gui::Image* continueButtonImage = nullptr;
  // The blur's group, and its four pieces around the highlighted cells: below, above, left, right.
  gui::CanvasGroup* blur = nullptr;
  std::array<gui::RectTransform*, 4> blurPieces{};

  std::function<void()> ContinueCallback;
  const board::TutorialStep* Step = nullptr;

  // What the continue button does. The callback is taken first: it may destroy this view.
  void Continue() {
    if (auto callback = std::move(ContinueCallback)) callback();
  }
  void DestroyStep();
  void Remind();
  // A press on the blur (on what it keeps dimmed) or the panel reminds.
  void OnPointerDown(const engine::PointerEventData&) override { Remind(); }
  // How many reminders the view has played.
  int Reminders() const { return _reminders; }

  static constexpr float ReminderPulseScale = 1.2f;
  static constexpr float ReminderPulseDuration = 0.4f;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void SetupContinueButton();
  void PlacePanel();
  void PlaceBlur();
  void StopPulse();
  void RestorePulsed();

  ui::UIEventManager* _uiEventManager = nullptr;
  app::LocalizationHelper* _localizationHelper = nullptr;
  board::SlotContainer* _slotContainer = nullptr;
  const board::LayoutsConfig* _layouts = nullptr;
  // What the running pulse scales, with the scale each had before it.
  std::vector<std::pair<engine::Ref<engine::Transform>, engine::Vector3>> _pulsed;
  tween::Tween _pulse;
  int _reminders = 0;
};

}  // namespace tilvane::board_view
