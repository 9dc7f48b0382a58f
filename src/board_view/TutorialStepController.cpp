/*
 * Fits a tutorial step's view to its step and nudges the player back to that step's move. Step has
 * to be set before Start, which sets up the button, panel, blur, hand and arrow from it. Reminders
 * record each pulsed transform with its resting scale, and every way a pulse ends goes through
 * that list to put the scales back.
 */
#include "board_view/TutorialStepController.h"

#include <algorithm>
#include <cmath>

#include "app/text/LocalizationHelper.h"
#include "board/model/core/SlotContainer.h"
#include "board/model/data/LayoutsConfig.h"
#include "board/model/data/TutorialStep.h"
#include "board/model/entities/Slot.h"
#include "board_view/ItemStackController.h"
#include "board_view/TutorialArrowController.h"
#include "board_view/TutorialHandController.h"
#include "platform/di/Injector.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/gui/Button.h"
#include "platform/gui/Canvas.h"
#include "platform/gui/CanvasGroup.h"
#include "platform/gui/Image.h"
#include "platform/gui/RectTransform.h"
#include "platform/gui/Text.h"
#include "platform/tween/Tweens.h"
#include "ui/kit/UIEventManager.h"
#include "ui/kit/UIHelper.h"

namespace tilvane::board_view {

// Any of these may stay null: the text then falls back to the step's own description, presses go
// straight to the button, and without slots there is no hole and no pulsing piece.
void TutorialStepController::Inject(di::Injector& in) {
  in.Optional(_uiEventManager).Optional(_localizationHelper).Optional(_slotContainer).Optional(_layouts);
}

void TutorialStepController::Start() {
  SetupContinueButton();
  const bool panel = Step != nullptr && !Step->IsVisual;
  if (panel) {
    if (descriptionText != nullptr)
      descriptionText->SetText(_localizationHelper != nullptr ? _localizationHelper->GetTutorialText(*Step)
                                                              : Step->Description);
    PlacePanel();
  }
  PlaceBlur();
  // Both pointers are switched off explicitly when not wanted, so their state in the template does
  // not matter.
  const bool hand = panel && Step->HandData.HasHand;
  const bool arrow = panel && Step->HandData.HasArrow;
  if (handController != nullptr) {
    handController->gameObject().SetActive(hand);
    if (hand) handController->Setup(Step->HandData);
  }
  if (arrowController != nullptr) {
    arrowController->gameObject().SetActive(arrow);
    if (arrow) arrowController->Setup(Step->HandData);
  }
}

void TutorialStepController::SetupContinueButton() {
  const bool visual = Step != nullptr && Step->IsVisual;
  const bool interactable = Step != nullptr && Step->IsInteractable;
  if (continueButtonImage != nullptr && !visual) continueButtonImage->SetEnabled(!interactable);
  if (continueButton == nullptr) return;
  continueButton->gameObject().SetActive(visual || !interactable);
  const auto onPress = [this] { Continue(); };
  if (_uiEventManager != nullptr)
    _uiEventManager->SetButtonListener(continueButton, onPress, true, 0.5f);
  else
    continueButton->onClick.Add(onPress);
}

// Reads Step without a check, so it may run only for a panel, as Start ensures. With the camera at
// (4, 5) and a PanelPosition of (0, -3), the panel goes where board point (4, 2) appears on
// screen.
void TutorialStepController::PlacePanel() {
  engine::Camera* camera = engine::Camera::Main();
  if (panelTransform == nullptr || camera == nullptr) return;
  const engine::Vector3 middle = camera->transform().Position();
  const engine::Vector3 at{middle.x + Step->PanelPosition.x, middle.y + Step->PanelPosition.y, 0.0f};
  ui::UIHelper::PlaceAtScreenPoint(panelTransform->transform(), camera->WorldToScreenPoint(at));
}

void TutorialStepController::PlaceBlur() {
  if (blur == nullptr) return;
  auto* area = blur->gameObject().GetComponent<gui::RectTransform>();
  if (area == nullptr) return;
  // Layout is brought up to date first, because the rectangle read next sizes every piece.
  gui::Canvas::ForceUpdateCanvases();
  const engine::Rect bounds = area->GetRect();
  const float right = bounds.x + bounds.width;
  const float top = bounds.y + bounds.height;
  // The hole: the highlighted cells' rectangle in the blur's space, clamped to the screen. None when the
  // step highlights no cell (or there is no board to find them on): the hole then has no size.
  float holeLeft = right, holeRight = right, holeBottom = top, holeTop = top;
  engine::Camera* camera = engine::Camera::Main();
  bool any = false;
  if (Step != nullptr && !Step->IsVisual && _slotContainer != nullptr && camera != nullptr) {
    // Half a cell each way: a SlotSize of 1.2 gives 0.6, and a missing or zero width falls back to
    // cells of one unit.
    const engine::Vector2 half = _layouts != nullptr && _layouts->SlotSize.x > 0.0f
                                     ? engine::Vector2{_layouts->SlotSize.x * 0.5f, _layouts->SlotSize.y * 0.5f}
                                     : engine::Vector2{0.5f, 0.5f};
    for (const board::TutorialSlotData& entry : Step->SlotsToHighlight) {
      const board::Slot* slot = (*_slotContainer)[entry.Coord];
      if (slot == nullptr) continue;
      for (const float dx : {-half.x, half.x}) {
        for (const float dy : {-half.y, half.y}) {
          // Each cell's four corners widen the same hole, so it is one rectangle around all
          // highlighted cells. Unit cells centred at (0, 0) and (2, 1) leave the cell at (1, 0)
          // bright as well.
          const engine::Vector3 screen = camera->WorldToScreenPoint({slot->Position.x + dx, slot->Position.y + dy, 0});
          const engine::Vector2 p = area->ScreenToLocalPoint({screen.x, screen.y});
          if (!any) {
            holeLeft = holeRight = p.x;
            holeBottom = holeTop = p.y;
            any = true;
          }
          holeLeft = std::min(holeLeft, p.x);
          holeRight = std::max(holeRight, p.x);
          holeBottom = std::min(holeBottom, p.y);
          holeTop = std::max(holeTop, p.y);
        }
      }
    }
  }
  // Right is clamped from left and top from bottom, so a hole off the screen shrinks to nothing
  // and no piece gets a negative size.
  holeLeft = std::clamp(holeLeft, bounds.x, right);
  holeRight = std::clamp(holeRight, holeLeft, right);
  holeBottom = std::clamp(holeBottom, bounds.y, top);
  holeTop = std::clamp(holeTop, holeBottom, top);
  if (!any) holeBottom = holeTop = top;  // the piece below covers everything

  // Pieces are placed by their lower left corner, measured from the blur's middle. For an 800 by
  // 600 blur starting at (0, 0) and a hole over x 300 to 400, y 200 to 300, the left piece is 300
  // by 100 at (-400, -100).
  const engine::Vector2 anchor = bounds.Center();
  const engine::Rect pieces[4] = {
      {bounds.x, bounds.y, bounds.width, holeBottom - bounds.y},      // below
      {bounds.x, holeTop, bounds.width, top - holeTop},               // above
      {bounds.x, holeBottom, holeLeft - bounds.x, holeTop - holeBottom},  // left
      {holeRight, holeBottom, right - holeRight, holeTop - holeBottom},   // right
  };
  for (int i = 0; i < 4; ++i) {
    gui::RectTransform* piece = blurPieces[i];
    if (piece == nullptr) continue;
    piece->anchorMin = piece->anchorMax = {0.5f, 0.5f};
    piece->pivot = {0.0f, 0.0f};
    piece->anchoredPosition = {pieces[i].x - anchor.x, pieces[i].y - anchor.y};
    piece->sizeDelta = {pieces[i].width, pieces[i].height};
  }
}

void TutorialStepController::Remind() {
  ++_reminders;
  const bool panel = Step != nullptr && !Step->IsVisual;
  if (handController != nullptr && handController->gameObject().ActiveSelf() && panel) handController->Setup(Step->HandData);
  // An earlier pulse has to end before scales are recorded; otherwise a second reminder halfway
  // through would take the grown scale as the resting one and leave the pieces enlarged.
  StopPulse();
  if (handController != nullptr && handController->gameObject().ActiveSelf())
    _pulsed.emplace_back(&handController->transform(), handController->transform().LocalScale());
  if (panel && _slotContainer != nullptr) {
    for (const board::TutorialSlotData& entry : Step->SlotsToHighlight) {
      const board::Slot* slot = entry.IsActive ? (*_slotContainer)[entry.Coord] : nullptr;
      const board::ItemStack* stack = slot != nullptr ? slot->CurrentItemStack.get() : nullptr;
      auto* view = stack != nullptr ? dynamic_cast<ItemStackController*>(stack->ItemStackController) : nullptr;
      if (view != nullptr) _pulsed.emplace_back(&view->transform(), view->transform().LocalScale());
    }
  }
  if (_pulsed.empty()) return;
  _pulse = tween::Virtual<float>(0.0f, 1.0f, ReminderPulseDuration, [this](float t) {
    // Half a sine wave: the factor is 1 at t = 0, 1.2 at t = 0.5 and 1 again at t = 1.
    const float grow = 1.0f + (ReminderPulseScale - 1.0f) * std::sin(t * engine::Mathf::PI);
    for (auto& [transform, scale] : _pulsed)
      if (transform) transform->SetLocalScale(scale * grow);
  });
  _pulse.OnComplete([this] { RestorePulsed(); });
}

void TutorialStepController::RestorePulsed() {
  // A transform destroyed during the pulse is skipped, and clearing the list makes a repeated call
  // do nothing.
  for (auto& [transform, scale] : _pulsed)
    if (transform) transform->SetLocalScale(scale);
  _pulsed.clear();
}

// Puts every pulsed object back at its own scale.
void TutorialStepController::StopPulse() {
  _pulse.Kill();
  RestorePulsed();
}

// The pulse's callbacks hold this view, so the pulse must stop however the view goes away.
void TutorialStepController::OnDestroy() { StopPulse(); }

void TutorialStepController::DestroyStep() {
  StopPulse();
  // A press that still arrives finds no callback, so a step being torn down cannot be continued.
  ContinueCallback = nullptr;
  engine::Engine::Current().Destroy(gameObject());
}

}  // namespace tilvane::board_view
