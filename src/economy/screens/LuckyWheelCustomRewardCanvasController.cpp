/*
 * Builds the prize screen's widgets in code and drives the screen from creation to its end. The
 * template sets the controller's widget pointers, Inject takes the picture and the end action and
 * wires the button, and Start unlocks it. A press only requests destruction; OnDestroy reports the
 * end, so a press and an outside teardown share one path.
 */
#include "economy/screens/LuckyWheelCustomRewardCanvasController.h"

#include <utility>

#include "app/services/LogHelper.h"

#include "platform/di/Injector.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/gui/Button.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "platform/gui/WidgetBuilder.h"
#include "ui/kit/DownloadedPictureView.h"

namespace tilvane::economy {
namespace {

using namespace gui::widgets;
using engine::Color;
using engine::GameObject;

void BuildCustomPrizeCanvas(GameObject& root) {
  ScreenRoot(root, LuckyWheelCustomRewardCanvasController::SortingOrder);
  // Added before the children so that its widget pointers can be filled as they are built.
  auto& screen = root.AddComponent<LuckyWheelCustomRewardCanvasController>();
  GameObject& backdrop = Child(root, "Backdrop");
  backdrop.AddComponent<gui::RectTransform>().StretchToParent();
  Picture(backdrop, "white", Color{0, 0, 0, 0.75f}, true);
  Label(root, "Title", 56, {900, 120}, {0, 520}, Color::White()).SetText("Special prize!");
  GameObject& frame = Child(root, "PrizeFrame");
  Place(frame, {560, 560}, {0, 120});
  Picture(frame, "popup_bg", Color::White());
  GameObject& prize = Child(frame, "Prize");
  Place(prize, {500, 500});
  screen.prizeImage = &Picture(prize, "white", Color::White());
  screen.prizeImage->preserveAspect = true;
  // Hidden at first, so that without a picture the frame appears empty instead of holding a white
  // square.
  Hidden(prize);
  screen.description = &Label(root, "Description", 40, {900, 200}, {0, -280}, Color::White());
  screen.continueButton = &PressButton(root, "ContinueButton", "button_green", {360, 110}, {0, -520});
  Label(screen.continueButton->gameObject(), "Text", 40, {340, 100}, {}, Color::White()).SetText("Continue");
}

}  // namespace

void LuckyWheelCustomRewardCanvasController::RegisterTemplate(std::string_view path) {
  // The first registration at a path wins, and an empty path is ignored.
  if (!path.empty() && !engine::Resources::HasTemplate(path)) engine::Resources::RegisterTemplate(path, BuildCustomPrizeCanvas);
}

void LuckyWheelCustomRewardCanvasController::Inject(di::Injector& in) {
  in.Arg(_picture).Arg(_onDestroyed);
  // A null picture is an expected case and passes silently; only a picture that fails to show is
  // logged. prizeImage must already be set by the template here.
  if (_picture != nullptr && !ui::DownloadedPictureView::Show(prizeImage, _picture))
    app::LogHelper::WriteWarning("[LuckyWheelCustomRewardCanvas]: the prize's picture cannot be shown");
  if (continueButton) {
    // Locked until Start, although the listener is attached now.
    continueButton->interactable = false;
    continueButton->onClick.Add([this] { OnContinueClicked(); });
  }
}

void LuckyWheelCustomRewardCanvasController::Start() {
  if (continueButton) continueButton->interactable = true;
}

void LuckyWheelCustomRewardCanvasController::SetupDescription(const std::string& text) {
  if (description) description->SetPlainText(text);
}

void LuckyWheelCustomRewardCanvasController::OnContinueClicked() {
  // Further presses before the object is gone do nothing.
  if (_continued) return;
  _continued = true;
  engine::Destroy(gameObject());
}

void LuckyWheelCustomRewardCanvasController::OnDestroy() {
  // The exchange empties the member before the call, so the action cannot run twice even if it
  // leads back here.
  if (auto onDestroyed = std::exchange(_onDestroyed, nullptr)) onDestroyed();
}

}  // namespace tilvane::economy
