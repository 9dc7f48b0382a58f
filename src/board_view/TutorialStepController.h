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
#pragma once
#include <array>
#include <functional>
#include <string>

#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Component.h"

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

class TutorialStepController : public engine::Component {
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

 protected:
  void Start() override;

 private:
  void SetupContinueButton();
  void PlacePanel();
  void PlaceBlur();

  ui::UIEventManager* _uiEventManager = nullptr;
  app::LocalizationHelper* _localizationHelper = nullptr;
  board::SlotContainer* _slotContainer = nullptr;
  const board::LayoutsConfig* _layouts = nullptr;
};

}  // namespace tilvane::board_view
